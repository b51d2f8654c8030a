// MAP03, the hub. The lever in the observatory opens the well house, whose plate leads to the orrery. Once that turns
// again, a causeway rises from the basin, and the orrery's key opens the Tide Gate at its end.
#include "content/maps/maps.h"
#include "content/maps/site.h"
#include "content/maps/tide_hub.h"

namespace content {
namespace {

using enum ActorType;
using enum Heading;
using enum LineSpecial;

// These numbers join the geometry to the scripts, since BuildBasin and the others tag sectors with
// them and LevelScripts addresses the same tags. FirstStone has to stay last: the stones take
// FirstStone + 0 to FirstStone + 4, which is 6 to 10, so a tag added after it would share a number
// with the second stone.
enum Tag { Basin = 1, Underwater, WellDoor, Lamplit, Well, FirstStone };
enum ThingId { WellCamera = 1, FlockSpots, StriderSpot, BrinekinSpots, PorchSpot };
// Number 1 belongs to RaiseCausewayScript, which the orrery starts by that number, so the court's
// own scripts count from 2.
enum Script { OpenWell = RaiseCausewayScript + 1, TellOfWell, TellOfWater, OpenTideGate, SetScene };
enum Poly { LibraryDoor = 1, WestLeaf, EastLeaf };

constexpr int Sky = 640, Surface = -16, Seabed = -96, Porch = 64;
// The causeway's length hangs on this count. Five stones of 192 run from the basin's south edge at
// -256 to 704, where the porch begins; BuildBasin lays them and LevelScripts raises them, so both
// must use the same number.
constexpr int Stones = 5;

const RoomStyle Court{.ceiling = Sky, .light = 160, .floorFlat = "SANDSLAB", .ceilingFlat = SkyFlat, .wall = "SANDBLK"};
// The tag lets SetScene tint the indoor rooms together. A style holds one tag, so a room given
// another, as the well is, leaves this group and needs a tint of its own.
const RoomStyle Indoors = Court.Ceiling(192, "COFFERS").Light(176).Tag(Lamplit);

void BuildVestibule(Site& map) {
    map.Room(Box(-160, -1280, 160, -896), Indoors.Floor(32, "CHEQUERS").Ceiling(208));
    map.Arch({0, -896}, North, 192, 128, Indoors.Floor(32, "MOSAIC", "TRIM").Ceiling(240));
    map.Panels({{-160, -1152}, {-160, -1024}}, West, "SANDARCH");
    map.Panels({{160, -1152}, {160, -1024}}, East, "SANDARCH");
    map.Panel({0, -1280}, South, "DOOREXIT");
    map.Lamps(Candelabra, {{-128, -928}, {128, -928}});
    map.Starts({0, -1000}, North);
    map.Put(Shotgun, {0, -900});
    map.Put(Chaingun, {0, -820});
    map.Put(GreenArmor, {0, -736});
    map.PutAll(Shells, {{-120, -1090}, {120, -1090}});
}

void BuildBasin(Site& map) {
    // The ceiling stays at the court's Sky because DeepWater needs every room tagged Basin to have
    // the ceiling height it is given. A water room with a lower ceiling needs a different tag and
    // its own WaterZone.
    const RoomStyle water = Court.Floor(Seabed, "WATER1", "BASALTW").Light(176).Tag(Basin);
    map.Floor(Box(-480, -288, 480, 896), 0, "MOSAIC", "BASALTW");
    map.Room(Box(-448, -256, 448, 896), water);
    // Nobody can swim up a bank, so ledges lead out all round.
    for (int ledge = 2; ledge >= 0; --ledge) {
        // The ledges go from the widest and deepest to the narrowest, as a later room is laid over
        // an earlier one. They are 96, 64 and 32 wide with floors at -72, -48 and -24, so each
        // rise from the seabed to the rim is 24, the most a player can step up. Laid in the other
        // order, the widest would cover the rest.
        const int width = 32 + 32 * ledge;
        const int step = map.Room(Box(-448, -256, 448, width - 256), water.Floor(-24 - 24 * ledge));
        // The side arms join the sector of the south ledge, so one ledge keeps one height and tag
        // on three sides. They stop at 768, short of the gate's front.
        for (const int side : {-1, 1}) map.Extend(step, Box(side * 448, -256, side * (448 - width), 768));
    }
    for (const int side : {-1, 1}) {
        Site::Railing(map.Line({side * 448, -256}, {side * 448, 888}));
        // These lines lie where the first ledge, 32 wide, drops to the second, between the
        // causeway and the side arms. The hint thus comes as a player wades in from the south.
        map.Line({side * 96, -224}, {side * 416, -224}).Walk(StartScript, {TellOfWater});
    }
    DeepWater(map, {-2400, -1200}, Basin, Surface, Sky, Underwater);
    // The causeway lies awash until its script raises it.
    for (int stone = 0; stone < Stones; ++stone) {
        const int y = -256 + 192 * stone;
        // A stone is a solid floor at the height of the water's surface with the water's flat on
        // it. It has its own tag instead of Basin, so that the script can move it alone and
        // DeepWater does not flood it. It must come after the ledges, because the first stone cuts
        // through the southern ones.
        map.Room(Box(-96, y, 96, y + 192),
                 Court.Floor(Surface, "WATER1", "BASALTW").Light(176).Tag(FirstStone + stone).Whole());
    }
    // Walls that stand in deep water reach the sky, so the gate's front has a plinth, except at its two pylons.
    for (const auto& [west, east] : {std::pair{-448, -376}, {-304, 304}, {376, 448}}) {
        // The gaps between these three pieces run from 304 to 376 on either side. The eastern one
        // is the diver's way into the secret room behind the front.
        map.Room(Box(west, 888, east, 896), Court.Floor(0, "SANDSLAB", "BASALTW").Light(176));
    }
    map.Room(Box(-224, 704, 224, 896), Court.Floor(Porch, "MOSAIC", "SANDBLK"));
    map.PutAll(KelpStalk, {{-300, 100}, {-320, 420}, {-200, 560}, {260, 240}, {230, 520}, {180, 40}});
    map.PutAll(TubeWorms, {{270, 860}, {410, 860}});
    map.PutAll(HealthBonus, Row({320, 400}, {0, 112}, 4));

    // For a diver.
    const RoomStyle drowned = Court.Floor(Seabed, "REEF").Ceiling(Surface - 8, "REEF").Walls("CORAL").Tag(Underwater);
    // The ceiling is 8 below the surface, so the room is wholly under water. It cannot share the
    // Basin tag, whose rooms reach the sky; it takes Underwater for the tint, and the WaterZone
    // inside makes it swimmable.
    map.Room(Box(304, 896, 376, 1040), drowned.Special(SECTOR_Secret).Whole());
    map.Put(WaterZone, {340, 960});
    map.Put(MegaSphere, {340, 1000});
}

void BuildCourt(Site& map) {
    const Outline court = BevelledBox(-896, -768, 896, 896, 192);
    map.Room(court, Court);
    map.Floor(Box(-128, -768, 128, -704), 16, "SANDSLAB", "TRIM");
    map.Floor(Octagon({0, -496}, 112), 0, "MOSAIC");
    // The basin is cut into the court's floor, so this must follow the court's own room.
    BuildBasin(map);

    for (const int side : {-1, 1}) {
        // A colonnade that has lost its roof.
        for (int i = 0; i < 5; ++i) {
            const Point at{side * 544, -192 + 240 * i};
            // On the west side (side = -1) this picks i = 2, and on the east i = 0 and i = 3. For
            // i = 0 in the west the remainder is -1, which does not match. Broken columns are 72
            // high and carry no brazier.
            const bool broken = (i + side) % 3 == 1;
            map.Floor(Square(at, 32), 24, "SANDSLAB", "BASALTW");
            map.Floor(Octagon(at, 24), broken ? 72 : 200, "SANDSLAB", "SANDBLK");
            if (!broken) map.Lamps(Brazier, {at}, 112);
        }
        for (const Point bed : {Point{side * 384, -512}, {side * 760, 560}}) {
            map.Floor(Octagon(bed, 72), 16, "MOSS", "BASALTW");
            map.Lamps(CoralTree, {bed}, 120);
        }
        map.Lamps(TallBlueTorch, {{side * 184, 740}, {side * 136, -312}});
        map.Lamps(TallArcLamp, {{side * 856, -48}, {side * 856, 176}});
    }

    map.Eaves(court, 256);
    map.Gable({0, -768}, South, 512, 288, "SANDBLK");
    map.Battlements({0, 896}, North, 896, 320, "SANDBLK");
    map.Gable({0, 896}, North, 544, 384, "SANDBLK");
    for (const int side : {-1, 1}) {
        const Heading wall = side < 0 ? West : East;
        map.Gable({side * 896, 64}, wall, 512, 256, "SANDBLK");
        map.Panels({{side * 896, -448}, {side * 896, -288}, {side * 896, 416}}, wall, "SANDARCH",
                   {.sill = 32, .glow = 32});
        map.Panels({{side * 352, -768}, {side * 544, -768}}, South, "SANDARCH", {.sill = 32, .glow = 32});
        map.Panel({side * 176, 896}, North, "GLASS", {.width = 48, .sill = 96, .height = 256, .glow = 95});
        map.Panel({side * 264, 896}, North, "FALL1", {.width = 48, .height = 256, .glow = 32});
        map.Panel({side * 412, 896}, North, "FALL1", {.width = 48, .height = 256, .glow = 32});
        map.Tower({side * 620, 830}, 56, 480, "SANDBLK");
    }
    map.Sound(Ambience::Waterfall, {{-330, 860}, {330, 860}});
    map.Sound(Ambience::Wind, {{0, 0}});
    map.Sound(Ambience::DeepCall, {{0, 64}});

    map.Monsters(Brinekin, South, {{-640, -100}, {640, -60}, {-700, 380}, {660, 400}, {-140, 790}, {140, 790}});
    map.Monsters(Diver, South, {{-260, -380}, {280, -400}, {720, -420}});
    map.Monsters(Drifter, South, {{-700, 700}});
    map.HardMonsters(Strider, South, {{720, 700}});
    map.Put(ShellBox, {-780, -560});
    map.PutAll(BulletBox, {{780, -560}, {-840, 300}});
    map.PutAll(LargeHealth, {{-480, -720}, {840, 300}});
    map.PutAll(RocketAmmo, {{-510, 860}, {510, 860}});
    map.PutAll(BrokenPillar, {{-640, -600}, {600, -640}});
    map.PutAll(Barnacles, {{-500, 160}, {500, 400}, {200, -330}});
    // Nothing stands at these four sets of spots when the level starts. OpenWell fills the first
    // and the causeway's script the other three, finding them by their ids.
    map.Spots(FlockSpots, {{-700, -400}, {700, -300}});
    map.Spots(StriderSpot, {{-680, 100}});
    map.Spots(BrinekinSpots, {{200, -600}, {300, -360}, {-320, -380}});
    map.Spots(PorchSpot, {{0, 800}});
}

void BuildLibrary(Site& map) {
    const RoomStyle library = Indoors.Floor(0, "DECK").Ceiling(256, "RAFTERS").Walls("BOOKS").Light(168);
    const RoomStyle frame = Indoors.Ceiling(Storey).Light(176).Whole();
    map.Room(Box(-916, 0, -896, 128), frame);
    // This middle strip is twice as long as the doorway, because its northern half is the slot the
    // door slides into. The door covers y 0 to 128 and moves 120, to 120 to 248, which stays
    // inside the slot's end at 256. The strip is 24 wide for a door 16 thick, leaving 4 on either
    // side. A longer door or travel needs a longer slot.
    map.Room(Box(-940, 0, -916, 256), frame.Floor(0, "BRASSPL").Walls("STEP"));
    map.Room(Box(-960, 0, -940, 128), frame);
    constexpr int Travel = 120, Wait = 150;
    map.Polyobject(LibraryDoor, {{-936, 128}, {-920, 128}, {-920, 0}, {-936, 0}}, {-928, 64}, {.wall = "DOORBRAS"})
        .Use(PolySlideDoor, {LibraryDoor, Fast, ToNorth, Travel, Wait})
        .Repeat();

    map.Room(Box(-1728, -320, -960, 448), library);
    map.Floor(Box(-1600, 0, -960, 128), 0, "MOSAIC");
    for (const int x : {-1152, -1536}) {
        for (const int y : {-192, 192})
            map.Room(Box(x - 32, y, x + 32, y + 128), library.Floor(Storey, "DECK", "BOOKS"));
    }
    map.Floor(Box(-1392, -192, -1296, -128), 32, "DECK", "PLANKS");
    map.PutAll(Candle, {{-1370, -160}, {-1316, -150}});
    map.Roof(Box(-1664, -64, -1024, 192), 320, "COFFERS", "BRASS");
    map.Lamps(LooseLantern, {{-1088, 64}, {-1344, 64}, {-1344, -200}, {-1344, 320}, {-1640, -230}, {-1640, 360}}, 120);
    map.Panel({-1728, 64}, West, "STARMAP", {.width = 128, .sill = 48, .glow = 80});
    map.Panels({{-1248, -320}, {-1440, -320}}, South, "GLASS", {.sill = 64, .height = 160, .glow = 112});
    const Point cache = map.Cache({-1344, -320}, South, "BOOKS");
    map.Put(ComputerMap, cache);
    map.Put(RocketBox, cache + Point{0, -32});
    map.Floor(Octagon({-1640, 64}, 48), 16, "BRASSPL", "TRIM");
    map.Put(RocketLauncher, {-1640, 64});
    map.Glow({-1640, 64});

    map.Monsters(Diver, East, {{-1250, -240}, {-1260, 330}, {-1440, 64}, {-1640, -200}});
    map.Monsters(Gunner, East, {{-1640, 300}});
    map.Monsters(Wisp, East, {{-1440, -80}, {-1440, 240}, {-1620, -80}});
    map.HardMonsters(FadingSnapper, East, {{-1300, 64}});
    map.PutAll(Shells, {{-1000, -280}, {-1000, 400}});
    map.PutAll(LargeHealth, {{-1690, -280}, {-1690, 410}, {-1440, 416}, {-1248, 416}});
}

void BuildObservatory(Site& map) {
    constexpr int Top = 128;
    const Point centre{-1344, 928};
    // Eight steps of 16 starting at 16 end at 128, which is Top, and the flight ends at y 640,
    // where the octagon's south wall stands. Changing the height, the centre or the radius means
    // changing the stairs too.
    map.Stairs(Box(-1408, 448, -1280, 640), North, 8, 16, Indoors.Floor(16, "SANDSLAB", "TRIM").Ceiling(240));
    map.Room(Octagon(centre, 288), Indoors.Floor(Top, "CHEQUERS").Ceiling(304, "PATINAPL").Walls("PATINA"));
    map.Floor(Octagon(centre, 96), Top + 16, "MOSAIC", "TRIM");
    // The rings shrink to 240, 192 and 144 while the roof climbs to 336, 368 and 400. The last
    // height is the one the skylight is given.
    for (int ring = 1; ring <= 3; ++ring)
        map.Roof(Octagon(centre, 288 - 48 * ring), 304 + 32 * ring, "PATINAPL", "TRIM");
    map.Skylight(Octagon(centre, 112), 400);
    map.Put(Telescope, centre);
    for (const Heading side : {West, East}) {
        map.Panel(Ahead(centre, side, 288), side, "STARMAP", {.width = 128, .sill = 24, .glow = 64});
    }
    // The switch is left without Repeat, since OpenWell keeps no record of having run and would
    // bring another flock each time.
    map.Switch(Ahead(centre, North, 288), North, "SW1SAND").Use(StartScript, {OpenWell});
    map.Lamps(FloatingLens, Ring(centre, 240, 4, 45));
    map.Monsters(Strider, South, {centre + Point{0, 180}});
    map.HardMonsters(Diver, South, {centre + Point{-190, 40}, centre + Point{190, 40}});
    map.Put(GreenArmor, centre + Point{-240, 0});
    map.Put(RocketBox, centre + Point{240, 0});
}

void BuildWellHouse(Site& map) {
    constexpr int Sides = 16, DoorCorner = 9, Steps = 12, Reach = 384, PitReach = 208, Bottom = -16 * Steps;
    const Point centre{1376, 32};
    // Using the door merely prints the hint, as often as it is tried. It opens by its tag, from
    // OpenWell or from the causeway's script.
    map.Around(map.Doorway({896, 64}, East, {.face = "DOORBRAS", .lights = "LITESEA", .tag = WellDoor}))
        .Use(StartScript, {TellOfWell})
        .Repeat();
    map.Put(Camera, {620, 40}, East).Id(WellCamera).Height(72);

    const RoomStyle well =
        Indoors.Floor(0, "FLAGSW", "BASALTW").Ceiling(224, "COFFER").Walls("BASALTW").Light(192).Tag(Well);
    const Outline outer = RegularPolygon(centre, Reach, Sides);
    const Outline inner = RegularPolygon(centre, PitReach, Sides);
    // The whole well is sunk to Bottom first and the stairs are laid over its edge, so whatever
    // the loop does not cover stays at the pit's level.
    map.Room(outer, well.Floor(Bottom));
    // The corners run clockwise from the east, so the stairs wind down from the door by the north side.
    for (int step = -1; step < Steps; ++step) {
        // Corners wrap at 16, so the thirteen pieces run from corner 8 round to corner 4, and the
        // three sides from 5 to 7 stay at the bottom.
        const int corner = (DoorCorner + step) % Sides;
        const int next = (corner + 1) % Sides;
        // Step -1 would stand at 16, so std::min holds it at 0 and it forms a level landing with
        // step 0 at the door. Step 1 is at -16 and step 11 at -176, which leaves a last drop of 16
        // to Bottom at -192.
        map.Room({outer[corner], outer[next], inner[next], inner[corner]}, well.Floor(std::min(0, -16 * step)));
    }
    map.Room(Box(960, 0, 1040, 128), well);
    map.Floor(Octagon(centre, 144), Bottom, "MOSAIC");
    map.Roof(inner, 288, "COFFER", "TRIM");
    map.Skylight(Octagon(centre, 96), 288);
    for (const Heading side : {North, East, South})
        map.Panel(Ahead(centre, side, Reach), side, "BASALTL", {.glow = 96});
    map.Around(map.Pad(centre, Well)).Walk(ExitToMap, {OrreryLevel, 0}).Repeat();
    map.PutAll(GlowMote, Ring(centre, 44, 4, 45));
    map.PutAll(KelpCurtain, Ring(centre, 240, 5, 20));
    map.PutAll(TallGreenTorch, Ring(centre, 356, 4, 56));
    map.Sound(Ambience::Drips, {centre});
    for (int player = 0; player < 8; ++player) {
        // Eight starts 45 degrees apart ring the pad, from 270 through 315 and 0 to 225. The same
        // angle gives the place and the facing, so players arrive with their backs to the pad that
        // would send them away again. The FromOrrery argument marks them as the second entrance.
        const int degrees = (270 + 45 * player) % 360;
        map.PlayerStart(player + 1, PointAt(centre, degrees, 112), degrees).Args({FromOrrery});
    }

    map.Monsters(Brinekin, West, {PointAt(centre, 90, 300), PointAt(centre, 0, 300), PointAt(centre, 315, 300)});
    map.Monsters(Snapper, West, {centre + Point{120, 100}});
    map.Put(LargeHealth, centre + Point{-150, 90});
    map.PutAll(ShellBox, {centre + Point{-160, -60}, centre + Point{160, -60}});
    map.Put(RocketBox, centre + Point{0, 168});
    map.Put(SuperShotgun, centre + Point{0, -168});  // for whoever is reborn here
}

void BuildTideGate(Site& map) {
    const RoomStyle gate = Indoors.Floor(Porch, "BRASSPL").Ceiling(Porch + Storey).Light(224).Whole();
    map.Room(Box(-128, 896, 128, 912), gate.Walls("LITEBLUE"));
    // The gateway is split down the middle so that each leaf has a room to itself. A leaf is 128
    // long and hinged at y 936, so a quarter turn inwards reaches 1064, just short of the room's
    // end at 1072.
    map.Room(Box(-128, 912, 0, 1072), gate);
    map.Room(Box(0, 912, 128, 1072), gate);
    const auto leaf = [&](Poly number, int west, Point hinge, int mirror) {
        const Outline outline{{west, 920}, {west, 936}, {west + 128, 936}, {west + 128, 920}};
        // For the east leaf the corners are rotated by two. That keeps them clockwise and makes
        // the first edge the one at the hinge, as it already is for the west leaf.
        const Outline fromHinge = hinge.x == west ? outline : Outline{outline[2], outline[3], outline[0], outline[1]};
        // Either leaf can be used, and Repeat lets a player who was refused for want of the key
        // come back with it. OpenTideGate must therefore cope with being started again.
        map.Polyobject(number, fromHinge, hinge, {.mirror = mirror, .sequence = 1, .wall = "DOORBLUE"})
            .Use(StartLockedScript, {OpenTideGate, 0, 0, 0, LOCK_BlueSkull})
            .Repeat();
    };
    // Naming the east leaf as mirror makes it turn the opposite way along with this one, so the
    // script turns WestLeaf alone. The east leaf names none.
    leaf(WestLeaf, -128, {-128, 936}, EastLeaf);
    leaf(EastLeaf, 0, {128, 936}, 0);

    map.Room(BevelledBox(-224, 1072, 224, 1456, 64), Indoors.Floor(Porch, "CHEQUERS").Ceiling(Porch + 288));
    map.Panel({-224, 1264}, West, "FURNACE1", {.glow = 111});
    map.Panel({224, 1264}, East, "FURNACE1", {.glow = 111});
    map.Lamps(Brazier, {{-112, 1410}, {112, 1410}});
    map.ExitCabin({0, 1456}, North).Use(ExitToMap, {FoundryLevel, 0});
    map.Monsters(Boiler, South, {{0, 1330}});
    map.PutAll(LargeHealth, {{-170, 1160}, {170, 1160}});
}

ByteVector LevelScripts() {
    constexpr int GateOpened = 0;  // a map variable
    ScriptAssembler code;
    code.OpenScript(SetScene).Special(SectorTint, {Lamplit, 255, 230, 190}).Special(SectorTint, {Well, 190, 255, 235});
    // The helper appends to the script that is still open, so End has to come after it.
    TintUnderwater(code, Underwater).End();

    code.Script(TellOfWell).Print("The well house is worked\nfrom the observatory.").End();
    code.Script(TellOfWater).Print("Keep still to sink,\nthen walk on the bottom.").End();
    // The camera is switched before the door moves, so that the player in the observatory sees it
    // open. The view returns after 70 tics, two seconds, and the flock appears after that.
    code.Script(OpenWell).Delay(20).Special(SwitchCamera, {WellCamera}).Delay(15).Special(OpenDoor, {WellDoor, Steady});
    code.Print("The well house stands open.").Delay(70).Special(SwitchCamera);
    code.Special(SpawnInFog, {FlockSpots, Drifter, ToWest}).End();

    code.Script(RaiseCausewayScript).Delay(35).PrintToAll("The causeway has risen in the court.");
    code.Special(OpenDoor, {WellDoor, Steady});  // still shut in a game that began in the orrery
    for (int stone = 0; stone < Stones; ++stone) {
        code.Op(PCODE_ChangeFloorDirect, {FirstStone + stone, "FLAGSW"});
        // The stones start at -16 and rise by 16, 32, 48, 64 and 80, ending at 0, 16, 32, 48 and
        // 64. The flat causeway becomes a stair from the court's floor to the porch. A change to
        // Surface, Porch or Stones has to keep the last stone level with the porch.
        code.Special(FloorUpBy, {FirstStone + stone, Slow, 16 + 16 * stone});
    }
    code.Special(SpawnInFog, {StriderSpot, Strider, ToEast}).Special(SpawnInFog, {BrinekinSpots, Brinekin, ToEast});
    code.Special(SpawnInFog, {PorchSpot, Golem, ToSouth}).End();

    // The variable is 0 on the first use, so the script raises it and turns the leaves. Later uses
    // find 1 and jump to the end; without this, a second use would turn the open gate another
    // quarter.
    code.Script(OpenTideGate).Op(PCODE_PushMapVar, {GateOpened}).IfGoto("done").Op(PCODE_IncMapVar, {GateOpened});
    code.Special(PolyTurnLeft, {WestLeaf, Slow, QuarterTurn}).Here("done").End();
    return code.Assemble();
}

}  // namespace

MapBuilder TideCourt() {
    Site map;
    // BuildBasin is not in this list because BuildCourt calls it at the point where it must run.
    for (const auto build :
         {BuildCourt, BuildVestibule, BuildLibrary, BuildObservatory, BuildWellHouse, BuildTideGate}) {
        build(map);
    }
    map.Scripts(LevelScripts());
    // Five of these are in the court, two in the library and one in the observatory. None lies
    // behind the well house door or the Tide Gate, which are shut until a script opens them.
    map.DeathmatchStarts(
        {{0, -640}, {-700, -520}, {700, -520}, {-640, 620}, {640, 620}, {-1040, -120}, {-1440, 380}, {-1344, 720}},
        {0, 0});
    map.DeathmatchWeapon(SuperShotgun, {0, -496});
    // This spot is on the fourth stone, which spans 320 to 512. It can be reached before the
    // causeway rises, since the stones lie just 16 below the court's floor.
    map.DeathmatchWeapon(PlasmaGun, {0, 400});
    return map;
}

}  // namespace content
