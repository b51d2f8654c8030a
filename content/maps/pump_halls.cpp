// MAP02, in the classic format. The great hall joins three wings: the boilers and stamp mill to the west hold the blue
// key, the settling yard to the east leads up to the red one, and the valve chamber to the north has the way out.
#include "content/maps/maps.h"
#include "content/maps/site.h"

namespace content {
namespace {

using enum ActorType;
using enum Heading;

// Tags join the lines of one builder to the sectors of another: HallShutters is set off in
// BuildSettlingYard and worn by the closets of BuildHallAmbush.
enum Tag { Pistons = 1, Stamps, KeyShutters, GalleryPad, YardStairs, HallShutters, ExitLift };

// The classic format's numbers, which say what a line does and how it is set off.
enum ClassicLine {
    // The number also settles whether a line works once or again and again, so nothing in this map
    // calls Repeat().
    UseToExit = 11,
    // The two key doors act on the sector behind the line, which is why they are used without a
    // tag.
    BlueDoor = 32,
    RedDoor = 33,
    WalkToStartLifts = 53,
    WalkToStartCrushers = 77,
    WalkToCallLift = 88,
    WalkToTeleport = 97,
    WalkToOpenFast = 109,
    UseToBuildStairs = 127,
    // This one is from Boom's extended set; the numbers above it are Doom's own.
    UseToHaltCrushers = 188,
};
enum ClassicSector { Flashing = 1, Corrosive = 7, Pulsing = 8, Secret = 9, Firelit = 17 };

// Gallery is shared by the hall's side galleries, the platform in the yard and the exit landing.
// The yard's stairs depend on it too: eight steps of 16 make 128.
constexpr int Balcony = 64, Gallery = 128;

const RoomStyle Hall{.ceiling = 320, .light = 168, .floorFlat = "FLAGS", .ceilingFlat = "PLATES", .wall = "BRICK"};
const RoomStyle Works{.ceiling = 192, .light = 152, .floorFlat = "RUSTY", .ceilingFlat = "PLATES", .wall = "IRONRUST"};

// The tag names the sector to arrive in, so a pad needs an Arrival with the same tag.
void Teleporter(Site& map, Point from, int tag) { map.Around(map.Pad(from)).Classic(WalkToTeleport, tag); }

// A classic teleporter looks for a destination thing inside a sector with its tag, so the tagged
// square and the thing are made together. The square takes its style and floor height from what is
// already at that point, so the room round it has to be built first.
void Arrival(Site& map, Point at, Heading facing, int tag) {
    map.Room(Square(at, 32),
             map.StyleAt(at).Floor(map.StyleAt(at).floor, "GRILLE").Light(192).Special(Pulsing).Tag(tag).Whole());
    map.Put(TeleportDestination, at, facing);
}

void BuildLobby(Site& map) {
    map.Room(BevelledBox(-192, -512, 192, -64, 64),
             Hall.Floor(Balcony, "CHEQUERS").Ceiling(208, "COFFER").Walls("TILES"));
    map.Panels({{-192, -352}, {-192, -224}}, West, "PORTHOLE", {.glow = 48});
    map.Panels({{192, -352}, {192, -224}}, East, "PORTHOLE", {.glow = 48});
    // Only a picture of a door: no special is put on it.
    map.Panel({0, -512}, South, "DOOREXIT");
    map.Skylight(Octagon({0, -224}, 64), 208);
    map.Lamps(FloorLamp, {{-104, -96}, {104, -96}}, 56);
    map.Doorway({0, -64}, North);
    // Lies in the doorway, 8 units short of the hall, so the pistons are moving by the time the
    // player steps out on the balcony.
    map.Line({-64, -8}, {64, -8}).Classic(WalkToStartLifts, Pistons);
    map.Starts({0, -280}, North);
    map.Put(Shotgun, {0, -200});
    map.PutAll(Shells, {{-150, -290}, {150, -290}});
}

void BuildGreatHall(Site& map) {
    map.Room(Box(-576, 0, 576, 1408), Hall);
    map.Room(Box(-160, 0, 160, 160), Hall.Floor(Balcony, "TREAD", "IRON"));
    Site::Railing(map.Line({-160, 160}, {160, 160}));
    // Treads at 16, 32 and 48 climb from either side to the balcony at 64, whose front is railed.
    map.Stairs(Box(-256, 0, -160, 160), East, 3, 16, Hall.Floor(16, "TREAD", "STEP"));
    map.Stairs(Box(160, 0, 256, 160), West, 3, 16, Hall.Floor(16, "TREAD", "STEP"));

    map.Floor(BevelledBox(-176, 272, 176, 1200, 56), 0, "BRASSPL", "BASALTW");
    // The pool lies 16 units inside its rim and 24 below it, as deep as it can be for a player to
    // walk out again.
    map.Floor(BevelledBox(-160, 288, 160, 1184, 48), -24, "WATER1");
    // The two crossings are centred on y 592 and 880, halfway between the pistons, and are laid
    // after the pool because they lie on top of it.
    for (const int y : {560, 848}) map.Room(Box(-160, y, 160, y + 64), Hall.Floor(0, "GRILLE", "WARNING"));
    for (const int side : {-1, 1}) {
        // For the west side the first x is the greater of the two, so Box is given its corners in
        // either order. The galleries have no stairs from the hall: the teleporter leads to the
        // west one and the yard to the east one.
        map.Room(Box(side * 416, 640, side * 576, 1408), Hall.Floor(Gallery, "TREAD", "PATINA"));
        // The rail starts 128 units after the gallery does, which leaves a gap for dropping into
        // the hall.
        Site::Railing(map.Line({side * 416, 768}, {side * 416, 1408}));
        for (const Point at : Row({side * 304, 416}, {0, 320}, 3)) map.Column(at, 24, "IRON");
        const Heading wall = side < 0 ? West : East;
        map.Panels({{side * 576, 736}, {side * 576, 1120}, {side * 576, 1280}}, wall, "GLASS",
                   {.sill = 32, .glow = 96});
        map.Panels({{side * 576, 128}, {side * 576, 512}}, wall, "BRICKL", {.glow = 48});
        map.Lamps(TallRedTorch, {{side * 112, 1370}});
    }
    map.Roof(Box(-256, 0, 256, 1408), 416, "PLATES", "PATINA");
    // Beams hang 32 below the hall's ceiling of 320. The skylights, from 96 before to 96 after
    // 448, 736 and 1024, fall between them.
    for (const int y : {240, 576, 864, 1216}) map.Roof(Box(-576, y, 576, y + 32), 288, "RUSTY", "GIRDER");
    for (const int y : {448, 736, 1024}) {
        map.Skylight(Box(-128, y - 96, 128, y + 96), 416);
        const RoomStyle piston = Hall.Floor(112, "BRASSPL", "BRASS").Ceiling(448, SkyFlat).Light(192);
        // Once started, a piston travels between the lowest floor next to it, the pool at -24, and
        // its own 112. It is laid after the skylight because it lies within it, and the pipes in
        // its centre come last for the same reason.
        map.Room(Octagon({0, y}, 52), piston.Tag(Pistons).Whole());
        map.Pillar(Octagon({0, y}, 20), "PIPES");
    }
    map.CeilingLamps({{-480, 352}, {480, 352}, {-480, 992}, {480, 992}});
    map.PutAll(LooseChain, {{-210, 592}, {210, 880}, {200, 256}});
    map.PutAll(ValveStand, {{-200, 700}, {200, 700}});
    map.PutAll(PressureGauge, {{-200, 1000}, {200, 440}});
    map.Sound(Ambience::Machinery, {{0, 592}, {0, 1000}});

    // This fall is a plain panel. Its twin at x 288 looks the same and hides the armour.
    map.Panel({-288, 1408}, North, "FALL1", {.height = 256, .glow = 48});
    const Point cache = map.Cache({288, 1408}, North, "FALL1");
    map.Put(BlueArmor, cache);

    map.Monsters(Sentry, South, {{-240, 560}, {260, 620}, {0, 880}, {-380, 900}});
    map.Monsters(Brinekin, South, {{-480, 700}, {480, 700}, {100, 1100}});
    map.Monsters(Warden, South, {{-220, 1260}, {220, 1260}});
    map.HardMonsters(Gunner, South, {{0, 1300}});
    map.PutAll(Barrel, {{-280, 1290}, {360, 600}, {-540, 590}});
    map.PutAll(SmallHealth, {{-530, 50}, {530, 50}, {370, 1360}});
    map.PutAll(HealthBonus, Row({-96, 592}, {64, 0}, 4));
    map.Put(BulletBox, {-370, 1360});
}

void BuildBoilerRoom(Site& map) {
    map.Doorway({-576, 320}, West);
    map.Room(Box(-1408, 64, -640, 576), Works.Walls("BRICK"));
    // Laid over the south side of the room, to give the furnaces a sunken strip with a flickering
    // light of its own.
    map.Room(Box(-1408, 64, -640, 160), Works.Floor(-8, "GRILLE").Walls("BRICK").Light(192).Special(Firelit));
    map.Panels(Row({-1312, 64}, {144, 0}, 5), South, "FURNACE1", {.glow = 63});
    for (const int x : {-896, -1152}) {
        // The plinth reaches 16 units beyond the boiler on its four sides, so it shows as a ledge.
        map.Floor(BevelledBox(x - 64, 240, x + 64, 432, 40), 16, "RUSTY", "WARNING");
        map.Pillar(BevelledBox(x - 48, 256, x + 48, 416, 32), "BRASS");
    }
    map.Panels({{-800, 576}, {-1024, 576}}, North, "PIPES", {.width = 128, .glow = 32});
    map.Panels({{-1408, 256}, {-1408, 448}}, West, "GAUGES", {.glow = 48});
    map.Put(Berserk, map.Cache({-1408, 352}, West, "GAUGES"));
    map.CeilingLamps({{-736, 352}, {-1312, 352}, {-1056, 480}});
    map.PutAll(SteamVent, {{-1024, 250}, {-680, 540}});
    map.Sound(Ambience::Furnace, {{-1024, 120}});

    map.Put(Chaingun, {-1024, 340});
    map.Monsters(Warden, East, {{-1010, 190}, {-1280, 480}});
    map.Monsters(Sentry, East, {{-820, 500}, {-1330, 200}, {-1100, 520}});
    map.Monsters(Snapper, East, {{-1300, 320}});
    map.HardMonsters(Gunner, East, {{-1360, 130}});
    map.PutAll(Barrel, {{-1060, 130}, {-900, 540}, {-1370, 540}});
    map.Put(BulletBox, {-690, 110});
    map.Put(LargeHealth, {-1240, 110});
}

void BuildStampMill(Site& map) {
    map.Doorway({-1216, 576}, North);
    map.Room(Box(-1312, 640, -1120, 1344), Works.Floor(0, "TREAD").Ceiling(160).Walls("IRON"));
    // Just inside the door, so the stamps are at work before the player comes to the first, 112
    // units on.
    map.Line({-1312, 656}, {-1120, 656}).Classic(WalkToStartCrushers, Stamps);
    // Stamps stand at y 768, 960 and 1152. A crusher goes from its starting height to 8 above the
    // floor, so ceilings of 152, 136 and 120 give strokes of 144, 128 and 112, and the three drift
    // out of step.
    for (int stamp = 0; stamp < 3; ++stamp) {
        const int y = 768 + 192 * stamp;
        const RoomStyle style =
            Works.Ceiling(152 - 16 * stamp, "LIFTTOP", "WARNING").Floor(0, "LIFTTOP").Walls("TRACK");
        // Unpegged from below, the walls are drawn from the floor up and stand still while the
        // ceiling moves; otherwise their texture would slide with it.
        map.WallsOf(map.Room(Box(-1312, y, -1120, y + 64), style.Light(192).Tag(Stamps).Whole()))
            .Flags(line_flag::LowerUnpegged);
        // Lamp and bonus are 64 units past the stamp, which marks a spot to stand between strokes.
        map.Panel({-1312, y + 128}, West, "IRONLAMP", {.glow = 64});
        map.Put(ArmorBonus, {-1216, y + 128});
    }
    map.PutAll(ScrapHeap, {{-1270, 800}, {-1160, 990}});
    // The switch is beyond the last stamp, which ends at y 1216, so the way in has to be made with
    // the stamps running.
    map.Switch({-1120, 1280}, East, "SW1IRON").Classic(UseToHaltCrushers, Stamps);

    const Point key{-1216, 1632};
    map.Room(BevelledBox(-1504, 1344, -928, 1856, 128), Works.Floor(0, "HEXES").Ceiling(224, "COFFER").Walls("PATINA"));
    map.Floor(Octagon(key, 112), 16, "PLATES", "STEP");
    map.Roof(Octagon(key, 112), 192, "PLATES", "LITEBLUE");
    map.Glow(key, 176);
    const RoomStyle dais = Works.Floor(32, "MOSAIC", "TRIM").Ceiling(256, SkyFlat).Light(208).Whole();
    // Any edge of the dais sets off the shutters, so the blue key cannot be reached without
    // opening both closets.
    map.Around(map.Room(Octagon(key, 56), dais)).Classic(WalkToOpenFast, KeyShutters);
    map.Put(BlueSkull, key);
    map.PutAll(Dynamo, {{-1400, 1750}, {-1032, 1750}});
    for (const Heading side : {West, East}) {
        // Going 288 units from x -1216 gives -1504 and -928, the west and east walls. The walls
        // run north and south, so the pair in each closet is spread along y.
        const Point closet = map.Closet(Ahead({-1216, 1600}, side, 288), side, KeyShutters);
        map.Monsters(side == West ? Snapper : Wisp, Opposite(side), {closet + Point{0, -36}, closet + Point{0, 36}});
        map.Put(Shells, closet);
    }
    map.Room(Box(-1312, 1856, -1120, 2016), Works.Floor(0, "HEXES").Ceiling(144).Walls("BRASS"));
    Teleporter(map, {-1248, 1952}, GalleryPad);
    map.Monsters(Brinekin, South, {{-1380, 1480}, {-1050, 1480}, {-1216, 1800}});
    map.PutAll(SmallHealth, {{-1340, 1380}, {-1090, 1380}});

    // The teleporter leads to the great hall's west gallery.
    Arrival(map, {-480, 1312}, South, GalleryPad);
    map.PutAll(ArmorBonus, Row({-496, 1200}, {0, -64}, 4));
    map.Put(GreenArmor, {-496, 860});
    map.Put(ShellBox, {-496, 780});
}

void BuildSettlingYard(Site& map) {
    map.Around(map.Doorway({576, 320}, East, {.face = "DOORBLUE", .lights = "LITEBLUE"})).Classic(BlueDoor);
    const Outline outline = Box(640, -64, 1728, 1056);
    const RoomStyle yard = Hall.Floor(0, "FLAGSW").Ceiling(640, SkyFlat).Walls("BASALT").Light(192);
    map.Room(outline, yard);
    for (const Point tank : {Point{960, 128}, {1408, 128}, {960, 576}, {1408, 576}}) {
        map.Floor(RegularPolygon(tank, 152, 12), 16, "BRASSPL", "IRONRUST");
        // The acid is 24 below its curb, the most a player can climb, so whoever falls in can walk
        // out. It does harm, which is the price of the health and the invisibility on the islands.
        map.Room(RegularPolygon(tank, 136, 12), yard.Floor(-8, "ACID1").Light(208).Special(Corrosive));
        map.Room(Octagon(tank, 32), yard.Floor(16, "GRILLE", "PIPES"));
    }
    map.Put(SteamVent, {960, 128});
    map.Put(SteamVent, {1408, 576});
    map.Put(LargeHealth, {960, 576});
    map.Put(Invisibility, {1408, 128});
    map.Floor(Octagon({1184, 352}, 64), 8, "MOSAIC", "TRIM");
    map.Put(SuperShotgun, {1184, 352});

    // The stairs lie flat until the switch builds them.
    const auto steps = map.Stairs(Box(1024, 864, 1280, 992), West, 8, 0, yard.Floor(0, "TREAD", "STEP").Whole());
    // Only the first step is tagged. The engine finds the others by going from step to step while
    // the floor flat stays the same, so they must all keep "TREAD" and the platform must have
    // another flat.
    map.Style(steps.front()).tag = YardStairs;
    map.Room(Box(640, 864, 1024, 1056), yard.Floor(Gallery, "PLATES", "IRON"));
    Site::Railing(map.Line({640, 864}, {1024, 864}));

    map.Crate({1600, -64}, 128);
    map.Crate({1664, 0});
    map.Crate({640, 768});

    map.Eaves(outline, 256);
    map.Gable({640, 496}, West, 1120, 288, "BRICK");
    map.Panels({{640, 96}, {640, 544}, {640, 720}}, West, "GLASS", {.sill = 128, .glow = 80});
    map.Gable({1728, 352}, East, 448, 256, "IRONRUST");
    map.Switch({1728, 352}, East, "SW1IRON").Classic(UseToBuildStairs, YardStairs);
    map.Panels({{1728, 224}, {1728, 480}}, East, "PIPES", {.width = 128, .height = 192});
    map.Panels(Row({928, -64}, {256, 0}, 3), South, "BASALTL", {.glow = 48});
    for (const Point chimney : {Point{1640, 968}, {1480, 984}}) map.Tower(chimney, 56, 600, "BRICK");
    map.Lamps(TallArcLamp, {{1184, 40}, {1184, 720}, {1680, 270}, {1680, 434}});

    // A culvert behind an outfall; its far end shows between the chimneys.
    map.Facade({1344, 1056}, North, 128, 256, "FALL1");
    map.Line({1280, 1056}, {1408, 1056}).Grate("FALL1");
    // A sector holds one classic number, so the secret end and the flashing passage have to be
    // separate rooms.
    map.Room(Box(1536, 1056, 1664, 1184), Works.Ceiling(96).Special(Secret).Whole());
    map.Room(Box(1280, 1056, 1408, 1072), Works.Ceiling(96));
    map.Room(Box(1280, 1072, 1536, 1184), Works.Ceiling(96).Special(Flashing));
    map.Put(HealthSphere, {1600, 1130});

    // The stairs lead to the great hall's east gallery.
    map.Doorway({640, 960}, West);
    const Point key{496, 1344};
    map.Put(RedSkull, key);
    map.Glow(key, 72);
    // The line spans the gallery 96 units south of the key, so a player coming from the yard opens
    // the hall's closets on the way to it.
    map.Line({416, 1248}, {576, 1248}).Classic(WalkToOpenFast, HallShutters);

    map.Monsters(Brinekin, West, {{1200, 160}, {1200, 560}, {1620, 700}, {800, 960}});
    map.Monsters(Gunner, West, {{1620, 350}});
    map.Monsters(Drifter, West, {{1400, 800}});
    map.Monsters(Snapper, West, {{1420, 350}});
    map.Monsters(Warden, South, {{940, 940}});
    map.HardMonsters(Drifter, West, {{1620, 160}});
    map.PutAll(Shells, {{700, 0}, {1120, 352}, {1250, 352}, {700, 1020}});
    map.Put(BulletBox, {1680, 760});
    map.PutAll(SmallHealth, {{700, 640}, {1680, 130}});
    map.Sound(Ambience::Wind, {{1184, 352}});
}

void BuildValveChamber(Site& map) {
    const Point centre{0, 1984};
    map.Around(map.Doorway({0, 1408}, North, {.face = "DOORRED", .lights = "LITERED"})).Classic(RedDoor);
    // The door fills y 1408 to 1472 and the arch the next 128, up to 1600, where the octagon of
    // radius 384 round y 1984 begins.
    map.Arch({0, 1472}, North, 128, 128, Works.Floor(0, "TREAD").Ceiling(176).Walls("IRON"));
    const RoomStyle chamber = Works.Floor(0, "HEXES").Ceiling(288, "COFFER").Walls("BASALT");
    map.Room(Octagon(centre, 384), chamber);
    map.Floor(Octagon(centre, 224), -16, "BRINE", "TRIM");
    map.Floor(Octagon(centre, 112), 0, "BRASSPL", "TRIM");
    map.Roof(Octagon(centre, 224), 352, "PATINAPL", "PATINA");
    map.Shade(Octagon(centre, 224), 32);
    map.Skylight(Octagon(centre, 112), 352);
    // Starting at 45 degrees puts the columns on the diagonals, clear of the entrance, the lift
    // and the gears; 296 keeps them outside the brine.
    for (const Point at : Ring(centre, 296, 4, 45)) map.Column(at, 32, "PIPES");
    map.Panels({{-112, 2368}, {112, 2368}}, North, "BASALTL", {.glow = 64});
    for (const Heading side : {West, East}) {
        const Point wall = Ahead(centre, side, 384);
        map.Panel(wall, side, "GEARS1", {.width = 128, .sill = 64, .glow = 80});
        // A negative distance steps back from the wall into the room: the torches stand 28 units
        // in front of it, 104 to either side of the gears.
        map.Lamps(ShortGreenTorch, {Ahead(wall, side, -28, -104), Ahead(wall, side, -28, 104)});
        map.Put(side == West ? ShellBox : LargeHealth, Ahead(wall, side, -40));
    }

    const int landing = map.Room(Box(-160, 2496, 160, 2688), chamber.Floor(Gallery, "CHEQUERS").Walls("TILES"));
    const int lift =
        map.Lift(Box(-64, 2368, 64, 2496), chamber.Ceiling(256).Walls("IRON").Light(176), Gallery, ExitLift);
    // Crossing between the landing and the lift sends the lift down, and this number works each
    // time.
    map.Between(landing, lift).Classic(WalkToCallLift, ExitLift);
    map.CeilingLamps({{-96, 2592}, {96, 2592}}, "LAMPSEA");
    map.ExitCabin({0, 2688}, North).Classic(UseToExit);

    map.Monsters(Golem, South, {centre});
    map.Monsters(Brinekin, South, {{-300, 2040}, {300, 2040}, {0, 2290}});
    map.Monsters(Warden, South, {{-100, 2620}, {100, 2620}});
    map.HardMonsters(PaleSnapper, South, {{-140, 2120}, {140, 2120}});
    map.PutAll(LargeHealth, {{-200, 1350}, {200, 1350}});
    map.PutAll(SmallHealth, {{-130, 2530}, {130, 2530}});
}

// Taking the red key lets these into the hall.
void BuildHallAmbush(Site& map) {
    // The closets open in the hall's south wall, outside the balcony stairs, and share a tag, so
    // one crossing opens both.
    const Point west = map.Closet({-464, 0}, South, HallShutters);
    const Point east = map.Closet({464, 0}, South, HallShutters);
    map.Monsters(Drifter, North, {west});
    map.Monsters(Brinekin, North, {east + Point{-36, 0}, east + Point{36, 0}});
    map.PutAll(Shells, {west, east});
}

}  // namespace

MapBuilder PumpHalls() {
    Site map(MapFormat::Classic);
    // BuildGreatHall has to come before BuildStampMill, which reads a style from it, and before
    // BuildHallAmbush, which cuts into its wall.
    for (const auto build : {BuildLobby, BuildGreatHall, BuildBoilerRoom, BuildStampMill, BuildSettlingYard,
                             BuildHallAmbush, BuildValveChamber}) {
        build(map);
    }
    map.DeathmatchStarts(
        {{0, 80}, {-400, 200}, {340, 1180}, {-760, 200}, {-1216, 1440}, {760, 340}, {1600, 560}, {0, 1700}}, {0, 700});
    map.DeathmatchWeapon(RocketLauncher, {0, 1250});
    map.DeathmatchWeapon(PlasmaGun, {0, 1900});
    return map;
}

}  // namespace content
