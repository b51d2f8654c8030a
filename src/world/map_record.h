// What is known about each map and each cluster of maps, from MAPINFO or the built-in tables.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/flags.h"
#include "core/math/fixed.h"

class FLZOMemFile;

constexpr std::size_t MapNameLength = 8;
constexpr std::uint32_t NoOutsideFog = 0xff000000;

enum class LevelFlag : std::uint32_t {
    NoIntermission = 0x1,
    DoubleSky = 0x4,
    NoSoundClipping = 0x8,
    Map07Special = 0x10,
    BaronSpecial = 0x20,
    JuggernautSpecial = 0x40,    // the boss of type 21
    DreadnoughtSpecial = 0x80,   // the boss of type 19
    SpecialLowersFloor = 0x100,  // with neither of these two, the bosses' death ends the level
    SpecialOpensDoor = 0x200,
    MonstersTelefrag = 0x400,
    EvenLighting = 0x800,
    NoAutoSequences = 0x1000,
    NoSkyStretch = 0x2000,
    JumpForbidden = 0x4000,
    JumpAllowed = 0x8000,
    FreeLookForbidden = 0x10000,
    FreeLookAllowed = 0x20000,
    ChangedByNetCommand = 0x40000000,
    Visited = 0x80000000,
};
template <>
inline constexpr bool IsFlagEnum<LevelFlag> = true;

// A script action that waits until its map is entered.
struct FDeferredScript {
    enum class Action : std::int32_t { Start, StartAlways, Suspend, Terminate };

    Action Kind = Action::Start;
    std::int32_t Script = 0;
    std::array<std::int32_t, 3> Args{};
};

// Names have at most eight characters.
struct MapDescription {
    std::string mapName;  // upper case
    int levelNumber = 0;  // 0: none
    std::string title;
    std::string titlePicture;
    std::string nextMap;  // a name that begins with "EndGame" ends the game
    std::string secretMap;
    int parTime = 0;  // seconds
    std::string sky1;
    std::string sky2;
    FixedPoint sky1Speed = 0;
    FixedPoint sky2Speed = 0;
    std::string music;
    Flags<LevelFlag> flags;
    int cluster = 0;
    std::uint32_t fadeColor = 0;  // 0x00RRGGBB
    std::string fadeTable = "COLORMAP";
    std::uint32_t outsideFog = NoOutsideFog;
};

// A map's description and what the running game remembers about it. Records never move.
struct MapRecord : MapDescription {
    explicit MapRecord(MapDescription description);
    ~MapRecord();

    std::unique_ptr<FLZOMemFile> snapshot;         // the level as it was left in a hub
    std::vector<FDeferredScript> deferredScripts;  // the oldest first
};

struct ClusterRecord {
    int number = 0;
    std::string music;
    std::string flat;
    std::string exitText;
    std::string enterText;
    bool hub = false;  // its levels keep their state when left
};

// Set once MAPINFO has named a map by a bare number, as Talmu's data does.
inline bool TalmuStyleMaps = false;

// Names match by their first eight characters, in any case. MAPINFO records hide built-in ones.
MapRecord* G_MapRecordByName(std::string_view name);  // null for an unknown map
MapRecord* G_BuiltinMapRecord(std::string_view name);

// Like G_MapRecordByName, but a map in neither table gets an "Unnamed" record of its own, which only this finds.
MapRecord& G_EnsureMapRecord(std::string_view name);

// Finds or appends the MAPINFO record of that name.
MapRecord& G_DefineMap(std::string_view name);

// MAPINFO records, then built-in ones, then the unnamed maps met so far.
std::vector<MapRecord*> G_AllMapRecords();

// An unknown cluster reads as the empty record, number 0.
const ClusterRecord& G_ClusterRecordByNumber(int number);
ClusterRecord* G_FindCluster(int number);  // null for an unknown cluster
ClusterRecord* G_BuiltinClusterRecord(int number);
ClusterRecord& G_DefineCluster(int number);

// Empty when no map has that level number.
std::string G_MapNameByLevelNumber(int number);

// "MAPxx" or "ExMy", by the edition.
std::string G_MapNameFromNumbers(int episode, int map);
