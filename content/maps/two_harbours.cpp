// MAP06, the arena: the blue harbour to the west and the red one to the east, joined by two quays and a bridge over
// the shallows. Nothing has to be opened, ridden or jumped, so that bots get everywhere.
#include "content/maps/maps.h"
#include "content/maps/site.h"
#include "core/math/fixed.h"

namespace content {
namespace {

using enum ActorType;
using enum Heading;

constexpr int Sky = 768, Tide = -16;

const RoomStyle Quay{.ceiling = Sky, .light = 208, .floorFlat = "COBBLES", .ceilingFlat = SkyFlat, .wall = "BASALT"};
const RoomStyle Sea = Quay.Floor(Tide, "WATER1");

struct Team {
    int side;  // each harbour is the other turned half round
    Heading home;
    ActorType flag, torch;
    std::string banner, mark, lantern, masonry;

    Point At(int x, int y) const { return {side * x, side * y}; }
    Outline Area(int x1, int y1, int x2, int y2) const { return Box(side * x1, side * y1, side * x2, side * y2); }
};

const Team Blue{-1, West, BlueCard, TallBlueTorch, "BANBLUE", "MARKBLUE", "LITEBLUE", "SANDBLK"};
const Team Red{1, East, RedCard, TallRedTorch, "BANRED", "MARKRED", "LITERED", "BRICK"};

// Places in the red harbour, where the bots' round must find things.
constexpr Point Flag{1440, 0}, Launcher{0, 576}, Shotguns{800, 400}, Armour{1376, -256};

void BuildWater(Site& map) {
    map.Room(Box(-1088, -3136, 1088, 3136), Sea.Ceiling(Tide));  // the horizon
    map.Room(Box(-1024, -3072, 1024, 3072), Sea);
    map.Room(Box(-576, -64, 576, 64), Quay.Floor(8, "DECK", "PLANKS"));
    map.Room(Octagon({}, 160), Quay.Floor(8, "SANDSLAB", "BASALTW"));
    map.Floor(Octagon({}, 64), 16, "MOSAIC", "TRIM");
    for (const Point at : Ring({}, 128, 4, 45)) map.Floor(Octagon(at, 16), 136, "SANDSLAB", "SANDBLK");
    map.PutAll(Brazier, Ring({}, 128, 4, 45));
    map.Put(PlasmaGun, {0, 0});
    map.Sound(Ambience::Surf, {{0, 700}, {0, -700}});
}

void BuildQuays(Site& map, const Team& team) {
    const RoomStyle stone = Quay.Floor(0, "COBBLES", "BASALTW");
    map.Room(team.Area(576, -704, 1024, 704), stone);
    map.Room(team.Area(-576, 448, 576, 704), stone.Floor(0, "FLAGSW"));
    map.Floor(team.Area(576, -64, 1024, 64), 0, "SANDSLAB");
    map.Around(map.Room(team.Area(-1024, 704, 1024, 736), stone.Floor(32, "SANDSLAB"))).Blocking();
    map.Room(Octagon(team.At(640, 880), 144), stone.Floor(16, "BEDROCK", "ROCK"));
    map.Lighthouse(team.At(640, 880), team.lantern);
    map.Crag(
        Ragged({team.At(1100, 736), team.At(900, 736), team.At(880, 1100), team.At(1000, 1700), team.At(1100, 1900)}),
        144);
    map.Crag(Ragged({team.At(1100, -736), team.At(860, -736), team.At(920, -1200), team.At(1100, -1500)}), 192);

    for (const auto& [corner, height] : {std::pair<Point, int>{{704, 192}, 64},
                                         {{704, 128}, 128},
                                         {{768, -320}, 64},
                                         {{704, -320}, 128},
                                         {{256, 640}, 64},
                                         {{-320, 448}, 64},
                                         {{960, 640}, 128}}) {
        map.Crate(team.At(corner.x + 32, corner.y + 32) - Point{32, 32}, height);
    }
    map.PutAll(Bollard, {team.At(592, 240), team.At(592, -240), team.At(400, 464), team.At(-480, 464)});
    map.PutAll(TallArcLamp, {team.At(112, 684), team.At(-112, 684)});
    map.PutAll(KelpStalk, {team.At(420, 300), team.At(-260, 380)});
    map.Put(Anchor, team.At(990, -660));

    map.Put(RocketLauncher, team.At(Launcher.x, Launcher.y));
    map.Put(SuperShotgun, team.At(Shotguns.x, Shotguns.y));
    map.Put(Chaingun, team.At(800, -480));
    map.Put(Shotgun, team.At(880, 0));
    map.PutAll(RocketAmmo, {team.At(-160, 600), team.At(160, 600)});
    map.Put(ShellBox, team.At(960, 480));
    map.Put(BulletBox, team.At(960, -480));
    map.Put(Cell, team.At(320, 0));
    map.PutAll(LargeHealth, {team.At(640, 640), team.At(640, -640)});
    map.PutAll(HealthBonus, Row(team.At(128, 280), team.At(64, -32), 4));
}

void BuildBase(Site& map, const Team& team) {
    const RoomStyle hall = Quay.Floor(16, "FLAGS", "TRIM").Ceiling(240, "COFFER").Walls("BASALT").Light(184);
    const Point flag = team.At(Flag.x, Flag.y);
    map.Battlements(team.At(1024, 0), team.home, 1472, 224, team.masonry);
    map.Gable(team.At(1024, 0), team.home, 448, 288, team.masonry);
    map.Pillar(team.Area(1024, -736, 1100, 736));
    map.Room(team.Area(1088, -384, 1600, 384), hall);
    map.Arch(team.At(1024, 0), team.home, 192, 64, hall.Ceiling(208).Walls(team.masonry));
    for (const int y : {-1, 1}) {
        map.Arch(team.At(1024, 304 * y), team.home, 128, 64, hall.Ceiling(160).Walls(team.masonry));
        map.Panels({team.At(1024, 168 * y), team.At(1024, 448 * y)}, team.home, team.banner, {.sill = 64});
        map.Panel(team.At(1600, 128 * y), team.home, team.banner, {.sill = 48, .glow = 48});
        map.Panel(team.At(1600, 288 * y), team.home, "GLASS", {.sill = 48, .glow = 95});
        map.Column(team.At(1248, 216 * y), 24, team.masonry);
        map.Lamps(team.torch, {team.At(1560, 64 * y)});
        map.Put(team.torch, team.At(996, 116 * y));
        map.CeilingLamps({team.At(1376, 288 * y)});
    }
    // A screen, so that neither flag is in sight of the other.
    map.Floor(team.Area(1176, -72, 1224, 72), 32, "BRASSPL", "TRIM");
    map.Floor(team.Area(1184, -64, 1216, 64), 160, "BRASSPL", team.banner);
    map.Floor(Square(flag, 96), 24, "SANDSLAB", "TRIM");
    map.Floor(team.Area(1408, -64, 1472, 64), 32, team.mark, "TRIM");
    map.Skylight(Octagon(flag, 96), 240);
    map.Put(team.flag, flag);
    map.Put(GreenArmor, team.At(Armour.x, Armour.y));
    map.Put(SuperShotgun, team.At(1376, 256));
    map.PutAll(LargeHealth, {team.At(1560, -340), team.At(1560, 340)});

    // A guardroom on either side of the hall, entered at its far end, so that those born there are out of sight.
    const RoomStyle guardroom = hall.Ceiling(128).Light(144);
    for (const int y : {-1, 1}) {
        map.Room(team.Area(1408, 384 * y, 1536, 448 * y), guardroom);
        map.Room(team.Area(1152, 448 * y, 1536, 640 * y), guardroom);
        map.Lamps(team.torch, {team.At(1512, 616 * y)});
    }
}

// The blue team is born at the first three player starts, everybody else at the deathmatch starts. Each team is born
// in the guardrooms of its own harbour, facing the way out.
void PlaceStarts(Site& map) {
    const Points starts{{1200, 496},  {1296, -592}, {1200, -496}, {1140, 230},
                        {1140, -230}, {900, 140},   {900, -140},  {900, 560}};
    for (int player = 0; player < std::ssize(starts); ++player) {
        map.PlayerStart(player + 1, Blue.At(starts[player].x, starts[player].y), player < 3 ? 180 : 0);
    }
    for (const int y : {-1, 1}) {
        for (const Point at : {Point{1200, 496}, {1200, 592}, {1296, 496}, {1296, 592}}) {
            map.DeathmatchStart(Red.At(at.x, at.y * y), 0);
        }
    }
}

// Half of the bots' round: from one flag along a quay to the other harbour's gate.
const Points HalfRound{Flag,     {1376, 256}, {1130, 304}, {930, 304},  Shotguns,    {620, 560},   {320, 560},
                       Launcher, {-320, 580}, {-620, 560}, {-800, 480}, {-930, 304}, {-1130, 304}, {-1376, 256}};
// Then back over the bridge and once more across it, for those who are after what lies in the middle.
const Points Crossing{Flag,   {1280, 120}, {1140, 120}, {1100, 30}, {880, 0},    {560, 0},     {280, 0},
                      {0, 0}, {-280, 0},   {-560, 0},   {-880, 0},  {-1100, 30}, {-1140, 120}, {-1280, 120}};

}  // namespace

MapBuilder TwoHarbours() {
    Site map;
    BuildWater(map);
    for (const Team& team : {Blue, Red}) BuildQuays(map, team);
    for (const Team& team : {Blue, Red}) BuildBase(map, team);
    PlaceStarts(map);
    return map;
}

ByteVector TwoHarboursNodes() {
    Points round;
    for (const Points& leg : {HalfRound, Crossing}) {
        for (const Team& team : {Red, Blue}) {
            for (const Point at : leg) round.push_back(team.At(at.x, at.y));
        }
    }
    round.push_back(Flag);

    ByteWriter file;
    file.LE32(round.size());
    for (const Point at : round) {
        // The place, then the angle, kind and parameter of a plain node.
        for (const int field : {Units(at.x), Units(at.y), 0, 0, 0}) file.LE32(field);
    }
    return file.data;
}

}  // namespace content
