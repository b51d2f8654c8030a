/*
 * Builds test pictures in which the palette index of a pixel tells which surface it came from, and
 * draws a level made with them. StageArt collects pictures and colormaps into a wad, and ViewStage
 * adds a map to that wad and loads both. Look and Put then pose the player and other actors, after
 * which Draw returns the frame as a Snapshot whose pixels can be counted or compared. The screen
 * canvas and the local player are globals, so the stage changes state that lies outside its own
 * object.
 */
#include "support/view_stage.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/console/command.h"
#include "render/canvas/screen.h"
#include "render/palette/translations.h"
#include "render/textures/colormaps.h"
#include "render/textures/textures.h"
#include "render/view/frame.h"
#include "render/view/sky.h"
#include "render/view/view_window.h"
#include "world/player.h"

using content::Box;
using content::Point;

namespace {

// Shades run from 0 to 10, so a picture stays within its own ramp of 16 indexes. The highest index
// is that of CEILING, 13 * 16 + 10 = 218, well below MarkerColor.
constexpr int RampShades = 16;

struct Surfacing {
    int ramp;
    int width;
    int height;
    bool isFlat = false;
};

// Each name needs a ramp number that no other has, or two surfaces could no longer be told apart
// in a snapshot.
const std::map<std::string, Surfacing> Surfacings = {
    {"WALL", {1, 64, 128}},          {"WALL2", {2, 64, 128}},      {"DOOR", {3, 64, 128}},
    {"GRATE", {4, 64, 128}},         {"STEP", {5, 64, 16}},        {"SKY1", {9, 256, 128}},
    {"SKY2", {11, 256, 128}},        {"FLOOR", {6, 64, 64, true}}, {"FLOOR2", {12, 64, 64, true}},
    {"CEILING", {13, 64, 64, true}}, {"POND", {8, 64, 64, true}},
};

ByteVector ColormapLump(StageLight light) {
    ByteVector maps(ColormapBlockBytes);
    // Even makes each map the identity, and Numbered fills each map with its own number: byte 515,
    // entry 3 of map 2, becomes 3 or 2. StageArt does not call this for Fading.
    for (int i = 0; i < ColormapBlockBytes; ++i) maps[i] = light == StageLight::Even ? i % 256 : i / 256;
    return maps;
}

// The wad is taken by value, so the caller's art stays without the map and can serve another
// stage.
content::WadFile WithMap(content::WadFile wad, const content::MapBuilder& map) {
    map.AddTo(wad, "MAP01");
    return wad;
}

// A full turn is 2^32 units, so 90 degrees give 1073741824. Look casts the pitch to a signed
// number, by which -45 degrees become -536870912.
BinaryAngle AngleOf(double degrees) { return static_cast<BinaryAngle>(std::llround(degrees / 360 * 4294967296.0)); }

}  // namespace

content::Picture StagePicture(const std::string& name) {
    constexpr int Cell = 16;
    const Surfacing& look = Surfacings.at(name);
    content::Picture picture(look.width, look.height);
    for (int y = 0; y < look.height; ++y) {
        for (int x = 0; x < look.width; ++x) {
            // The product term keeps the pattern from repeating evenly. For WALL at (20, 40) the
            // cell is (1, 2), the shade (3 + 14 + 2) % 11 = 8, and the index 1 * 16 + 8 = 24.
            const int shade = (x / Cell * 3 + y / Cell * 7 + x / Cell * (y / Cell)) % 11;
            picture.At(x, y) = static_cast<std::int16_t>(look.ramp * RampShades + shade);
            if (shade % 2 == 0 && name == "GRATE") picture.At(x, y) = content::Picture::Hole;
            // These cells hold index 0 and not Hole, so they are still pixels of the picture,
            // unlike the gaps in GRATE.
            if (shade % 4 == 0 && name == "SKY1") picture.At(x, y) = 0;
        }
    }
    return picture;
}

content::Picture FigurePicture(int rotation) {
    content::Picture picture(40, 56);
    // The offsets put the origin at the middle of the bottom edge, where the feet are.
    picture.leftOffset = picture.width / 2;
    picture.topOffset = picture.height;
    const auto inOval = [](int x, int y, int centreX, int centreY, double halfWidth, double halfHeight) {
        return std::hypot((x - centreX) / halfWidth, (y - centreY) / halfHeight) <= 1;
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const bool body = inOval(x, y, 20, 7, 7, 7.5) || inOval(x, y, 20, 25, 12, 14);
            const bool limb = inOval(x, y, 5, 24, 5, 12) || inOval(x, y, 35, 28, 4.5, 12) ||
                              inOval(x, y, 13, 45, 5, 12) || inOval(x, y, 27, 45, 5, 12);
            // The left half uses the first eight indexes of the ramp and the right half the next
            // eight. Rotation 3 thus gives 3 and 11 above the start, and no index is shared
            // between rotations or halves as long as the rotation is 0 to 7.
            if (body || limb)
                picture.At(x, y) = static_cast<std::int16_t>(PlayerRampStart + rotation + (x < 20 ? 0 : 8));
        }
    }
    return picture;
}

content::WadFile StageArt(StageLight light) {
    content::WadFile wad;
    // Without this lump the wad replaces no colormaps, and the fixture's own remain in force.
    if (light != StageLight::Fading) wad.Add("COLORMAP", ColormapLump(light));
    for (const auto& [name, look] : Surfacings) {
        if (!look.isFlat) wad.Add(name, StagePicture(name).PatchLump());
    }
    // Flats are raw lumps that must lie between the F markers, as sprites must between the S
    // markers. The wall pictures are therefore added in a loop of their own before them.
    wad.Add("F_START");
    for (const auto& [name, look] : Surfacings) {
        if (look.isFlat) wad.Add(name, StagePicture(name).RawLump());
    }
    wad.Add("F_END");
    wad.Add("S_START");
    for (int rotation = 0; rotation < 8; ++rotation) {
        // Lump names count rotations from 1, so rotation 0 is stored as A1 and rotation 7 as A8.
        wad.Add(SpriteNames[FigureSprite] + "A" + std::to_string(rotation + 1), FigurePicture(rotation).PatchLump());
    }
    wad.Add("S_END");
    return wad;
}

content::MapBuilder CourtyardMap() {
    using namespace content;
    MapBuilder map;
    const RoomStyle hallStyle{.ceiling = 160, .light = 176};
    const int hall = map.Room(BevelledBox(0, 0, 1280, 1024, 192), hallStyle);
    const int yard =
        map.Room(Box(448, 256, 1088, 768), hallStyle.Floor(-24, "FLOOR2").Ceiling(288, content::SkyFlat).Light(224));
    map.Stairs(Box(768, 448, 896, 576), Heading::East, 4, 16, map.Style(yard).Floor(-8, "FLOOR", "STEP"));
    const int dais = map.Room(RegularPolygon({256, 768}, 96, 6),
                              hallStyle.Floor(24, "POND", "DOOR").Ceiling(120, "FLOOR2", "WALL2"));
    for (const Point corner : {Point{448, 256}, {448, 768}, {1088, 256}, {1088, 768}})
        map.Pillar(Square(corner, 32), "WALL2");
    map.Pillar(Box(576, 96, 960, 112), "DOOR");
    // This room lies inside the bounds of the pillar added just before, and leaves an opening in
    // it from height 32 to 104.
    const int window = map.Room(Box(704, 96, 832, 112), hallStyle.Heights(32, 104));
    map.Line({192, 320}, {192, 192}).Grate("GRATE");
    map.Line({256, 128}, {384, 128}).Grate("GRATE").Flags(line_flag::LowerUnpegged).Offset(8, -16);
    map.Around(dais).Flags(line_flag::LowerUnpegged).Offset(5, 3);
    map.Around(window).Flags(line_flag::UpperUnpegged);
    map.WallsOf(hall).Offset(24, 8);
    // The bevels take 192 units off each corner, so the hall's north wall runs from x = 192 to
    // 1280 - 192 = 1088. These ends must change along with the bevel.
    map.Line({192, 1024}, {1088, 1024}).Flags(line_flag::LowerUnpegged);
    map.PlayerStart(1, {128, 512});
    return map;
}

int Snapshot::Count(std::uint8_t index) const {
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), index));
}

int Snapshot::DifferencesFrom(const Snapshot& other) const {
    int count = 0;
    // The other snapshot must hold at least as many pixels, or at() throws. Pixels that it has
    // beyond these are not compared.
    for (std::size_t i = 0; i < pixels.size(); ++i) count += pixels[i] != other.pixels.at(i);
    return count;
}

ViewStage::ViewStage(const content::MapBuilder& map, const content::WadFile& art) : level(WithMap(art, map)) {
    C_StartCVarCallbacks();
    C_ExecuteText("screenblocks 12; r_drawplayersprites 0");
    // The level is constructed before this body runs, so the art is already mounted when its skies
    // are looked up by name.
    PrimarySkyTexture = R_TextureIndexForName("SKY1");
    SecondarySkyTexture = R_TextureIndexForName("SKY2");
    LocalPlayer().viewZ = LocalPlayer().body->z + StandingViewHeight;
}

// Eight bits a pixel, because a Snapshot holds one byte, a palette index, for each.
void ViewStage::SetMode(int width, int height) { V_ApplyScreenMode(width, height, 8); }

void ViewStage::Look(Point from, double degrees, double pitch) {
    AActor& body = *LocalPlayer().body;
    level.Place(body, from);
    body.angle = AngleOf(degrees);
    body.pitch = static_cast<std::int32_t>(AngleOf(pitch));
    // The eye follows the body's height, so this has to come after Place.
    LocalPlayer().viewZ = body.z + StandingViewHeight;
}

AActor& ViewStage::Put(Point at, double degrees) {
    AActor& actor = level.Spawn(ActorType::Sentry, at);
    actor.sprite = FigureSprite;
    actor.frame = 0;
    actor.angle = AngleOf(degrees);
    return actor;
}

void ViewStage::Render() {
    // A pending change of the view's size is applied before the frame is drawn, or the frame would
    // still have the old size.
    if (ViewSizePending) R_ApplyViewSize();
    const CanvasLock lock(*ScreenCanvas);
    R_DrawViewFrame(LocalPlayer());
}

Snapshot ViewStage::Draw() {
    DCanvas& screen = *ScreenCanvas;
    // Render locks the canvas again inside this lock, so locks must nest. This one lasts until the
    // pixels are copied. Whatever still has MarkerColor afterwards was not drawn by the frame.
    const CanvasLock lock(screen);
    screen.FillRect(0, 0, screen.Width, screen.Height, MarkerColor);
    Render();
    return {screen.Width, screen.Height, V_GetBlock(screen, {0, 0, screen.Width, screen.Height})};
}
