// MAP01, which teaches the game. From the pier to the shut sea gate; through the warehouse and up its lift to the
// lever that opens the gate; across the fountain court, down to the cistern for the key, and into the pump house.
#include "content/maps/maps.h"
#include "content/maps/site.h"

namespace content {
namespace {

using enum ActorType;
using enum Heading;
using enum LineSpecial;

// Sector tags tie lines and scripts to the sectors they move: the gate is tagged in
// BuildWaterfront but opened from LevelScripts. They start at 1 because a door special given tag 0
// works the sector behind its own line, as the pump house door does.
enum Tag { SeaGate = 1, LoftLift, CisternShutters };
// Thing ids are counted apart from sector tags, so GateCamera and SeaGate can both be 1.
enum ThingId { GateCamera = 1, HarbourSpots };
// Lines pass these numbers to StartScript and LevelScripts assembles a body for each, so a new
// entry needs both ends.
enum Script { TellOfGate = 1, TellOfDoors, TellOfLift, OpenSeaGate };

// Heights that several rooms share. A walker can climb at most 24 units, so at -24 the water is as
// low as it can go with the quay at 0 still in reach. Loft is the floor of the loft and of the
// office and the top of the lift between them and the warehouse; Terrace carries the court's upper
// level into the pump house without a step.
constexpr int Sky = 768, Tide = -24, Loft = 128, Terrace = 64;

const RoomStyle Outdoors{
    .ceiling = Sky, .light = 192, .floorFlat = "COBBLES", .ceilingFlat = SkyFlat, .wall = "BASALT"};
const RoomStyle Sea = Outdoors.Floor(Tide, "WATER1").Light(208);
const RoomStyle Store{.ceiling = 272, .light = 160, .floorFlat = "BRICKS", .ceilingFlat = "RAFTERS", .wall = "BRICK"};
const RoomStyle Stone{.ceiling = 176, .light = 160, .floorFlat = "FLAGS", .ceilingFlat = "COFFER", .wall = "BASALT"};

void BuildHarbour(Site& map) {
    // Floor and ceiling both lie at Tide, so this room has no height. The sea is laid over its
    // middle, which leaves a closed rim 64 units wide; the two have to stay in this order.
    map.Room(Box(-3136, -3648, 3136, 64), Sea.Ceiling(Tide));  // the horizon
    map.Room(Box(-3072, -3584, 3072, 0), Sea);
    map.Room(Box(-640, 0, 640, 384), Outdoors.Floor(0, "COBBLES", "BASALTW"));
    map.Floor(Box(-640, 0, 640, 32), 0, "FLAGSW", "BASALTW");
    map.Floor(Box(-96, 32, 96, 384), 0, "SANDSLAB");

    // The shapes are written once for the east side, and mirrored negates x for the west. That
    // also reverses the order in which the corners run round, so the outlines reach Room and Crag
    // in both directions.
    for (const int side : {-1, 1}) {
        const auto mirrored = [&](Outline outline) {
            for (Point& corner : outline) corner.x *= side;
            return outline;
        };
        const Outline mole = mirrored({{720, -400},
                                       {832, -400},
                                       {832, -1080},
                                       {560, -1408},
                                       {224, -1408},
                                       {224, -1216},
                                       {520, -1216},
                                       {720, -1000}});
        map.Around(map.Room(mole, Outdoors.Floor(24, "FLAGSW", "BASALTW"))).Blocking();
        // The side is worked into the height so that the two crags differ: 112 to the east, 80 to
        // the west.
        map.Crag(mirrored({{1100, -380}, {1400, -340}, {1750, -120}, {1900, 64}, {1000, 64}}), 96 + 16 * side);
        // The straight edge at x 704, from y -128 to -336, holds the waterfall's facade at y -240
        // on the east side, and the facade's height of 208 repeats this one. Move them together.
        map.Crag(mirrored({{704, -128}, {704, -336}, {760, -440}, {940, -470}, {1160, -360}, {1100, 64}, {704, 64}}),
                 208);
        map.Crag(mirrored({{640, 384},
                           {640, 180},
                           {620, 120},
                           {640, 32},
                           {640, -16},
                           {656, -80},
                           {704, -128},
                           {860, -100},
                           {860, 384}}),
                 288);
        map.Lamps(TallArcLamp, {{side * 128, 56}, {side * 560, 56}}, 96);
        // Posts stand at 240, 352 and 464 on either side. The step carries the sign as well, or
        // the western row would run back towards the middle.
        map.PutAll(Bollard, Row({side * 240, 16}, {side * 112, 0}, 3));
    }
    // The moles end at x -224 and 224, so this rail closes the harbour mouth between them.
    Site::Railing(map.Line({-224, -1248}, {224, -1248}));
    map.Lighthouse({400, -1312}, "LITEYEL");
    map.Put(TallRedTorch, {-272, -1312});
    for (const Point stack : {Point{-1100, -2000}, {-1500, -1700}, {1500, -2300}}) {
        // The broad, low base comes first, since the tall top stands within it, 30 units off its
        // centre.
        map.Floor(Ragged(Octagon(stack, 170)), 72, "MOSS", "CLIFF");
        map.Floor(RegularPolygon(stack + Point{30, 0}, 70, 5), 260, "MOSS", "CLIFF");
    }

    // A sea cave behind a fall.
    const RoomStyle cave = Sea.Ceiling(72, "BEDROCK").Walls("ROCKGLOW").Light(144);
    map.Facade({704, -240}, East, 64, 208, "FALL1");
    map.Room(Box(704, -272, 752, -208), cave);
    map.Line({704, -208}, {704, -272}).Grate("FALL1");
    // A solid block is set down first and the sand chamber is then cut into it. The chamber stops
    // 16 units short on the north, south and east, which leaves it a shell of rock, and it meets
    // the cave on the west.
    map.Pillar(Box(752, -352, 976, -128));
    // The sand at -8 is 16 above the cave's water, low enough to step up on.
    map.Room(BevelledBox(752, -336, 960, -144, 48), cave.Floor(-8, "SAND").Special(SECTOR_Secret).Whole());
    map.Put(Chainsaw, {880, -240});
    map.Put(DeadSalvager, {840, -200});
    map.PutAll(TubeWorms, {{920, -290}, {900, -176}});
    map.Sound(Ambience::Waterfall, {{690, -240}});

    map.PutAll(KelpStalk, {{-560, -120}, {-600, -190}, {-420, -760}, {610, -620}, {560, -90}});
    map.PutAll(BasaltSpire, {{-520, -520}, {-560, -480}, {480, -880}});
    map.Sound(Ambience::Surf, {{-400, -700}, {400, -300}});
    map.Spots(HarbourSpots, {{-320, -128}, {256, -160}, {448, -96}});
}

void BuildPier(Site& map) {
    const RoomStyle deck = Outdoors.Floor(0, "DECK", "PLANKS");
    // Extend adds the wide pier head to the room just made for the walkway, so both belong to one
    // room with one style.
    map.Extend(map.Room(Box(-64, -576, 64, 0), deck), Box(-160, -832, 128, -576));
    for (const int x : {-72, 72}) {
        // Piles stand at y -64, -208, -352 and -496, centred 8 units outside the deck's edges at x
        // -64 and 64.
        for (const Point pile : Row({x, -64}, {0, -144}, 4)) map.Room(Octagon(pile, 8), deck.Floor(20));
    }
    map.Crate({-128, -704});
    map.Lamps(FloorLamp, {{104, -600}, {-136, -600}}, 64);

    // The salvager's boat.
    const Point boat{208, -400};
    // The hull is two outlines, the second drawn a little inside the first: a rim level with the
    // deck and a well 12 lower. The rim is 24 above the water, the most that a swimmer can climb,
    // so it must not be raised.
    map.Room(
        Moved({{0, 176}, {48, 112}, {64, 32}, {64, -96}, {44, -144}, {-44, -144}, {-64, -96}, {-64, 32}, {-48, 112}},
              boat),
        deck.Floor(0, "BRASSPL"));
    map.Room(
        Moved({{0, 160}, {41, 108}, {56, 32}, {56, -94}, {39, -136}, {-39, -136}, {-56, -94}, {-56, 32}, {-41, 108}},
              boat),
        deck.Floor(-12));
    map.Room(Square(boat + Point{0, -16}, 32), deck.Floor(52, "PATINAPL", "PATINA"));
    map.Room(Octagon(boat + Point{0, -16}, 12), deck.Floor(116, "RUSTY", "BRASS"));
    map.Put(Anchor, boat + Point{0, 110});
    map.Put(BulletBox, boat + Point{0, 56});

    map.Starts({0, -616}, North);
    map.PutAll(HealthBonus, Row({0, -400}, {0, 96}, 4));
    // The line spans the whole deck, so whoever walks the pier to the quay crosses it. Without
    // Repeat() the hint shows once.
    map.Line({-64, -32}, {64, -32}).Walk(StartScript, {TellOfDoors});
}

void BuildWaterfront(Site& map) {
    map.Gable({-416, 384}, North, 448, 208, "BRICK");
    map.Doorway({-416, 384}, North);
    map.Panels({{-528, 384}, {-304, 384}}, North, "GLASS", {.width = 32, .sill = 80, .height = 112, .glow = 80});

    map.Battlements({0, 384}, North, 384, 320, "BASALT");
    // Using the gate starts the hint and nothing else; the gate moves when the OpenSeaGate script
    // names its tag. Repeat() lets a player who tries it again read the hint again.
    map.Around(map.Doorway({0, 384}, North, {.face = "DOORBRAS", .lights = "LITESEA", .tag = SeaGate}))
        .Use(StartScript, {TellOfGate})
        .Repeat();
    map.Panels({{-104, 384}, {104, 384}}, North, "BANRED", {.sill = 128});
    for (const int x : {-184, 184}) map.Tower({x, 320}, 48, 464, "BASALT");
    map.Lamps(TallGreenTorch, {{-96, 352}, {96, 352}}, 64);
    // Looks north to the gate from 288 units away. The script finds it by its id, so it can be
    // moved freely as long as the gate stays in view.
    map.Put(Camera, {-40, 96}, North).Id(GateCamera).Height(64);

    // The customs house has an open arcade.
    const RoomStyle arcade = Stone.Floor(8, "SANDSLAB", "TRIM").Ceiling(144, "COFFERS").Walls("SANDBLK");
    map.Battlements({416, 384}, North, 448, 256, "SANDBLK");
    // Openings 96 wide at x 320, 448 and 576 leave piers of 32 between them. The arch takes y 384
    // to 416 and the slab the next 16, up to 432, where the arcade itself begins. A change to any
    // of these depths has to be passed on to the next.
    for (const Point at : Row({320, 384}, {128, 0}, 3)) {
        map.Arch(at, North, 96, 32, arcade.Ceiling(128).Light(160));
        map.Room(Slab(at, North, 96, 32, 48), arcade);
    }
    map.Room(Box(256, 432, 640, 608), arcade);
    map.Panels({{320, 608}, {448, 608}, {576, 608}}, North, "SANDARCH");
    map.Gable({448, 384}, North, 192, 288, "SANDBLK");
    map.Lamps(Candelabra, {{384, 580}, {512, 580}});
    map.Put(GreenArmor, {448, 540});
    map.PutAll(Clip, {{300, 520}, {600, 520}});

    map.Crate({-640, 192});
    map.Crate({-640, 256}, 128);
    map.Crate({384, 128});
    map.PutAll(Barrel, {{-556, 290}, {480, 170}});
    map.Put(Anchor, {-250, 90});
    map.Put(DeadSalvager, {-330, 300});
    map.Put(Clip, {-360, 270});
    map.PutAll(TidePool, {{200, 120}, {-470, 110}});
    // These two face north, with their backs to a player who comes up the pier.
    map.Monsters(Sentry, North, {{-280, 220}, {300, 240}});
    map.Monsters(Sentry, South, {{560, 480}});
    map.HardMonsters(Warden, South, {{330, 480}});
}

void BuildWarehouse(Site& map) {
    map.Room(Box(-832, 448, -256, 1024), Store);
    const int loft = map.Room(Box(-832, 1024, -256, 1216), Store.Floor(Loft, "DECK", "PLANKS"));
    // The rail stops at x -704 to leave the lift's 128 units open, and at -384 to leave a place to
    // drop to the floor below.
    Site::Railing(map.Line({-704, 1024}, {-384, 1024}));
    // The first pair is spelled out because the loop takes the list's element type from it; the
    // bare braces after it have none of their own.
    for (const auto& [corner, height] : {std::pair<Point, int>{{-640, 576}, 64},
                                         {{-640, 640}, 128},
                                         {{-576, 640}, 64},
                                         {{-320, 704}, 128},
                                         {{-320, 768}, 64},
                                         {{-384, 768}, 64},
                                         {{-832, 448}, 128},
                                         {{-768, 448}, 64},
                                         {{-576, 896}, 64}}) {
        map.Crate(corner, height);
    }
    for (const int y : {592, 816, 1040}) map.Roof(Box(-832, y, -256, y + 32), 248, "DECK", "PLANKS");
    // The skylights cover y 656 to 768 and 880 to 992, clear of the beams at 592, 816 and 1040,
    // which are 32 deep. Their height of 272 is the ceiling of Store.
    for (const int y : {672, 896}) map.Skylight(Box(-512, y - 16, -384, y + 96), 272);
    map.Lamps(LooseLantern, {{-736, 608}, {-416, 528}, {-736, 832}, {-640, 1140}}, 96);
    map.PutAll(HangingNet, {{-300, 610}, {-800, 720}});
    map.PutAll(LooseHook, {{-560, 830}, {-480, 606}});
    map.Panels({{-832, 608}, {-832, 768}}, West, "BRICKL", {.glow = 48});
    map.Panels({{-256, 544}, {-256, 928}}, East, "BRICKL", {.glow = 48});

    // The lift rests at loft height against the loft's front edge, so from below it has to be
    // called down first.
    const int lift = map.Lift(Box(-832, 896, -704, 1024), Store.Light(176), Loft, LoftLift);
    // Crossing from the loft to the lift sends it down as well. Repeat() matters here: without it
    // the lift would answer this line only once.
    map.Between(loft, lift).Walk(LiftDownWithLip, {LoftLift, Fast, LiftWait}).Repeat();
    // Set 96 units in front of the lift, so that the hint comes before the player reaches it.
    map.Line({-832, 800}, {-640, 800}).Walk(StartScript, {TellOfLift});

    map.Put(Shotgun, {-448, 704});
    map.PutAll(Shells, {{-448, 944}, {-780, 560}, {-300, 1170}});
    map.PutAll(SmallHealth, {{-300, 490}, {-790, 1180}});
    map.PutAll(Barrel, {{-480, 990}, {-690, 700}});
    map.Monsters(Sentry, South, {{-420, 930}, {-740, 740}, {-320, 900}, {-520, 1100}});
    map.HardMonsters(Sentry, South, {{-640, 1090}, {-640, 850}});
}

void BuildHarbourOffice(Site& map) {
    map.Doorway({-512, 1216}, North, {.face = "DOORSM", .width = 64});
    // The floor is at Loft, level with the loft on the other side of the door. The door is set at
    // y 1216 and the room starts at 1280, since a doorway fills the 64 units of wall between two
    // rooms.
    map.Room(Box(-704, 1280, -256, 1536), Store.Floor(Loft, "CHEQUERS").Ceiling(272, "COFFERS").Walls("PATINA"));
    map.Floor(Box(-640, 1376, -592, 1472), Loft + 32, "DECK", "PLANKS");
    map.CeilingLamps({{-480, 1440}});
    map.Window({-256, 1408}, East, 128, Loft + 24, Loft + 112);
    map.Panels({{-576, 1536}, {-384, 1536}}, North, "GAUGES");
    // There is no Repeat(), so the camera scene and the monsters it ends with come once.
    map.Switch({-480, 1536}, North, "SW1IRON").Use(StartScript, {OpenSeaGate});
    map.Panels({{-704, 1328}, {-704, 1488}}, West, "BOOKS");
    // The cache wears the same books as the panels 80 units to either side of it, which hides it
    // in the row. Cache returns the point inside, where the finds are laid.
    const Point cache = map.Cache({-704, 1408}, West, "BOOKS");
    map.Put(Backpack, cache);
    map.PutAll(ArmorBonus, Ring(cache, 40, 4, 45));

    map.Put(Candle, {-616, 1400});
    map.Put(Shells, {-616, 1448});
    map.Put(Telescope, {-296, 1496});
    map.Put(LargeHealth, {-300, 1310});
    map.Monsters(Warden, South, {{-420, 1470}});
}

void BuildFountainCourt(Site& map) {
    // Fills y 448 to 704, from the back of the sea gate to the edge of the court.
    map.Arch({0, 448}, North, 192, 256, Stone.Floor(0, "SANDSLAB").Ceiling(208));
    map.Lamps(LooseLantern, {{0, 576}});
    map.PutAll(SmallHealth, {{-64, 640}, {64, 640}});

    const Outline court = Box(-192, 704, 832, 1536);
    const RoomStyle yard = Outdoors.Light(176);
    map.Room(court, yard);
    map.Room(Box(-192, 1344, 832, 1536), yard.Floor(Terrace, "SANDSLAB", "SANDBLK"));
    // Three treads at 16, 32 and 48 lead to the terrace at 64. The rails below leave x 192 to 448
    // open for them.
    map.Stairs(Box(192, 1248, 448, 1344), North, 3, 16, yard.Floor(16, "SANDSLAB", "TRIM"));
    Site::Railing(map.Line({-192, 1344}, {192, 1344}));
    Site::Railing(map.Line({448, 1344}, {832, 1344}));

    const Point fountain{320, 992};
    // The octagons go from the largest to the smallest, because each lies within the one before
    // and would be lost under it in another order. The rim at 20 is low enough to step over into
    // the basin at 8.
    map.Floor(Octagon(fountain, 176), 0, "SANDSLAB");
    map.Floor(Octagon(fountain, 128), 20, "SANDSLAB", "SANDBLK");
    map.Floor(Octagon(fountain, 112), 8, "WATER1");
    map.Floor(Octagon(fountain, 40), 56, "WATER1", "FALL1");
    map.Floor(Octagon(fountain, 20), 80, "BRASSPL", "BRASS");
    map.Put(Armillary, fountain);
    map.Glow(fountain, 208);
    map.Sound(Ambience::Waterfall, {fountain});
    for (const Point bed : {Point{-96, 1232}, {720, 1232}, {720, 800}}) {
        map.Floor(Octagon(bed, 56), 16, "MOSS", "BASALTW");
        map.Put(CoralTree, bed);
    }

    map.Eaves(court, 288);
    map.Battlements({0, 704}, South, 384, 320, "BASALT");
    map.Gable({512, 704}, South, 448, 224, "SANDBLK");
    map.Panels(Row({384, 704}, {128, 0}, 3), South, "SANDARCH", {.sill = 32});
    map.Gable({-192, 992}, West, 448, 256, "BRICK");
    map.Panels(Row({-192, 896}, {0, 96}, 3), West, "GLASS", {.width = 32, .sill = 112, .height = 96, .glow = 80});
    map.Gable({832, 992}, East, 448, 288, "BASALT");
    map.Panels({{832, 848}, {832, 1136}}, East, "BANBLUE", {.sill = 96, .glow = 32});
    map.Panel({832, 1280}, East, "BASALTL", {.glow = 48});
    map.Gable({320, 1536}, North, 640, 320, "BRICK");
    map.Panels({{160, 1536}, {480, 1536}}, North, "PIPES", {.width = 128, .height = 224});
    for (const int x : {-40, 680}) map.Tower({x, 1480}, 40, 560, "BRICK");
    // Tag 0 means the door behind the line that is used, so this door needs no entry in Tag.
    map.Around(map.Doorway({320, 1536}, North, {.face = "DOORYEL", .lights = "LITEYEL"}))
        .Use(LockedDoor, {0, Steady, 0, LOCK_YellowSkull});
    map.Lamps(TallArcLamp, {{168, 1376}, {472, 1376}});
    map.Lamps(TallGreenTorch, {{800, 896}, {800, 1088}});

    map.Monsters(Sentry, South, {{80, 1400}, {580, 1400}, {560, 900}});
    map.Monsters(Brinekin, South, {{60, 1120}, {560, 1150}});
    map.Monsters(Warden, South, {{320, 1440}});
    map.HardMonsters(Snapper, West, {{700, 1000}});
    map.PutAll(Shells, {{-150, 760}, {780, 1400}});
    // A radius of 76 puts these in the basin, between the spout at 40 and the rim at 112.
    map.PutAll(ArmorBonus, Ring(fountain, 76, 4, 45));
    map.Put(BulletBox, {-150, 1400});
    map.Put(LargeHealth, {560, 750});
}

void BuildCistern(Site& map) {
    constexpr int Bottom = -96;
    const RoomStyle vault = Stone.Floor(Bottom, "FLAGSW").Ceiling(96).Walls("BASALTW").Light(144);
    map.Arch({832, 992}, East, 128, 64, Stone.Ceiling(144).Light(176));
    // Floor and ceiling sink together by 16 a step, from -16 and 128 to -96 and 48, so the
    // headroom stays at 144. The sixth tread ends at x 1088, where the vault begins, and is level
    // with its floor. The light falls from 168 to 148, close to the vault's 144.
    for (int step = 0; step < 6; ++step) {
        const RoomStyle tread = Stone.Floor(-16 - 16 * step, "FLAGSW", "STEP").Ceiling(128 - 16 * step);
        map.Room(Slab({896, 992}, East, 128, 32 * step, 32 * step + 32), tread.Light(168 - 4 * step));
    }
    map.Room(BevelledBox(1088, 672, 1856, 1312, 96), vault);
    map.Floor(BevelledBox(1216, 768, 1760, 1216, 64), Bottom - 16, "BRINE", "STEP");
    map.Shade(BevelledBox(1216, 768, 1760, 1216, 64), 32);
    for (const int y : {864, 1120}) {
        for (const Point at : Row({1312, y}, {176, 0}, 3)) map.Column(at, 20, "BASALTW");
    }
    map.Panels({{1280, 1312}, {1664, 1312}}, North, "BASALTL", {.glow = 80});
    map.Panels({{1280, 672}, {1664, 672}}, South, "BASALTL", {.glow = 80});
    map.Panel({1856, 992}, East, "FALL1", {.width = 128, .height = 176, .glow = 64});

    const Point key{1648, 992};
    // The islet is at -88 and the brine round it at -112: a climb of 24, the most a walker can
    // make. Raise the one or lower the other and the key is out of reach.
    const RoomStyle islet = vault.Floor(Bottom + 8, "MOSAIC", "TRIM").Ceiling(160, SkyFlat).Light(208).Whole();
    // The special goes on the islet's whole edge, so the shutters open from whichever side the
    // player steps up to the key.
    map.Around(map.Room(Octagon(key, 56), islet)).Walk(OpenDoor, {CisternShutters, Sudden});
    map.Put(YellowSkull, key);
    for (const Heading side : {North, South}) {
        // Going 320 units from the middle of the vault gives y 1312 and 672, its north and south
        // walls. Both closets share a tag and open together, and their monsters face back into the
        // vault.
        const Point closet = map.Closet(Ahead({1472, 992}, side, 320), side, CisternShutters);
        map.Monsters(Brinekin, Opposite(side), {closet + Point{-36, 0}});
        map.HardMonsters(Brinekin, Opposite(side), {closet + Point{36, 0}});
        map.Put(Shells, closet);
    }
    map.Monsters(Brinekin, West, {{1420, 930}, {1560, 1170}});
    map.Monsters(Snapper, West, {{1790, 900}});
    map.Lamps(TubeWorms, {{1140, 780}, {1150, 1220}, {1800, 1200}});
    map.PutAll(KelpCurtain, {{1400, 800}, {1580, 1190}, {1250, 1060}});
    map.PutAll(SmallHealth, {{1130, 880}, {1130, 1110}});
    map.Sound(Ambience::Drips, {{1400, 992}});
}

void BuildPumpHouse(Site& map) {
    // Level with the terrace outside the yellow door. The mosaic strip is centred on x 320, as are
    // that door and the exit cabin.
    const RoomStyle hall = Stone.Floor(Terrace, "CHEQUERS").Ceiling(256, "COFFER").Walls("BRICK");
    map.Room(BevelledBox(0, 1600, 640, 2176, 96), hall);
    map.Floor(Box(256, 1600, 384, 2176), Terrace, "MOSAIC");
    for (const int x : {160, 480}) {
        for (const int y : {1760, 2016}) map.Column({x, y}, 24, "BRASS");
    }
    // The middle of the ceiling is raised from 256 to 320 before the skylight is cut, at the same
    // height, inside the raised part.
    map.Roof(Box(224, 1664, 416, 2112), 320, "COFFER");
    map.Skylight(Box(272, 1728, 368, 2048), 320);
    map.Panel({0, 1888}, West, "GEARS1", {.width = 128, .sill = 32, .glow = 64});
    map.Panel({640, 1888}, East, "GEARS1", {.width = 128, .sill = 32, .glow = 64});
    map.Panels({{192, 2176}, {448, 2176}}, North, "GAUGES", {.glow = 48});
    map.Lamps(FloorLamp, {{48, 1760}, {592, 1760}, {48, 2016}, {592, 2016}});
    map.ExitCabin({320, 2176}, North).Use(Exit);
    map.Sound(Ambience::Machinery, {{320, 2000}});

    map.Monsters(Warden, South, {{230, 2100}, {410, 2100}});
    map.Monsters(Snapper, South, {{320, 1960}});
    map.Monsters(Sentry, South, {{90, 1890}, {550, 1890}});
    map.HardMonsters(Gunner, South, {{320, 2130}});
    map.PutAll(Barrel, {{170, 2110}, {470, 2110}});
    map.Put(ShellBox, {120, 1660});
    map.Put(LargeHealth, {520, 1660});
}

ByteVector LevelScripts() {
    ScriptAssembler code;
    code.Script(TellOfDoors).Print("Doors open to your use key.\nTry the warehouse, on the left.").End();
    code.Script(TellOfGate).Print("The sea gate is worked\nfrom the harbour office.").End();
    code.Script(TellOfLift).Print("Use the lift to call it down.").End();

    // Delays count tics, 35 to the second. The view goes to the camera 15 tics before the gate
    // moves and stays for 70 more, about two and a half seconds in all.
    code.Script(OpenSeaGate).Delay(20).Special(SwitchCamera, {GateCamera}).Delay(15);
    // SwitchCamera without an id gives the player's own view back. It must come before the script
    // ends, or the view would stay on the gate.
    code.Special(OpenDoor, {SeaGate, Steady}).Print("The sea gate is open.").Delay(70).Special(SwitchCamera);
    // Comes after the view is back, so that the player can act when the monsters rise at the three
    // spots BuildHarbour set in the water, facing the quay.
    code.Special(SpawnInFog, {HarbourSpots, Brinekin, ToNorth}).End();
    return code.Assemble();
}

}  // namespace

MapBuilder LandingStage() {
    Site map;
    // The builders share one Site and run in this order. The harbour goes first, since the pier
    // and the boat are laid over its sea.
    for (const auto build : {BuildHarbour, BuildPier, BuildWaterfront, BuildWarehouse, BuildHarbourOffice,
                             BuildFountainCourt, BuildCistern, BuildPumpHouse}) {
        build(map);
    }
    map.Scripts(LevelScripts());
    map.DeathmatchStarts(
        {{0, -560}, {-500, 180}, {540, 260}, {-760, 660}, {-400, 1140}, {700, 1360}, {1160, 992}, {-100, 900}},
        {0, 600});
    map.DeathmatchWeapon(SuperShotgun, {0, 200});
    map.DeathmatchWeapon(Chaingun, {320, 1200});
    map.DeathmatchWeapon(RocketLauncher, {1480, 992});
    return map;
}

}  // namespace content
