// Player 1 starts facing the exit switch, within reach of it; the secret exit is on the opposite wall.
#include "content/maps/maps.h"

namespace content {
namespace {

constexpr int ExitSwitch = 11;
constexpr int SecretExitSwitch = 51;

}  // namespace

MapBuilder Waystation() {
    MapBuilder map(MapFormat::Classic);
    map.AlignTextures();
    const RoomStyle chamber{.floorFlat = "FLAGS", .ceilingFlat = "COFFER", .wall = "BASALTB"};
    map.Room(BevelledBox(-256, -256, 256, 256, 64), chamber);
    map.Room(RegularPolygon({}, 96, 8), chamber.Floor(8, "MOSAIC", "TRIM").Ceiling(192, SkyFlat));
    map.Line({256, 32}, {256, -32}).Classic(ExitSwitch).Texture("SW1EXIT");
    map.Line({-256, -32}, {-256, 32}).Classic(SecretExitSwitch).Texture("SW1STONE");
    for (int player = 0; player < 8; ++player) {
        const Point place = PointAt({}, 45 * player, 208);
        map.PlayerStart(player + 1, place, 45 * player);
        map.DeathmatchStart(place, 45 * player);
    }
    return map;
}

}  // namespace content
