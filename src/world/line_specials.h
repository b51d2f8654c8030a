// The numbers by which maps name line specials, their triggers and locks, and the kinds of sector.
#pragma once

#include <cstdint>

// The comment on each special lists its arguments. Speeds are eighths of a unit per tic, angles are 256ths of a
// turn, and "x8" marks a distance in steps of eight units. Doors, floors, ceilings, stairs and lifts take a tag of 0
// to mean the sector behind the line.
enum class LineSpecial : std::uint8_t {
    None = 0,

    // Polyobjects
    PolyOutline = 1,          // polyobject, mirror, sound sequence
    PolyTurnLeft = 2,         // polyobject, speed, angle (0 a full turn, 255 for ever)
    PolyTurnRight = 3,        // likewise
    PolyMove = 4,             // polyobject, speed, direction, distance
    PolyPiece = 5,            // polyobject, order, mirror, sound sequence
    PolyMoveFar = 6,          // polyobject, speed, direction, distance x8
    PolySwingDoor = 7,        // polyobject, speed, angle, delay
    PolySlideDoor = 8,        // polyobject, speed, direction, distance, delay
    PolyForceTurnLeft = 90,   // as PolyTurnLeft, even when the polyobject is busy
    PolyForceTurnRight = 91,  // as PolyTurnRight, likewise
    PolyForceMove = 92,       // as PolyMove, likewise
    PolyForceMoveFar = 93,    // as PolyMoveFar, likewise

    // Doors
    CloseDoor = 10,         // tag, speed
    OpenDoor = 11,          // tag, speed
    RaiseDoor = 12,         // tag, speed, delay
    LockedDoor = 13,        // tag, speed, delay (0 stays open), lock
    GeneralDoor = 202,      // tag, speed, kind, delay in eighths of a second, lock
    CloseDoorAWhile = 249,  // tag, speed, delay in eighths of a second

    // Floors
    FloorDownBy = 20,              // tag, speed, distance
    FloorDownToLowest = 21,        // tag, speed
    FloorDownToNext = 22,          // tag, speed
    FloorUpBy = 23,                // tag, speed, distance
    FloorUpToHighest = 24,         // tag, speed
    FloorUpToNext = 25,            // tag, speed
    FloorCrush = 28,               // tag, speed, damage
    FloorUpFar = 35,               // tag, speed, distance x8
    FloorDownFar = 36,             // tag, speed, distance x8
    HaltFloorCrush = 46,           // tag
    FloorDownAtOnce = 66,          // tag, unused, distance x8
    FloorUpAtOnce = 67,            // tag, unused, distance x8
    FloorToHeight = 68,            // tag, speed, height x8, negative
    WaggleFloor = 138,             // tag, amplitude, speed, phase, seconds
    GeneralFloor = 200,            // tag, speed, distance, target, flags
    FloorLookFromLine = 235,       // tag
    FloorLookFromNeighbour = 236,  // tag
    FloorUpToLowestCeiling = 238,  // tag, speed
    FloorUpByAndChange = 239,      // tag, speed, distance
    FloorUpByTexture = 240,        // tag, speed
    FloorDownAndChange = 241,      // tag, speed
    FloorDownToHighest = 242,      // tag, speed, offset + 128
    Donut = 250,                   // tag, pillar speed, ring speed

    // Stairs
    StairsDown = 26,          // tag, speed, step, delay, reset time
    StairsUp = 27,            // likewise
    StairsDownTogether = 31,  // tag, speed, step, reset time
    StairsUpTogether = 32,    // likewise
    GeneralStairs = 204,      // tag, speed, step, flags, reset time
    ClassicStairs = 217,      // tag, speed, step, delay, reset time

    // Pillars
    ClosePillar = 29,  // tag, speed, floor distance
    OpenPillar = 30,   // tag, speed, floor distance, ceiling distance
    CrushPillar = 94,  // tag, speed, floor distance, damage

    // Ceilings
    CeilingDownBy = 40,               // tag, speed, distance
    CeilingUpBy = 41,                 // tag, speed, distance
    Crusher = 42,                     // tag, speed, damage
    CrushAndStay = 43,                // likewise
    HaltCrusher = 44,                 // tag
    CrushOnce = 45,                   // tag, speed, damage
    CeilingToHeight = 69,             // tag, speed, height x8, negative
    CeilingDownToHighestFloor = 192,  // tag, speed
    CeilingDownAtOnce = 193,          // tag, unused, distance x8
    CeilingUpAtOnce = 194,            // tag, unused, distance x8
    TwoSpeedCrushOnce = 195,          // tag, down speed, up speed, damage
    TwoSpeedCrusher = 196,            // likewise
    QuietCrusher = 197,               // likewise
    CeilingUpFar = 198,               // tag, speed, distance x8
    CeilingDownFar = 199,             // tag, speed, distance x8
    GeneralCeiling = 201,             // tag, speed, distance, target, flags
    GeneralCrusher = 205,             // tag, down speed, up speed, silent, damage
    PartFloorAndCeiling = 251,        // tag, floor speed, ceiling speed
    CeilingUpToNext = 252,            // tag, speed
    CeilingDownToLowest = 253,        // tag, speed
    CeilingDownToFloor = 254,         // tag, speed
    QuietCrushOnce = 255,             // tag, down speed, up speed, damage

    // Lifts
    EndlessLift = 60,           // tag, speed, delay
    FreezeLift = 61,            // tag
    LiftDown = 62,              // tag, speed, delay
    LiftDownBy = 63,            // tag, speed, delay, distance x8
    LiftUp = 64,                // tag, speed, delay
    LiftUpBy = 65,              // tag, speed, delay, distance x8
    GeneralLift = 203,          // tag, speed, delay in eighths of a second, kind, distance x8
    LiftDownWithLip = 206,      // tag, speed, delay, lip
    EndlessLiftWithLip = 207,   // likewise
    LiftToNextAndChange = 228,  // tag, speed
    LiftByAndChange = 230,      // tag, speed, distance x8
    ToggleLift = 231,           // tag

    // Elevators
    ElevatorDownBy = 95,       // tag, speed, distance
    ElevatorUpBy = 96,         // tag, speed, distance
    ElevatorUpToNext = 245,    // tag, speed
    ElevatorToLine = 246,      // tag, speed
    ElevatorDownToNext = 247,  // tag, speed

    // Teleports and exits
    Teleport = 70,        // destination identifier
    SilentTeleport = 71,  // destination identifier
    ExitToMap = 74,       // level number, entry position
    ExitToEnding = 75,
    LineTeleport = 215,  // own line identifier, target line identifier, reverse
    Exit = 243,
    SecretExit = 244,

    // Things
    FlingActivator = 72,   // direction, speed in units
    HurtActivator = 73,    // damage (0 kills)
    Earthquake = 120,      // intensity, tics, damage radius, tremor radius (both x64), spot identifier
    RouseThings = 130,     // identifier
    LullThings = 131,      // identifier
    RemoveThings = 132,    // identifier
    KillThings = 133,      // identifier
    Launch = 134,          // spot identifier, spawn number, direction, speed, vertical speed
    SpawnInFog = 135,      // spot identifier, spawn number, angle
    Lob = 136,             // as Launch, with gravity
    Spawn = 137,           // as SpawnInFog, without the fog
    PlayerProperty = 191,  // everybody, set, property (0 frozen, 1 no target)
    SendToGoal = 229,      // identifier, goal identifier, delay in seconds
    SwitchCamera = 237,    // camera identifier, everybody, until the player moves
    HealActivator = 248,   // health

    // Scripts
    StartScript = 80,         // script, level number, three arguments
    SuspendScript = 81,       // script, level number
    EndScript = 82,           // script, level number
    StartLockedScript = 83,   // script, level number, two arguments, lock
    StartScriptAlways = 226,  // as StartScript, beside any running instance

    // Lights
    Brighten = 110,          // tag, amount
    Darken = 111,            // tag, amount
    SetLight = 112,          // tag, level
    FadeLight = 113,         // tag, level, tics
    GlowLight = 114,         // tag, two levels, tics
    FlickerLight = 115,      // tag, upper level, lower level
    StrobeLight = 116,       // tag, upper level, lower level, bright tics, dark tics
    StrobeOwnLight = 232,    // tag, bright tics, dark tics
    LightToDimmest = 233,    // tag
    LightToBrightest = 234,  // tag

    // Sector properties
    SectorSequence = 140,  // tag, sound sequence
    AlignCeiling = 183,    // line identifier, side
    AlignFloor = 184,      // line identifier, side
    TurnFlats = 185,       // tag, floor degrees, ceiling degrees
    PanCeiling = 186,      // tag, x units, x hundredths, y units, y hundredths
    PanFloor = 187,        // likewise
    ScaleCeiling = 188,    // likewise
    ScaleFloor = 189,      // likewise
    SectorTint = 212,      // tag, red, green, blue
    SectorFade = 213,      // tag, red, green, blue
    SectorDamage = 214,    // tag, damage, means of death
    SectorGravity = 216,   // tag, whole part, hundredths

    // Read when the level loads or starts; activating them does nothing.
    ScrollWallLeft = 100,      // speed
    ScrollWallRight = 101,     // speed
    ScrollWallUp = 102,        // speed
    ScrollWallDown = 103,      // speed
    IdentifyLine = 121,        // line identifier
    SectorSetUp = 190,         // tag, SectorSetUpKind
    TranslucentLine = 208,     // line identifier, opacity
    HeightSource = 209,        // tag, always
    FloorLightSource = 210,    // tag
    CeilingLightSource = 211,  // tag
    Wind = 218,                // tag, strength, direction, use the line instead
    Friction = 219,            // tag, amount (0 the line's length)
    Current = 220,             // as Wind
    ScrollWall = 221,          // 0, left, right, up, down
    ScrollWallsLike = 222,     // line identifier, control flags
    ScrollFloor = 223,         // tag, control flags, 0 flat / 1 things / 2 both, x + 128, y + 128
    ScrollCeiling = 224,       // tag, control flags, unused, x + 128, y + 128
    ScrollWallByOffsets = 225,
    PointPush = 227,  // tag, point identifier, strength, use the line instead
};

// What a SectorSetUp line gives the tagged sectors.
enum class SectorSetUpKind : std::uint8_t { Gravity = 0, Colours = 1, Damage = 2, Sky = 255 };

// How a line is triggered: bits 10 to 12 of its flags.
enum class LineActivation : std::uint8_t {
    Cross,
    Use,
    MonsterCross,
    Impact,
    Push,
    ProjectileCross,
    UseThrough,  // a use that goes on to the lines behind
};

// The lock argument of doors and scripts.
enum Lock : std::uint8_t {
    LOCK_None = 0,
    LOCK_RedCard = 1,
    LOCK_BlueCard = 2,
    LOCK_YellowCard = 3,
    LOCK_RedSkull = 4,
    LOCK_BlueSkull = 5,
    LOCK_YellowSkull = 6,
    LOCK_AnyKey = 100,
    LOCK_AllKeys = 101,
    LOCK_EitherShape = 0x80,  // added to the others: the card and the skull of a colour count alike
};

// The low byte of a sector's special.
enum class SectorKind : std::uint8_t {
    None = 0,
    PhasedLight = 1,
    LightChainStart = 2,
    LightChainOdd = 3,  // the sectors of a chain take these two in turn
    LightChainEven = 4,
    StairOdd = 26,  // and the steps of a staircase these two
    StairEven = 27,
    ClassicNone = 64,  // the classic kinds 0 to 20 follow from here
    FlashingLight = 65,
    FastStrobe = 66,
    SlowStrobe = 67,
    HurtingStrobe = 68,
    Hurt10 = 69,
    Hurt5 = 71,
    GlowingLight = 72,
    DoorClosesIn30Seconds = 74,
    HurtAndExit = 75,
    SlowStrobeInStep = 76,
    FastStrobeInStep = 77,
    DoorOpensIn5Minutes = 78,
    Hurt20 = 80,
    FireLight = 81,
    SecondSky = 200,
    FirstConveyor = 201,  // three speeds each: north, east, south, west, north-west, north-east, south-east, south-west
    LastConveyor = 224,
};

// The whole of a sector's special: its kind and the flags above it.
enum SectorSpecialBits : std::uint16_t {
    SECTOR_KindMask = 0xFF,
    SECTOR_Hurt5 = 0x100,
    SECTOR_Hurt10 = 0x200,
    SECTOR_Hurt20 = 0x300,
    SECTOR_HurtMask = 0x300,
    SECTOR_Secret = 0x400,
    SECTOR_Friction = 0x800,
    SECTOR_Push = 0x1000,
};

constexpr SectorKind KindOfSectorSpecial(int special) { return static_cast<SectorKind>(special & SECTOR_KindMask); }

// Sectors with these tags kill the members of one team.
constexpr int TagKillsBlueTeam = -1001;
constexpr int TagKillsRedTeam = -1002;
