// MAP05, the last of the campaign. Over the slag river and through the casting hall to the pit where the Heart beats
// behind its shield; each of three levers lowers that by a third, and the last calls the Sower.
#include "content/maps/maps.h"
#include "content/maps/site.h"

namespace content {
namespace {

using enum ActorType;
using enum Heading;
using enum LineSpecial;

// Firelit is the tag of both base styles below, so rooms made from them take the tint in SetScene
// unless they are given another tag, as the shield is.
enum Tag { Shield = 1, KeyShutters, Firelit };
enum ThingId { HeartSpot = 1, WaveSpots, GuardSpot, SowerSpot };
enum Script { ThrowLever = 1, TellOfShield, SetScene };

constexpr int Sky = 896;
// Three drops take the shield from 304 to 216, 128 and then 40, just below the Heart's floor at
// 56. A change to either number, to that floor or to the count of levers has to keep this true.
constexpr int ShieldTop = 304, ShieldDrop = 88;
constexpr Point Pit{0, 1728};

const RoomStyle Outdoors{
    .ceiling = Sky, .light = 184, .tag = Firelit, .floorFlat = "HEXES", .ceilingFlat = SkyFlat, .wall = "BRICK"};
const RoomStyle Foundry{
    .ceiling = 320, .light = 176, .tag = Firelit, .floorFlat = "RUSTY", .ceilingFlat = "PLATES", .wall = "BRICK"};

// Keeps the ceiling and walls of the room around it and replaces the floor, light and special. A
// caller can still override these, as the river does with its light of 224.
RoomStyle Molten(const RoomStyle& around, int floor) {
    return around.Floor(floor, "MAGMA1").Light(240).Special(SECTOR_Hurt10);
}

// Lays the river first and then the dry way across it: the ledge, the bridge and the forecourt
// meet at y -1216 and -704 and lead north to the foundry door.
void BuildApproach(Site& map) {
    const int river = map.Room(Box(-1536, -1472, 1536, -384), Molten(Outdoors, -64).Light(224));
    map.Crag(Ragged({{-1600, -1560}, {-1600, -1000}, {-1150, -1080}, {-800, -1290}, {-320, -1400}, {-320, -1560}}), 224,
             "ROCK");
    map.Crag(Ragged({{1600, -1560}, {1600, -960}, {1200, -1120}, {760, -1260}, {320, -1400}, {320, -1560}}), 256,
             "ROCK");
    for (const int side : {-1, 1}) {
        map.Crag(Ragged({{side * 1600, -1120}, {side * 1400, -1000}, {side * 1440, -620}, {side * 1600, -500}}), 96,
                 "ROCK");
        map.Crag(Ragged({{side * 1600, -660},
                         {side * 1150, -600},
                         {side * 768, -440},
                         {side * 768, -330},
                         {side * 1600, -330}}),
                 288, "ROCK");
        map.Room(RegularPolygon({side * 620, -940}, 72, 7), Outdoors.Floor(40, "BEDROCK", "ROCK"));
    }
    const RoomStyle paved = Outdoors.Floor(0, "HEXES", "BASALT");
    const int ledge =
        map.Room({{-320, -1472}, {-320, -1312}, {-192, -1216}, {192, -1216}, {320, -1312}, {320, -1472}}, paved);
    const int forecourt =
        map.Room({{-640, -384}, {640, -384}, {640, -576}, {512, -704}, {-512, -704}, {-640, -576}}, paved);
    const int bridge = map.Room(Box(-96, -1216, 96, -704), Outdoors.Floor(0, "TREAD", "GIRDER").Light(200));
    // Rails only the edges shared with the river, which leaves the joins between ledge, bridge and
    // forecourt open.
    for (const int walk : {ledge, forecourt, bridge}) Site::Railing(map.Between(walk, river));
    for (const int x : {-120, 120}) {
        for (const Point pier : Row({x, -1120}, {0, 160}, 3)) {
            map.Room(Square(pier, 24), paved.Floor(48, "PLATES", "IRONRUST"));
            map.Put(Brazier, pier);
        }
    }

    map.Battlements({0, -384}, North, 1536, 288, "BRICK");
    map.Gable({0, -384}, North, 640, 352, "BRASS");
    for (const int side : {-1, 1}) {
        map.Panels({{side * 128, -384}, {side * 224, -384}}, North, "FURNACE1", {.sill = 160, .glow = 95});
        map.Panel({side * 700, -384}, North, "FURNACE1", {.width = 128, .sill = 128, .glow = 47});
        map.Tower({side * 400, -456}, 60, 800, "BRICK");
        map.Tower({side * 568, -440}, 44, 600, "BRICK");
        map.Lamps(TallRedTorch, {{side * 104, -416}});
    }
    // The forecourt ends at y -384 and the hall begins at -320, which leaves 64 units for the
    // doorway. The armoury's two doors have gaps of the same size.
    map.Doorway({0, -384}, North, {.lights = "LITERED"});

    map.Facade({0, -1472}, South, 960, 240, "ROCK");
    // The arch is 352 deep, which puts its back at y -1824, where the exit door panel hangs. The
    // player starts inside it.
    map.Arch({0, -1472}, South, 192, 352, Foundry.Floor(0, "HEXES").Ceiling(176, "BEDROCK").Walls("ROCK"));
    map.Panel({0, -1824}, South, "DOOREXIT");
    map.Lamps(LooseLantern, {{0, -1700}});
    map.Starts({0, -1520}, North);
    map.Put(SuperShotgun, {0, -1400});
    map.Put(Chaingun, {-200, -1380});
    map.Put(RocketLauncher, {200, -1380});
    // As wide as the arch and 16 units in front of it, so a player walking straight out crosses
    // it.
    map.SupplyLine({-96, -1456}, {96, -1456}, {0, -1270});
    map.Put(ShellBox, {-260, -620});
    map.Put(BulletBox, {260, -620});
    map.PutAll(LargeHealth, {{-580, -550}, {580, -550}});
    map.Sound(Ambience::Furnace, {{0, -960}});

    map.Monsters(Boiler, South, {{0, -500}});
    map.Monsters(Warden, South, {{-260, -520}, {260, -520}, {-470, -620}});
    map.Monsters(Wisp, South, {{-620, -940}, {620, -940}, {470, -620}});
    map.HardMonsters(Gunner, South, {{-170, -600}, {170, -600}});
}

// One loop builds both halves of the hall, each with a molten channel, a raised stage and a closet
// holding a monster. The closets share a tag, and the platform under the red skull on the west
// stage opens them.
void BuildCastingHall(Site& map) {
    constexpr int Stage = 64;
    map.Room(Box(-704, -320, 704, 512), Foundry);
    for (const int side : {-1, 1}) {
        const Heading wall = side < 0 ? West : East;
        map.Floor(Box(side * 176, -208, side * 304, 512), 0, "LIFTTOP", "WARNING");
        map.Shade(Box(side * 128, -256, side * 352, 512), 32);
        map.Room(Box(side * 192, -192, side * 288, 512), Molten(Foundry, -16));
        map.Panel({side * 240, 512}, North, "FURNACE1", {.sill = 16, .glow = 15});
        // A crossing over the channel. It runs from y 32 to 160 like the stairs, so the way to the
        // stage is straight, and it is styled from Foundry and not Molten, so it does not hurt.
        map.Room(Box(side * 176, 32, side * 304, 160), Foundry.Floor(8, "GRILLE", "STEP").Light(176));
        map.Room(Box(side * 512, -128, side * 704, 320), Foundry.Floor(Stage, "TREAD", "IRON"));
        // Three steps of 16 stand at 16, 32 and 48, which leaves one more rise of 16 to the stage
        // at 64.
        map.Stairs(Box(side * 416, 32, side * 512, 160), wall, 3, 16, Foundry.Floor(16, "TREAD", "STEP"));
        map.Panels({{side * 704, -48}, {side * 704, 240}}, wall, "FURNACE1", {.glow = 111});
        map.Panel({side * 704, 96}, wall, "GEARS1", {.width = 128, .sill = 32, .glow = 48});
        for (const int y : {-160, 352}) map.Column({side * 400, y}, 28, "IRONRUST");
        map.PutAll(HangingCrucible, {{side * 240, -112}, {side * 240, 304}});
        map.Put(Anvil, {side * 480, -270});
        map.Glow({side * 620, 96}, 120);
        const Point closet = map.Closet({side * 560, 512}, North, KeyShutters);
        map.Monsters(side < 0 ? Golem : Skitter, South, {closet});
        map.Put(CellPack, closet + Point{48, 0});
    }
    map.Roof(Box(-128, -320, 128, 512), 416, "RUSTY", "IRONRUST");
    for (const int y : {-128, 288}) map.Roof(Box(-704, y, 704, y + 32), 256, "RUSTY", "GIRDER");
    // Has to match the height of the raised roof above the middle of the hall.
    map.Skylight(Box(-64, -32, 64, 224), 416);
    map.Panel({-704, -208}, West, "GAUGES");
    map.Put(MegaSphere, map.Cache({704, -208}, East, "GAUGES"));
    map.Sound(Ambience::Furnace, {{-240, 300}, {240, 300}});

    const Point key{-624, 96};
    // Stepping over the edge of the platform, not taking the key, is what opens the closets.
    map.Around(map.Floor(Octagon(key, 48), Stage + 8, "MARKRED", "TRIM")).Walk(OpenDoor, {KeyShutters, Sudden});
    map.Glow(key, 64);
    map.Put(RedSkull, key);
    map.Put(PlasmaGun, {624, 96});
    map.Monsters(Strider, South, {{0, 380}});
    map.Monsters(Brinekin, South, {{-600, 250}, {600, 250}});
    map.HardMonsters(Gunner, South, {{-600, -60}, {600, -60}});
    map.Monsters(Sentry, South, {{-80, 200}, {80, 200}, {-420, 250}, {420, 250}});
    map.HardMonsters(Boiler, South, {{-560, 420}, {560, 420}});
    map.PutAll(Barrel, {{-660, 290}, {660, 290}, {130, 440}});
    map.PutAll(LargeHealth, {{-660, -280}, {660, -280}, {-660, 460}});
    map.Put(ShellBox, {360, -280});
    map.Put(RocketBox, {-360, -280});
}

void BuildArmoury(Site& map) {
    // Needs the red skull from the hall's west stage, so the player has to go up there before
    // reaching the pit.
    map.Around(map.Doorway({0, 512}, North, {.face = "DOORRED", .lights = "LITERED"}))
        .Use(LockedDoor, {0, Steady, 0, LOCK_RedSkull});
    map.Room(BevelledBox(-224, 576, 224, 896, 64), Foundry.Floor(0, "CHEQUERS").Ceiling(192, "COFFER").Walls("BRASS"));
    map.Floor(Octagon({0, 736}, 56), 16, "MOSAIC", "TRIM");
    map.Skylight(Octagon({0, 736}, 56), 192);
    map.Panel({-224, 736}, West, "BANRED", {.glow = 48});
    map.Panel({224, 736}, East, "BANRED", {.glow = 48});
    map.Put(BlastCannon, {0, 736});
    map.PutAll(CellPack, {{-170, 680}, {170, 680}});
    map.Put(BlueArmor, {-170, 790});
    map.Put(HealthSphere, {170, 790});
    map.Doorway({0, 896}, North, {.face = "DOORBRAS", .lights = "LITERED"});
    // The pit's edge is at y 960, 768 south of its centre at 1728. This line lies 8 units short of
    // it, so the message about the levers shows as the player steps out.
    map.Line({-64, 952}, {64, 952}).Walk(StartScript, {TellOfShield});
}

// Works inwards from the rim: open ground to 768, the molten ring within 352, an iron island
// within 240, the shield within 154 and the Heart's floor within 72. Each smaller piece follows
// the larger one it sits in.
void BuildPit(Site& map) {
    constexpr int Reach = 768;
    const Outline pit = Octagon(Pit, Reach);
    map.Room(pit, Outdoors.Walls("IRONRUST"));
    map.Floor(RegularPolygon(Pit, 368, 16), 0, "BRASSPL", "WARNING");
    map.Shade(RegularPolygon(Pit, 448, 16), 32);
    map.Room(RegularPolygon(Pit, 352, 16), Molten(Outdoors, -16));
    const RoomStyle iron = Outdoors.Floor(0, "TREAD", "WARNING").Light(208);
    map.Room(Octagon(Pit, 240), iron);
    // Four grilles span the molten ring from 240 to 352, one towards each lever and one towards
    // the way in.
    for (const Heading way : {East, North, West, South})
        map.Room(Slab(Pit, way, 128, 240, 352), iron.Floor(0, "GRILLE"));
    map.Room(Octagon(Pit, 154), iron.Floor(ShieldTop, "BRASSPL", "GEARS1").Light(224).Tag(Shield).Whole());
    map.Room(Octagon(Pit, 72), iron.Floor(56, "MARKRED", "LITERED").Light(255));
    map.Put(Heart, Pit, South).Id(HeartSpot);
    map.Put(MapSpot, Ahead(Pit, South, 200)).Height(320).Id(SowerSpot);
    map.PutAll(SowerTarget, Ring(Pit, 660, 4, 45));

    for (const Point at : Ring(Pit, 520, 4, 45)) map.Tower(at, 56, 520, "BRICK");
    for (const int degrees : {34, 56}) map.Lamps(Brazier, Ring(Pit, 744, 4, degrees), 112);
    map.Eaves(pit, 320);
    map.Gable(Ahead(Pit, South, Reach), South, 512, 352, "BRICK");
    // South is the way in, so the levers stand on the other three sides. Their number must agree
    // with ShieldDrop and with the cases in ThrowLever.
    for (const Heading way : {East, North, West}) {
        const Point mouth = Ahead(Pit, way, Reach);
        map.Gable(mouth, way, 512, 352, "BRICK");
        map.Panels({Ahead(mouth, way, 0, -176), Ahead(mouth, way, 0, 176)}, way, "FURNACE1", {.glow = 95});
        map.Arch(mouth, way, 192, 192, Foundry.Floor(16, "TREAD", "WARNING").Ceiling(240).Light(192));
        // All three switches run the same script, which counts throws and does not ask which lever
        // it was. The Always form lets a second lever start its own run while an earlier one is
        // still waiting for the shield.
        map.Switch(Ahead(mouth, way, 192), way, "SW1IRON").Use(StartScriptAlways, {ThrowLever});
        map.Lamps(TallRedTorch, {Ahead(mouth, way, -24, -120), Ahead(mouth, way, -24, 120)});
        map.Put(LargeHealth, Ahead(mouth, way, 120, -64));
        map.Put(way == North ? CellPack : RocketBox, Ahead(mouth, way, 120, 64));
        map.Put(ShellBox, Ahead(mouth, way, -80, 240));
        map.Put(LargeHealth, Ahead(mouth, way, -80, -240));
    }
    map.Sound(Ambience::Machinery, {Pit});
    map.Spots(WaveSpots, {Ahead(Pit, West, 520), Ahead(Pit, East, 520)});
    map.Spots(GuardSpot, {Ahead(Pit, South, 520)});
    map.Monsters(Juggernaut, South, {Ahead(Pit, North, 520)});
    map.HardMonsters(Dreadnought, South, {Ahead(Pit, North, 640, 200)});
}

ByteVector LevelScripts() {
    // A map variable outlives a run of the script, so the count carries over from one lever to the
    // next.
    constexpr int LeversThrown = 0;  // a map variable
    ScriptAssembler code;
    code.OpenScript(SetScene).Special(SectorTint, {Firelit, 255, 205, 175}).End();
    AddSupplyScript(code);
    code.Script(TellOfShield).Print("Three levers hold the Heart's shield.").End();

    // The shield takes no order while it moves, so a lever waits its turn.
    code.Script(ThrowLever).Op(PCODE_TagWaitDirect, {Shield}).Special(FloorDownBy, {Shield, Fast, ShieldDrop});
    code.Special(Earthquake, {3, 35, 0, 24, HeartSpot}).Op(PCODE_IncMapVar, {LeversThrown});
    // A matching case takes the count off the stack and jumps. On the third throw the 3 matches
    // neither case and is still there, so Drop clears it before the script goes on to lay the
    // Heart bare.
    code.Op(PCODE_PushMapVar, {LeversThrown}).Op(PCODE_CaseGoto, {1, Label{"first"}});
    code.Op(PCODE_CaseGoto, {2, Label{"second"}}).Op(PCODE_Drop);
    code.PrintToAll("The Heart lies bare!").Special(SpawnInFog, {GuardSpot, Colossus, ToNorth});
    code.Special(Spawn, {SowerSpot, Sower, ToNorth}).End();
    code.Here("first").PrintToAll("Two levers remain.").Special(SpawnInFog, {WaveSpots, Snapper, ToNorth}).End();
    code.Here("second").PrintToAll("One lever remains.").Special(SpawnInFog, {WaveSpots, Strider, ToNorth}).End();
    return code.Assemble();
}

}  // namespace

// Builds from south to north, in the order the player walks, with every step adding to the same
// Site. The scripts come from LevelScripts and use the tags and ids that those steps gave out.
MapBuilder FoundryHeart() {
    Site map;
    for (const auto build : {BuildApproach, BuildCastingHall, BuildArmoury, BuildPit}) build(map);
    map.Scripts(LevelScripts());
    map.DeathmatchStarts(
        {{0, -1340}, {-380, -620}, {380, -620}, {-560, -200}, {560, -200}, {0, 1060}, {-640, 1728}, {640, 1728}},
        {0, 400});
    return map;
}

}  // namespace content
