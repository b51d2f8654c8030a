// Doors, lifts, switches and exits: the walls that do something.

#include "content/art/surfaces/grounds.h"
#include "content/art/surfaces/surfaces.h"

namespace content {
namespace {

constexpr Color ExitGreen = Rgb(0x5cf5cc);

// Its furniture sits in the lower 96 rows, so that it also suits a low doorway.
Image Bulkhead(int width, Color metal, const Material& wheel) {
    Relief door(width, WallHeight, DarkIron * 0.5f);
    door.Slab({1, 0, width - 2, 128}, metal, 2).RivetsAround({4, 4, width - 8, 108}, 11, metal * 1.3f);
    door.Slab({11, 11, width - 22, 94}, metal * 0.72f, -2);
    for (const int y : {24, 90}) door.Slab({12, y, width - 24, 6}, metal * 0.95f, 2);
    PaintWarning(door, {1, 116, width - 2, 12});
    Image image = door.Roughen(0.35f, 4, 32).Stain(RustBrown, 0.08f, 16, 64).Lit();

    // The bar stops 4 pixels short of each edge, and the drum and wheel grow with it: a width of
    // 128 gives a reach of 60 and a wheel radius of 22, a width of 64 gives 28 and about 16.7.
    const float reach = static_cast<float>(width) / 2 - 4;
    Model lock;
    Sculptor(lock).Limb({-reach, 0, 0}, {reach, 0, 0}, 3, 3, Tin);
    Sculptor(lock).Drum(0, 4, 10 + reach / 8, Iron);
    Sculptor(lock).Add(HandWheel(12 + reach / 6, wheel));
    Mount(image, width / 2, 62, lock);
    return image;
}

Image LockedDoor(const Material& enamel, const Material& light) {
    Image door = Bulkhead(128, IronGrey, enamel);
    Model marks;
    for (const float side : Sides) {
        Sculptor(marks).Block({40 * side, 0, 0}, {7, 45, 1}, enamel);
        // An offset of -4 from the mount at row 58 puts the lamps on row 62, level with the wheel
        // that Bulkhead mounted.
        Sculptor(marks).At({40 * side, -4, 2}).Add(CagedLamp(8, light));
    }
    Mount(door, 64, 58, marks);
    return door;
}

// Each '#' becomes 2 by 2 pixels, so 15 marks by 5 rows cover 30 by 10. Starting 5 in and 3 down
// centres them on the 40 by 16 plate.
void PaintExitSign(Image& image, int left, int top) {
    constexpr std::string_view Lettering[] = {"### # # ### ###", "#   # #  #   # ", "##   #   #   # ",
                                              "#   # #  #   # ", "### # # ###  # "};
    constexpr int Dot = 2;
    image.Fill(left, top, 40, 16, BrassYellow);
    image.Fill(left + 1, top + 1, 38, 14, Rgb(0x06201c));
    int y = top + 3;
    for (const std::string_view row : Lettering) {
        int x = left + 5;
        for (const char mark : row) {
            if (mark == '#') image.Fill(x, y, Dot, Dot, ExitGreen);
            x += Dot;
        }
        y += Dot;
    }
}

// The sign is 40 wide and starts at column 12, so it is centred only on a wall 64 wide; it needs
// 16 rows from `top` down.
Image WithExitSign(Image wall, int top) {
    PaintExitSign(wall, 12, top);
    return wall;
}

Image LiftSide() {
    Relief side(64, WallHeight, Rgb(0x14171c));
    side.Slab({0, 0, 8, 129}, IronGrey, 3).Slab({56, 0, 8, 129}, IronGrey, 3);
    PaintWarning(side, {0, 0, 64, 12});
    Image image = side.Roughen(0.4f).Lit();
    Model scissors;
    // Four crossings start at y = -12, -41, -70 and -99; the next value, -128, fails the test.
    // Model y points up while image rows run down, so negative values lie below the mount at row
    // 0. The two limbs pass each other at depths 1 and -1, with the pin at their midpoint, y -
    // 14.5.
    for (float y = -12; y > -WallHeight; y -= 29) {
        for (const float way : Sides)
            Sculptor(scissors).Limb({-21 * way, y - 3, way}, {21 * way, y - 26, way}, 2.6f, 2.6f, Steel);
        Sculptor(scissors).Ball({0, y - 14.5f, 3}, 3, Brass);
    }
    Mount(image, 32, 0, scissors);
    return image;
}

Image DoorTrack() {
    Relief track(16, 32, DarkIron);
    // Ribs of 2 rows repeat every 4; as 32 is a multiple of 4, the track can be stacked without a
    // seam.
    for (int y = 0; y < 32; y += 4) track.Slab({4, y, 8, 2}, IronGrey, 1.5f);
    return track.Roughen(0.3f).Lit();
}

// The lever is at chest height on a wall of full height.
Image WithLever(Image wall, bool thrown) {
    // The arms hinge at y = -2 and end at `reach` - 2, which is 7 at rest and -13 when thrown.
    // Mounted at row 84, the handle so moves from row 77 to row 97.
    const float reach = thrown ? -11 : 9;
    Model model;
    const Sculptor lever(model);
    lever.Block({0, 3, 0}, {13, 21, 1}, Brass);
    lever.Block({0, 3, 1}, {10, 18, 1}, Soot);
    lever.At({0, 15, 3}).Add(CagedLamp(4, thrown ? SeaLight : RedLight));
    for (const float side : Sides) {
        lever.Ball({5 * side, -2, 3}, 2.4f, Copper);
        lever.Rod({5 * side, -2, 3}, {5 * side, reach - 2, 8}, 1.3f, Tin);
    }
    lever.Limb({-6, reach - 2, 9}, {6, reach - 2, 9}, 2.3f, 2.3f, RedEnamel);
    Mount(wall, 32, 84, model);
    return wall;
}

}  // namespace

Surfaces DoorsAndSwitches() {
    Surfaces surfaces = {
        {"DOOR", Bulkhead(128, IronGrey * 1.15f, Brass)},
        {"DOORSM", Bulkhead(64, IronGrey * 1.15f, Brass)},
        {"DOORBRAS", Bulkhead(128, BrassYellow, Steel)},
        {"DOORRED", LockedDoor(RedEnamel, RedLight)},
        {"DOORBLUE", LockedDoor(BlueEnamel, BlueLight)},
        {"DOORYEL", LockedDoor(YellowEnamel, WhiteLight)},
        {"DOOREXIT", WithExitSign(Bulkhead(64, Verdigris, Brass), 26)},
        {"EXITSIGN", WithExitSign(Relief(64, 16, DarkIron).Roughen(0.4f).Lit(), 0)},
        {"TRACK", DoorTrack()},
        {"LIFT", LiftSide()},
    };
    const Surfaces switchWalls = {
        {"IRON", RivetedPlates(64, WallHeight, IronGrey).Lit()},
        {"STONE", BasaltBlocks(64).Lit()},
        {"SAND", SandstoneBlocks(64).Lit()},
        {"EXIT", WithExitSign(RivetedPlates(64, WallHeight, Verdigris).Lit(), 40)},
    };
    // Both states start from the same wall, so that only the lever and its lamp differ.
    // SwitchWalls in surfaces.cpp must list the same names. With its prefix, a name of five
    // letters already fills the eight characters of a WAD name.
    for (const Surface& wall : switchWalls) {
        surfaces.push_back({"SW1" + wall.name, WithLever(wall.image, false)});
        surfaces.push_back({"SW2" + wall.name, WithLever(wall.image, true)});
    }
    return surfaces;
}

}  // namespace content
