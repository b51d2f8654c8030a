// MAP04, below the hub. One lever in the coral grotto and one in the winding room set the orrery turning, which opens
// the vault with the Tide Gate's key and raises the causeway in the court above.
#include "content/maps/maps.h"
#include "content/maps/site.h"
#include "content/maps/tide_hub.h"

namespace content {
namespace {

using enum ActorType;
using enum Heading;
using enum LineSpecial;

// The builders put these tags on rooms, and LevelScripts names them again to reach those rooms.
// They start at 1 because 0 means no tag.
enum Tag { Moat = 1, Underwater, VaultDoor, Sunlit, Grotto, Lamplit };
enum ThingId { OrreryCamera = 1, OrrerySpot, RimSpots };
enum Script { ThrowLever = 1, TellOfVault, SetScene };
// The moons take 2 to 5, counted up from FirstMoon both where they are built and in the script, so
// another body would need a number outside that range.
enum Poly { Sun = 1, FirstMoon };

constexpr int Moons = 4;
constexpr int Surface = -16, MoatCeiling = 352;
constexpr Point Centre{0, 0};

const RoomStyle Rotunda{.ceiling = 256, .light = 168, .floorFlat = "FLAGSW", .ceilingFlat = "COFFER", .wall = "BASALT"};
// Rooms derived from this style keep its Lamplit tag, so the script's tint reaches the gallery,
// the stairs and the upper room alike.
const RoomStyle Clockwork = Rotunda.Floor(0, "DECK").Ceiling(208, "RAFTERS").Walls("BRASS").Tag(Lamplit);

Outline Round(int reach) { return RegularPolygon(Centre, reach, 16); }

void BuildLanding(Site& map) {
    const Point pad{32, -1376};
    const RoomStyle lock = Rotunda.Floor(0, "TREAD").Ceiling(160, "PATINAPL").Walls("PATINA");
    map.Room(BevelledBox(-160, -1472, 192, -1024, 64), lock);
    // The passage runs from -1024 to -768, and the door after it fills the 64 units up to the
    // rotunda's edge at -704.
    map.Arch({0, -1024}, North, 128, 256, lock);
    map.Around(map.Pad(pad)).Walk(ExitToMap, {TideCourtLevel, FromOrrery}).Repeat();
    map.PutAll(GlowMote, Ring(pad, 44, 4, 45));
    map.Panels(Row({-160, -1344}, {0, 96}, 3), West, "PORTHOLE", {.glow = 64});
    map.Panels(Row({192, -1344}, {0, 96}, 3), East, "PORTHOLE", {.glow = 64});
    // Along these walls the arch is only 160 - 128 * 5 / 16 = 120 high, so the panels are 112
    // instead of the usual 128.
    map.Panels(Row({-64, -960}, {0, 128}, 2), West, "PORTHOLE", {.height = 112, .glow = 64});
    map.Panels(Row({64, -960}, {0, 128}, 2), East, "PORTHOLE", {.height = 112, .glow = 64});
    map.Glow({0, -896});
    map.Doorway({0, -768}, North, {.lights = "LITESEA"});
    map.Starts({0, -1072}, North);
    map.Put(SuperShotgun, {0, -960});
    map.Put(Chaingun, {0, -912});
    map.SupplyLine({-64, -1008}, {64, -1008}, {0, -840});
    map.Put(ShellBox, {-110, -1120});
    map.Put(LargeHealth, {140, -1120});
    map.Sound(Ambience::DeepCall, {{0, -1100}});
}

// Works from the outside in: walk, moat, ledges, bridges, dais, plinths. Each room replaces the
// middle of those before it, so a larger one laid later would cover the smaller.
void BuildRotunda(Site& map) {
    const int walk = map.Room(Round(704), Rotunda);
    const RoomStyle water =
        Rotunda.Floor(0, "WATER1", "BASALTW").Ceiling(MoatCeiling, "PATINAPL", "PATINA").Light(176).Tag(Moat);
    // Nobody can swim up a bank, so ledges lead out to the bridges.
    Site::Railing(map.Between(walk, map.Room(Round(512), water.Floor(-24))));
    // With the moat's first bed at -24, these go down to -48, -72 and -96: steps of 24, the
    // highest that a player can climb.
    for (int ledge = 1; ledge < 4; ++ledge) map.Room(Round(512 - 24 * ledge), water.Floor(-24 - 24 * ledge));
    DeepWater(map, {-900, -1300}, Moat, Surface, MoatCeiling, Underwater);
    // Based on Rotunda and not on `water`, whose Moat tag would mark the bridges as part of the
    // moat.
    const RoomStyle bridge =
        Rotunda.Floor(0, "BRASSPL", "BASALTW").Ceiling(MoatCeiling - 32, "BRASSPL", "TRIM").Light(160);
    // Each bridge starts at 240, inside the dais's reach of 256. The dais is laid next and covers
    // that end, so no strip of moat remains between them.
    for (const Heading way : {East, North, West, South}) map.Room(Slab(Centre, way, 96, 240, 512), bridge);
    const RoomStyle dais =
        Rotunda.Floor(16, "MOSAIC", "BASALTW").Ceiling(448, "MOSAIC", "BRASS").Light(184).Tag(Sunlit);
    map.Room(Round(256), dais);

    // Each body turns between a plinth and a drum that hangs from the dome.
    map.Room(Octagon(Centre, 120), dais.Floor(40, "BRASSPL", "TRIM").Ceiling(256, "BRASSPL", "BRASS"));
    // Plinth and drum leave 200 - 72 = 128 units for the sun. Its corners sweep about 91 units
    // from the centre, within this octagon's 96; a moon's sweep 34 within 48.
    map.Room(Octagon(Centre, 96), dais.Floor(72, "BRASSPL", "LITEYEL").Ceiling(200, "BRASSPL", "LITEYEL").Light(208));
    map.Polyobject(Sun, Square(Centre, 64), Centre, {.sequence = 4, .wall = "STARMAP"});
    int moon = FirstMoon;
    for (const Point at : Ring(Centre, 352, Moons, 45)) {
        map.Room(Octagon(at, 48), dais.Floor(88, "BRASSPL", "PATINA").Ceiling(152, "BRASSPL", "PATINA").Light(224));
        map.Polyobject(moon++, Square(at, 24), at, {.sequence = 4, .wall = "GLASS"});
    }
    map.PutAll(HangingPlanet, Ring(Centre, 440, 8, 22.5));
    map.Spots(OrrerySpot, {{0, -160}});
    map.Put(Camera, {0, -560}, North).Id(OrreryCamera).Height(96);
    map.Sound(Ambience::Clockwork, {Centre});

    for (const Point at : Ring(Centre, 560, 8, 22.5)) map.Column(at, 20, "PATINA");
    map.Lamps(TallGreenTorch, Ring(Centre, 668, 4, 45), 128);
    for (const Heading way : {East, North, West, South}) {
        map.Lamps(ShortArcLamp, {Ahead(Centre, way, 672, -104), Ahead(Centre, way, 672, 104)});
    }
    map.PutAll(KelpStalk, Ring(Centre, 400, 8, 18));
    map.PutAll(Cell, Ring(Centre, 310, 4, 20));
    map.PutAll(Shells, Ring(Centre, 200, 4, 45));
    map.PutAll(LargeHealth, Ring(Centre, 640, 4, 30));

    map.Monsters(Brinekin, South, {{-200, 60}, {200, 60}, {-430, 430}, {430, 430}});
    map.Monsters(Drifter, South, {{-140, 620}});
    map.Monsters(Diver, South, {{-610, -120}, {610, -120}});
    map.HardMonsters(Drifter, South, {{140, 620}});
    // The script brings two snappers here when the first lever is thrown.
    map.Spots(RimSpots, {{-430, -430}, {430, -430}});
}

void BuildVault(Site& map) {
    const Point key{0, 1120};
    // Using the door only prints a message. It opens through its tag, when the script has counted
    // both levers.
    map.Around(map.Doorway({0, 704}, North, {.face = "DOORBRAS", .lights = "LITEBLUE", .tag = VaultDoor}))
        .Use(StartScript, {TellOfVault})
        .Repeat();
    map.Room(BevelledBox(-224, 768, 224, 1248, 96), Rotunda.Floor(0, "CHEQUERS").Walls("BASALTB").Ceiling(Storey + 64));
    map.Floor(Octagon(key, 80), 16, "BRASSPL", "TRIM");
    // This height must equal the room's ceiling of 192; the sky then lies at 224.
    map.Skylight(Octagon(key, 56), Storey + 64);
    map.Panel({0, 1248}, North, "STARMAP", {.width = 128, .sill = 32, .glow = 64});
    map.Lamps(TallBlueTorch, {{-128, 1160}, {128, 1160}});
    map.Put(BlueSkull, key);
    map.Monsters(Colossus, South, {{0, 920}});
    map.Put(BlueArmor, {-170, 1000});
    map.Put(RocketBox, {170, 1000});
    map.PutAll(LargeHealth, {{-170, 900}, {170, 900}});
}

void BuildGrotto(Site& map) {
    const RoomStyle cave = Rotunda.Floor(0, "SAND").Ceiling(176, "BEDROCK").Walls("ROCKGLOW").Light(160).Tag(Grotto);
    map.Doorway({-704, 0}, West, {.lights = "LITESEA"});
    map.Room(Ragged({{-860, -150}, {-1060, -290}, {-1340, -220}, {-1480, 60}, {-1400, 260}, {-1120, 240}, {-860, 140}}),
             cave);
    // Overlaps the cave by 40 units and is laid after it, so it cuts through the ragged edge and
    // leaves no gap before the door.
    map.Room(Box(-900, -96, -768, 96), cave.Floor(0, "FLAGSW").Ceiling(144).Walls("BASALTW"));
    map.Room(Ragged({{-1180, 200}, {-1460, 90}, {-1820, 200}, {-2000, 520}, {-1860, 860}, {-1340, 880}, {-1080, 600}}),
             cave.Floor(-16, "REEF", "ROCK").Ceiling(288).Walls("CORAL").Light(176));
    // The floor falls from -16 to -32 here and rises to -12 on the islet, a step of 20 that can
    // still be walked.
    map.Room(Ragged(Octagon({-1560, 500}, 220), 16), cave.Floor(-32, "BRINE").Ceiling(384).Walls("ROCK").Light(192));
    map.Room(RegularPolygon({-1560, 500}, 64, 7),
             cave.Floor(-12, "SAND", "ROCK").Ceiling(432, SkyFlat).Walls("ROCK").Light(224));
    map.Put(PlasmaGun, {-1560, 500});
    // Floor takes an absolute height, so a foot at 8 rises 8 units from the cave but 24 from the
    // reef at -16, just low enough to climb.
    for (const Point at : {Point{-1150, -40}, {-1280, 560}, {-1830, 420}}) {
        map.Floor(RegularPolygon(at, 60, 7), 8, "BEDROCK", "ROCK");
        map.Pillar(RegularPolygon(at, 36, 5), "ROCKGLOW");
    }
    map.Lamps(TubeWorms, {{-960, -150}, {-1330, -150}, {-1000, 140}, {-1160, 560}, {-1900, 560}}, 104);
    map.Lamps(CoralTree, {{-1760, 260}, {-1350, 780}, {-1800, 760}}, 120);
    map.PutAll(Stalactite, {{-1040, 40}, {-1260, 120}, {-1230, -170}, {-1400, 320}});
    map.PutAll(KelpStalk, {{-1660, 400}, {-1450, 600}, {-1680, 600}});
    map.PutAll(GlowMote, Ring({-1560, 500}, 110, 5));
    map.Sound(Ambience::Drips, {{-1150, 60}, {-1560, 600}});

    const RoomStyle shrine = Rotunda.Floor(0, "MOSAIC", "TRIM").Ceiling(176).Walls("BASALTW");
    // The box starts at 816, inside the reef, and so opens into it. Its style comes from Rotunda
    // and lacks the Grotto tag, so the cave's tint and fog stop here.
    map.Room(Box(-1696, 816, -1440, 1056), shrine);
    // There is no Repeat, so each lever counts once. StartScriptAlways lets the second count even
    // while the first one's run is unfinished.
    map.Switch({-1568, 1056}, North, "SW1STONE").Use(StartScriptAlways, {ThrowLever});
    map.Lamps(TallGreenTorch, {{-1628, 1036}, {-1508, 1036}}, 64);
    // Has the texture, width and depth of the secret door in the opposite wall.
    map.Panel({-1440, 984}, East, "BASALTL");
    map.Put(HealthSphere, map.Cache({-1696, 984}, West, "BASALTL"));

    map.Monsters(Snapper, East, {{-1280, -100}, {-1320, 100}, {-1420, 400}});
    map.Monsters(Brinekin, East, {{-1700, 320}, {-1880, 640}, {-1420, 740}, {-1568, 920}});
    map.Monsters(Hive, South, {{-1680, 720}});
    map.HardMonsters(PaleSnapper, East, {{-1600, 240}, {-1220, 420}});
    map.Put(DeadDiver, {-1020, -60});
    map.Put(ShellBox, {-1060, -200});
    map.Put(CellPack, {-1568, 860});
    map.PutAll(LargeHealth, {{-1400, 40}, {-1900, 480}});
}

void BuildClockGallery(Site& map) {
    constexpr int Top = 96;
    map.Doorway({704, 0}, East);
    map.Room(Box(768, -192, 1600, 192), Clockwork);
    map.Floor(Box(768, -64, 1600, 64), 0, "CHEQUERS");
    map.Panels(Row({896, -192}, {192, 0}, 4), South, "GEARS1", {.width = 128, .sill = 32, .glow = 48});
    // There are three here, not four: the next would fall at 1472, where the stairs leave the room
    // between 1408 and 1536.
    map.Panels(Row({896, 192}, {192, 0}, 3), North, "GEARS1", {.width = 128, .sill = 32, .glow = 48});
    for (const int x : {992, 1184, 1376}) {
        map.Roof(Box(x - 16, -192, x + 16, 192), 176, "DECK", "PLANKS");
        for (const int y : {-176, 176}) map.Pillar(Square({x, y}, 16), "GIRDER");
    }
    map.Lamps(LooseLantern, Row({896, 0}, {192, 0}, 4), 88);
    map.Panels({{1600, -112}, {1600, 112}}, East, "GAUGES");
    const Point cache = map.Cache({1600, 0}, East, "GAUGES");
    map.Put(Invulnerability, cache);
    map.PutAll(GearStack, {{1090, -140}, {1290, 140}});
    map.Sound(Ambience::Clockwork, {{1000, 0}, {1472, 640}});

    // Six steps of 16 climb from 16 to 96, which is `Top`, so the last is level with the room
    // above. A change to one needs the other.
    map.Stairs(Box(1408, 192, 1536, 384), North, 6, 16, Clockwork.Floor(16, "DECK", "TRIM").Ceiling(224));
    const Point drum{1472, 672};
    map.Room(BevelledBox(1120, 384, 1824, 992, 128),
             Clockwork.Floor(Top, "HEXES").Ceiling(320, "COFFER").Walls("BRICK"));
    map.Floor(Octagon(drum, 112), Top + 16, "BRASSPL", "TRIM");
    map.Roof(Octagon(drum, 112), Top + 16 + Storey, "BRASSPL", "BRASS");
    map.Glow(drum, 176);
    map.Pillar(Square(drum, 64), "GEARS1");
    map.Switch({1472, 992}, North, "SW1IRON").Use(StartScriptAlways, {ThrowLever});
    map.Panels({{1344, 992}, {1600, 992}}, North, "PIPES", {.width = 128, .height = 192});
    map.Panels({{1120, 608}, {1120, 768}}, West, "BRICKL", {.glow = 64});
    map.Panels({{1824, 608}, {1824, 768}}, East, "BRICKL", {.glow = 64});
    map.Lamps(Dynamo, {{1230, 880}, {1714, 880}});
    map.PutAll(Pulley, {{1280, 520}, {1660, 520}});

    map.Monsters(Warden, West, {{1180, -100}, {1280, 80}, {1520, -120}});
    map.Monsters(Skitter, West, {{1500, 20}});
    map.Monsters(Mender, South, {{1472, 900}});
    map.Monsters(Sentry, South, {{1250, 620}, {1700, 620}, {1330, 820}});
    map.PutAll(DeadSentry, {{1300, 740}, {1640, 760}});
    map.HardMonsters(Strider, South, {{1620, 840}});
    map.PutAll(RocketAmmo, {{820, -150}, {820, 150}, {1560, 150}});
    map.PutAll(BulletBox, {{1170, 540}, {1770, 540}});
    map.PutAll(LargeHealth, {{1560, -160}, {1770, 700}});
}

ByteVector LevelScripts() {
    // A map variable outlives a single run of the script, so the second lever finds the count that
    // the first one left.
    constexpr int LeversThrown = 0;  // a map variable
    constexpr int ForEver = 255;
    ScriptAssembler code;
    code.OpenScript(SetScene).Special(SectorTint, {Grotto, 225, 255, 250}).Special(SectorFade, {Grotto, 2, 28, 30});
    code.Special(SectorTint, {Lamplit, 255, 230, 190});
    // Adds to SetScene, which is still open, and the End here closes it.
    TintUnderwater(code, Underwater).End();

    AddSupplyScript(code);
    code.Script(TellOfVault).Print("The vault opens when the orrery turns.").End();

    // The first lever makes the count 1, so the script goes on to the message and the snappers and
    // ends there. The second makes it 2 and jumps to "both".
    code.Script(ThrowLever).Op(PCODE_IncMapVar, {LeversThrown}).Op(PCODE_PushMapVar, {LeversThrown});
    code.Call(PCODE_Equal, {2}).IfGoto("both").PrintToAll("One brake is off. One remains.");
    code.Special(SpawnInFog, {RimSpots, Snapper, ToNorth}).End();

    code.Here("both").Delay(20).Special(SwitchCamera, {OrreryCamera}).Special(Earthquake, {2, 70, 0, 32, OrrerySpot});
    code.Special(SectorTint, {Sunlit, 255, 240, 210}).Special(FadeLight, {Sunlit, 240, 70});
    code.Special(PolyTurnLeft, {Sun, 4, ForEver});
    for (int moon = 0; moon < Moons; ++moon) code.Special(PolyTurnRight, {FirstMoon + moon, 6 + 3 * moon, ForEver});
    // After 105 tics, which is three seconds, SwitchCamera without an argument gives the view back
    // to the players.
    code.PrintToAll("The orrery turns, and the tide with it.").Delay(105).Special(SwitchCamera);
    // The causeway's script belongs to another level, so it waits until that level is entered.
    code.Special(OpenDoor, {VaultDoor, Steady}).Special(StartScript, {RaiseCausewayScript, TideCourtLevel}).End();
    return code.Assemble();
}

}  // namespace

MapBuilder SunkenOrrery() {
    Site map;
    // The order matters: BuildRotunda must come before the vault, the grotto and the gallery,
    // whose doors take their floor height from its walk.
    for (const auto build : {BuildLanding, BuildRotunda, BuildVault, BuildGrotto, BuildClockGallery}) build(map);
    map.Scripts(LevelScripts());
    map.DeathmatchStarts({{0, -620}, {0, 620}, {-620, 0}, {620, 0}, {-1000, 20}, {-1568, 780}, {1100, 0}, {1300, 480}},
                         Centre);
    map.DeathmatchWeapon(RocketLauncher, {0, 190});
    // Only the MapBuilder part of the site is returned; `classic` is lost, but it matters only
    // while pieces are being laid.
    return map;
}

}  // namespace content
