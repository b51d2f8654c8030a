/*
 * Builds the records of the maps and clusters that exist without a MAPINFO, from constant tables.
 * DescribeBuiltinMaps counts through both kinds of map from 1, and the describing function for
 * each kind reads row number - 1 and adds names made from the number. Flags come from a separate
 * table searched by the finished map name, so mapName is set before they are looked up.
 */
#include "world/builtin_maps.h"

#include "core/text/strings.h"

namespace {

using enum LevelFlag;

constexpr int LastEpisodeMap = 8;
constexpr int SecretEpisodeMap = 9;

struct Episode {
    int mapAfterSecret;
    std::array<int, MapsPerEpisode> parTimes;
    std::array<const char*, MapsPerEpisode> borrowedMusic;  // null: the map has its own
};

// The fourth row's empty braces make its par times 0. The rows above it leave out the last array,
// so their music pointers are null.
constexpr std::array<Episode, EpisodeCount> Episodes{{
    {4, {30, 75, 120, 90, 165, 180, 180, 30, 165}},
    {6, {90, 90, 90, 120, 90, 360, 240, 30, 170}},
    {7, {90, 45, 90, 150, 90, 90, 165, 30, 135}},
    {3, {}, {"D_E3M4", "D_E3M2", "D_E3M3", "D_E1M5", "D_E2M7", "D_E2M4", "D_E2M6", "D_E2M5", "D_E1M9"}},
}};

struct NumberedMap {
    int cluster;
    int sky;
    int parTime;
    const char* music;
    const char* nextMap;    // null: the next number
    const char* secretMap;  // null: the next map
};

// clang-format off
constexpr std::array<NumberedMap, NumberedMapCount> NumberedMaps{{
    {5, 1,  30, "D_RUNNIN"}, {5, 1,  90, "D_STALKS"}, {5, 1, 120, "D_COUNTD"},
    {5, 1, 120, "D_BETWEE"}, {5, 1,  90, "D_VARN"},   {5, 1, 150, "D_THE_DA"},

    {6, 1, 120, "D_KELBO"},  {6, 1, 120, "D_KWZBLU"}, {6, 1, 270, "D_IN_CIT"},
    {6, 1,  90, "D_DEAD"},   {6, 1, 210, "D_STLKS2"},

    {7, 2, 150, "D_THEDA2"}, {7, 2, 150, "D_VARN2"},  {7, 2, 150, "D_KWZBL2"},
    {7, 2, 210, "D_RUNNI2", nullptr, "MAP31"},
    {7, 2, 150, "D_DEAD2"},  {7, 2, 420, "D_STLKS3"}, {7, 2, 150, "D_TAVISH"},
    {7, 2, 210, "D_KELBO2"}, {7, 2, 150, "D_MESSAG"},

    {8, 3, 240, "D_COUNT2"}, {8, 3, 150, "D_KWZBL3"}, {8, 3, 180, "D_AMPIE"},
    {8, 3, 150, "D_THEDA3"}, {8, 3, 150, "D_QUILBY"}, {8, 3, 300, "D_MESSG2"},
    {8, 3, 330, "D_TAVIS2"}, {8, 3, 420, "D_TENSE"},  {8, 3, 300, "D_KELBO3"},
    {8, 3, 180, "D_OPENIN", "EndGameC"},

    {9,  3, 120, "D_EVIL",   "MAP16", "MAP32"},
    {10, 3,  30, "D_ULTIMA", "MAP16"},
}};
// clang-format on

constexpr Flags<LevelFlag> BossMap = NoIntermission | NoSoundClipping;

constexpr struct {
    std::string_view map;
    Flags<LevelFlag> flags;
} MapFlags[] = {
    {"E1M8", BossMap | BaronSpecial | SpecialLowersFloor},
    {"E2M8", BossMap | JuggernautSpecial},
    {"E3M8", BossMap | DreadnoughtSpecial},
    {"E4M6", JuggernautSpecial | SpecialOpensDoor},
    {"E4M8", BossMap | DreadnoughtSpecial | SpecialLowersFloor},
    {"MAP07", Map07Special},
    {"MAP30", MonstersTelefrag},
};

// Compares the text of the names. A map that the table lacks gets empty flags.
Flags<LevelFlag> FlagsOf(std::string_view name) {
    for (const auto& [map, flags] : MapFlags) {
        if (map == name) return flags;
    }
    return {};
}

MapDescription DescribeEpisodeMap(int episodeNumber, int number) {
    const Episode& episode = Episodes[episodeNumber - 1];
    const char* const borrowedMusic = episode.borrowedMusic[number - 1];

    MapDescription map;
    map.mapName = EpisodeMapName(episodeNumber, number);
    // E2M3 becomes 10 * 1 + 3 = 13. Numbered maps count from 1 as well, so E1M1 and MAP01 are both
    // level 1.
    map.levelNumber = 10 * (episodeNumber - 1) + number;
    // Both numbers count from 0 here: E2M3 has WILV12.
    map.titlePicture = Format("WILV%d%d", episodeNumber - 1, number - 1);
    if (number == SecretEpisodeMap) {
        // Both exits of a secret map lead to the same place: E1M9 goes to E1M4 either way.
        map.nextMap = map.secretMap = EpisodeMapName(episodeNumber, episode.mapAfterSecret);
    } else {
        // Map 8 ends the episode, so E1M8 gets EndGame1 here, and E1M9 is reached through
        // secretMap alone.
        map.nextMap =
            number == LastEpisodeMap ? Format("EndGame%d", episodeNumber) : EpisodeMapName(episodeNumber, number + 1);
        map.secretMap = EpisodeMapName(episodeNumber, SecretEpisodeMap);
    }
    map.parTime = episode.parTimes[number - 1];
    map.sky1 = Format("SKY%d", episodeNumber);
    map.music = borrowedMusic != nullptr ? borrowedMusic : "D_" + map.mapName;
    map.flags = FlagsOf(map.mapName);
    map.cluster = episodeNumber;
    return map;
}

MapDescription DescribeNumberedMap(int number) {
    const NumberedMap& row = NumberedMaps[number - 1];

    MapDescription map;
    map.mapName = NumberedMapName(number);
    map.levelNumber = number;
    map.titlePicture = Format("CWILV%02d", number - 1);
    // MAP30, MAP31 and MAP32 name their next map in the table, so the sum here never passes 30.
    map.nextMap = row.nextMap != nullptr ? row.nextMap : NumberedMapName(number + 1);
    // Needs nextMap to be set already. MAP15 gets MAP31 from its row, while MAP14 falls back on
    // its next map, MAP15.
    map.secretMap = row.secretMap != nullptr ? row.secretMap : map.nextMap;
    map.parTime = row.parTime;
    map.sky1 = Format("SKY%d", row.sky);
    map.music = row.music;
    map.flags = FlagsOf(map.mapName);
    map.cluster = row.cluster;
    return map;
}

}  // namespace

// Each number must be a single digit, since it is added to the character '0': 10 would give a
// colon.
std::string EpisodeMapName(int episode, int map) { return Format("E%cM%c", '0' + episode, '0' + map); }

std::string NumberedMapName(int map) { return Format("MAP%02d", map).substr(0, MapNameLength); }

std::vector<MapDescription> DescribeBuiltinMaps() {
    std::vector<MapDescription> maps;
    for (int episode = 1; episode <= EpisodeCount; ++episode) {
        for (int map = 1; map <= MapsPerEpisode; ++map) maps.push_back(DescribeEpisodeMap(episode, map));
    }
    for (int map = 1; map <= NumberedMapCount; ++map) maps.push_back(DescribeNumberedMap(map));
    return maps;
}

// The numbers must match those the maps carry: 1 to 4 are the episode numbers, 5 to 10 the cluster
// column of NumberedMaps.
std::vector<ClusterRecord> DescribeBuiltinClusters() {
    return {
        {1, "D_VICTOR", "FLOOR4_8"}, {2, "D_VICTOR", "SFLR6_1"}, {3, "D_VICTOR", "MFLR8_4"},
        {4, "D_VICTOR", "MFLR8_3"},  {5, "D_READ_M", "SLIME16"}, {6, "D_READ_M", "RROCK14"},
        {7, "D_READ_M", "RROCK07"},  {8, "D_READ_M", "RROCK17"}, {9, "D_READ_M", "RROCK13"},
        {10, "D_READ_M", "RROCK19"},
    };
}
