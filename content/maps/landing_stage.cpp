// MAP01: a quay under the open sky, steps up to the gatehouse, and a pillared hall with the way out.
#include "content/maps/maps.h"

namespace content {
namespace {

using enum ActorType;

constexpr int East = 0;
constexpr int North = 90;
constexpr int West = 180;
constexpr int South = 270;

const RoomStyle Quay{.ceiling = 256, .light = 208, .floorFlat = "FLAGSW", .ceilingFlat = SkyFlat, .wall = "CLIFF"};
const RoomStyle Hall{
    .floor = 48, .ceiling = 208, .light = 160, .floorFlat = "CHEQUERS", .ceilingFlat = "COFFER", .wall = "BASALTB"};

void BuildQuay(MapBuilder& map) {
    map.Room({{-448, -320}, {-512, 128}, {-384, 448}, {384, 448}, {512, 128}, {448, -320}, {192, -512}, {-192, -512}},
             Quay.Floor(-16, "WATER1"));
    map.Room({{-448, 288}, {-384, 448}, {384, 448}, {448, 288}, {320, 64}, {-320, 64}},
             Quay.Floor(0, "FLAGSW", "STEP"));
    map.Room(Box(-128, -384, 128, 64), Quay.Floor(8, "DECK", "PLANKS"));
    map.Pillar(Box(-256, 384, 256, 448), "BASALTW");
    map.Stairs(Box(-96, 288, 96, 384), Heading::North, 3, 16, Quay.Floor(16, "SANDSLAB", "TRIM"));

    for (int player = 0; player < 8; ++player) {
        map.PlayerStart(player + 1, {player % 2 * 64 - 32, -128 - player / 2 * 64}, North);
    }
    for (const int side : {-1, 1}) {
        for (const int y : {-352, -160, 32}) map.Thing(Bollard, {side * 108, y});
        map.Thing(TallGreenTorch, {side * 128, 352});
        map.Thing(KelpStalk, {side * 352, -128});
        map.Thing(HealthBonus, {side * 224, 160});
        map.DeathmatchStart({side * 320, 288}, side < 0 ? East : West);
        map.DeathmatchStart({side * 288, -256}, North);
    }
    map.Thing(Shotgun, {0, 160});
}

void BuildHall(MapBuilder& map) {
    const RoomStyle porch = Hall.Ceiling(176, "LAMPSEA", "BASALTW").Walls("BRASS").Light(192);
    map.Room(Box(-64, 384, 64, 448), porch);
    map.Door(Box(-64, 448, 64, 464), porch.Ceiling(0, "PLATES", "DOOR").Walls("TRACK"));
    map.Room(Box(-64, 464, 64, 512), porch.Ceiling(176, "LAMPSEA", "TRIM"));
    map.Room(BevelledBox(-384, 512, 384, 1152, 128), Hall);
    map.Room(RegularPolygon({0, 832}, 128, 8), Hall.Floor(56, "MOSAIC", "TRIM").Ceiling(272, SkyFlat).Light(208));
    for (const int side : {-1, 1}) {
        for (const int y : {672, 992}) {
            map.Pillar(Square({side * 224, y}, 32), "BASALTL");
            map.DeathmatchStart({side * 320, y}, side < 0 ? East : West);
        }
        map.Thing(Sentry, {side * 128, 1056}, South);
        map.Thing(Shells, {side * 320, 832});
    }
    map.Thing(GreenArmor, {0, 832});

    map.Room(Box(-32, 1152, 32, 1184), Hall.Ceiling(176, "LAMPWARM", "EXITSIGN").Walls("LITEWARM").Light(224));
    map.Line({-32, 1184}, {32, 1184}).Use(LineSpecial::Exit).Texture("SW1EXIT");
}

}  // namespace

MapBuilder LandingStage() {
    MapBuilder map;
    map.AlignTextures();
    BuildQuay(map);
    BuildHall(map);
    return map;
}

}  // namespace content
