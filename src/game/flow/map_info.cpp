/*
 * Reads map and cluster definitions from each MAPINFO lump into the game's records. ReadBlocks
 * dispatches on the word that opens a block, and the block's keywords are looked up in tables that
 * pair a word with a reader or with flags. A block has no closing mark: it ends at the next block
 * word, which is pushed back for ReadBlocks to take. TalmuStyleMaps is shared state that changes
 * how skies and clusters are read, so the order of blocks matters.
 */
#include "game/flow/map_info.h"

#include <algorithm>

#include "core/math/convert.h"
#include "core/text/scanner.h"
#include "core/wad/wad.h"
#include "render/palette/color.h"
#include "world/builtin_maps.h"

namespace {

using enum LevelFlag;

constexpr std::string_view BlockWords[] = {"map", "defaultmap", "clusterdef"};
// The order must match BlockWords, because ReadBlocks casts an index in that list to this type.
enum class Block { Map, DefaultMap, Cluster };

constexpr Flags<LevelFlag> TalmuStyleFlags = NoIntermission | EvenLighting | NoAutoSequences;
constexpr Flags<LevelFlag> SpecialActions = SpecialLowersFloor | SpecialOpensDoor;
constexpr FixedPoint TalmuSkySpeedUnit = 256;

// Passing the word through LumpName gives it the form that lump lookups use.
std::string ReadLumpName() { return LumpName(SC_RequireWord()).c_str(); }

// Case is kept, since it tells "EndGame" from a map.
std::string ReadMapName() {
    const std::string word = SC_RequireWord();
    // A bare number such as 7 stands for the numbered map 7; any other word is cut to
    // MapNameLength.
    return LooksNumeric(word) ? NumberedMapName(TextToInt(word)) : word.substr(0, MapNameLength);
}

void ReadSky(std::string& texture, FixedPoint& speed) {
    texture = ReadLumpName();
    const double number = SC_RequireFloat();
    // A Talmu-style speed is a whole number of units, so 3 becomes 3 * 256 = 768; otherwise the
    // number is converted as a fraction.
    speed = TalmuStyleMaps ? FloatToInt(number) * TalmuSkySpeedUnit : FloatToFixed(number);
}

// In Talmu's data every cluster is a hub.
void ReadClusterNumber(MapDescription& map) {
    map.cluster = SC_RequireNumber();
    ClusterRecord* cluster = G_FindCluster(map.cluster);
    // Only a cluster that already has a record can be marked.
    if (TalmuStyleMaps && cluster != nullptr) cluster->hub = true;
}

// The readers are plain function pointers, so they cannot capture anything: all they work on is
// the record passed in and the scanner.
template <class Record>
struct FieldKeyword {
    std::string_view word;
    void (*read)(Record&);
};

constexpr FieldKeyword<MapDescription> MapFields[] = {
    {"levelnum", [](MapDescription& map) { map.levelNumber = SC_RequireNumber(); }},
    {"next", [](MapDescription& map) { map.nextMap = ReadMapName(); }},
    {"secretnext", [](MapDescription& map) { map.secretMap = ReadMapName(); }},
    {"cluster", ReadClusterNumber},
    {"sky1", [](MapDescription& map) { ReadSky(map.sky1, map.sky1Speed); }},
    {"sky2", [](MapDescription& map) { ReadSky(map.sky2, map.sky2Speed); }},
    {"fade", [](MapDescription& map) { map.fadeColor = V_ColorFromText(SC_RequireWord()); }},
    {"outsidefog", [](MapDescription& map) { map.outsideFog = V_ColorFromText(SC_RequireWord()); }},
    {"titlepatch", [](MapDescription& map) { map.titlePicture = ReadLumpName(); }},
    {"par", [](MapDescription& map) { map.parTime = SC_RequireNumber(); }},
    {"music", [](MapDescription& map) { map.music = ReadLumpName(); }},
    {"fadetable", [](MapDescription& map) { map.fadeTable = ReadLumpName(); }},
};

// Describes a word without arguments. The clear bits are removed before the set bits are added, so
// a flag in both ends up set.
struct FlagKeyword {
    std::string_view word;
    Flags<LevelFlag> set;
    Flags<LevelFlag> clear;
};

// Opposites clear each other, so of "allowjump" and "nojump" the later one wins. The special
// actions also exclude one another, and "specialaction_exitlevel" leaves none of them set. A row
// without flags, such as "lightning", is accepted and changes nothing.
constexpr FlagKeyword MapFlags[] = {
    {"nointermission", NoIntermission},
    {"doublesky", DoubleSky},
    {"nosoundclipping", NoSoundClipping},
    {"allowmonstertelefrags", MonstersTelefrag},
    {"map07special", Map07Special},
    {"baronspecial", BaronSpecial},
    {"cyberdemonspecial", JuggernautSpecial},
    {"spidermastermindspecial", DreadnoughtSpecial},
    {"specialaction_exitlevel", {}, SpecialActions},
    {"specialaction_opendoor", SpecialOpensDoor, SpecialActions},
    {"specialaction_lowerfloor", SpecialLowersFloor, SpecialActions},
    {"lightning"},
    {"evenlighting", EvenLighting},
    {"noautosequences", NoAutoSequences},
    {"forcenoskystretch", NoSkyStretch},
    {"allowfreelook", FreeLookAllowed, FreeLookForbidden},
    {"nofreelook", FreeLookForbidden, FreeLookAllowed},
    {"allowjump", JumpAllowed, JumpForbidden},
    {"nojump", JumpForbidden, JumpAllowed},
};

// Each takes one argument, which means nothing here.
constexpr std::string_view IgnoredMapWords[] = {
    "cdtrack",       "cd_start_track",        "cd_end1_track",  "cd_end2_track",
    "cd_end3_track", "cd_intermission_track", "cd_title_track", "warptrans",
};

constexpr FieldKeyword<ClusterRecord> ClusterFields[] = {
    {"entertext", [](ClusterRecord& cluster) { cluster.enterText = SC_RequireWord(); }},
    {"exittext", [](ClusterRecord& cluster) { cluster.exitText = SC_RequireWord(); }},
    {"music", [](ClusterRecord& cluster) { cluster.music = SC_RequireWord().substr(0, LumpName::MaxLength); }},
    {"flat", [](ClusterRecord& cluster) { cluster.flat = ReadLumpName(); }},
    {"hub", [](ClusterRecord& cluster) { cluster.hub = true; }},
};

template <class Keyword, std::size_t Count>
const Keyword* FindKeyword(const Keyword (&table)[Count]) {
    // Compares the scanner's current word with each row, so the word must already have been read
    // and not pushed back.
    const auto found = std::ranges::find_if(table, SC_WordIs, &Keyword::word);
    return found != std::end(table) ? found : nullptr;
}

// False where the block ends.
bool GetKeyword() {
    if (!SC_GetWord()) return false;
    if (SC_FindInList(BlockWords) < 0) return true;
    // The word opens the next block, so it has to be there again when ReadBlocks asks for it.
    SC_PushBack();
    return false;
}

void ReadMapKeywords(MapDescription& map) {
    while (GetKeyword()) {
        if (const auto* field = FindKeyword(MapFields)) {
            field->read(map);
        } else if (const auto* flag = FindKeyword(MapFlags)) {
            // Flags add to those already in the description, including any that came from the
            // defaults.
            map.flags = map.flags.Without(flag->clear) | flag->set;
        } else {
            // Anything left over must be one of the ignored words, whose argument is then read and
            // dropped so that it is not taken for a keyword.
            SC_RequireInList(IgnoredMapWords);
            SC_RequireWord();
        }
    }
}

// "MAP01" to "MAP99" are numbered by their names.
void TakeLevelNumberFromName(MapDescription& map) {
    constexpr std::string_view Prefix = "MAP";
    if (map.mapName.size() != Prefix.size() + 2 || !map.mapName.starts_with(Prefix)) return;
    // "MAP07" leaves "07" and gives 7. "MAP00" gives 0, which is not taken, so the earlier number
    // stays.
    if (const int number = TextToInt(map.mapName.substr(Prefix.size())); number > 0) map.levelNumber = number;
}

// The description is passed by value: it starts as the current defaults, and what this map changes
// does not reach the next one.
void ReadMap(MapDescription map) {
    const std::string name = ReadMapName();
    // The scanner still holds the word of the map's name. A number there switches to Talmu's
    // style, which stays on for the blocks after it.
    if (LooksNumeric(SC_Word())) {
        TalmuStyleMaps = true;
        map.flags.Set(TalmuStyleFlags);
    }
    map.mapName = LumpName(name).View();
    map.title = SC_RequireWord();
    // Comes before the keywords, so that an explicit "levelnum" overrides the number from the
    // name.
    TakeLevelNumberFromName(map);
    ReadMapKeywords(map);
    // Replaces the whole description, so nothing from an earlier definition of this map remains in
    // it; the other parts of the record are not assigned.
    static_cast<MapDescription&>(G_DefineMap(name)) = map;
}

void ReadCluster() {
    ClusterRecord& cluster = G_DefineCluster(SC_RequireNumber());
    // The cluster is a hub only if this block says so, or a later Talmu-style map marks it.
    cluster.hub = false;
    while (GetKeyword()) {
        const auto* field = FindKeyword(ClusterFields);
        // Unlike a map block, a cluster block has no list of words to ignore.
        if (field == nullptr) SC_RaiseError();
        field->read(cluster);
    }
}

void ReadBlocks() {
    // Defaults last until the next "defaultmap" or the end of the lump, and do not reach the next
    // lump.
    MapDescription defaults;
    while (SC_GetWord()) {
        switch (static_cast<Block>(SC_RequireInList(BlockWords))) {
            case Block::Map: ReadMap(defaults); break;
            case Block::DefaultMap:
                // Starts from an empty description, so a second "defaultmap" does not build on the
                // first.
                defaults = {};
                ReadMapKeywords(defaults);
                break;
            case Block::Cluster: ReadCluster(); break;
        }
    }
}

}  // namespace

void G_LoadMapInfo() {
    for (const int lump : W_LumpsNamed("MAPINFO")) {
        SC_OpenLumpIndex(lump, "MAPINFO");
        ReadBlocks();
        SC_CloseScript();
    }
}
