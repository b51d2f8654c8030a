// The titles and story texts of the built-in levels, taken from the string table.
#include <algorithm>

#include "core/text/string_table.h"
#include "core/text/strings.h"
#include "game/flow/map_info.h"
#include "world/builtin_maps.h"
#include "world/edition.h"
#include "world/level_state.h"

namespace {

// The numbered maps' clusters follow the episodes': four that end with a text, then two secret ones that begin with
// one.
constexpr int FirstNumberedCluster = EpisodeCount + 1;
// Four exit texts and two entry texts, stored under consecutive string ids in that order.
constexpr int NumberedClusterCount = 6;
constexpr int ClustersWithExitText = 4;

// Only the first ids are kept; the rest are reached by adding an offset, so each set's strings
// must stay consecutive in StringId.
struct MapSetTexts {
    StringId firstTitle;
    StringId firstClusterText;
};

MapSetTexts TextsOf(MapSetKind set) {
    switch (set) {
        case MS_Cindrath: return {StringId::PHUSTR_1, StringId::P1TEXT};
        case MS_QRX: return {StringId::THUSTR_1, StringId::T1TEXT};
        default: return {StringId::HUSTR_1, StringId::C1TEXT};
    }
}

// "level 7: The Locks" gives "The Locks".
std::string TitleOf(StringId id, int mapNumber) {
    // For map 7 the label is "7:", found at offset 6 in "level 7: The Locks"; the title starts at
    // the first visible character from offset 8. A text without the label is used whole.
    const std::string& text = D_String(id);
    const std::string label = Format("%d:", mapNumber);
    const std::size_t position = text.find(label);
    if (position == std::string::npos) return text;
    // Taking the character as unsigned keeps bytes above 127 from turning negative and being
    // skipped as blanks.
    const auto isVisible = [](unsigned char c) { return c > ' '; };
    return {std::find_if(text.begin() + position + label.size(), text.end(), isVisible), text.end()};
}

void LoadEpisodeTexts(int episode) {
    // With the titles in one run, episode 2 starts MapsPerEpisode ids after episode 1.
    const StringId firstTitle = StringId::HUSTR_E1M1 + (episode - 1) * MapsPerEpisode;
    for (int map = 1; map <= MapsPerEpisode; ++map) {
        G_BuiltinMapRecord(EpisodeMapName(episode, map))->title = TitleOf(firstTitle + (map - 1), map);
    }
    G_BuiltinClusterRecord(episode)->exitText = D_String(StringId::E1TEXT + (episode - 1));
}

void LoadNumberedMapTexts(const MapSetTexts& texts) {
    for (int map = 1; map <= NumberedMapCount; ++map) {
        G_BuiltinMapRecord(NumberedMapName(map))->title = TitleOf(texts.firstTitle + (map - 1), map);
    }
    for (int i = 0; i < NumberedClusterCount; ++i) {
        // Indices 0 to 3 fill exit texts, 4 and 5 entry texts.
        ClusterRecord& cluster = *G_BuiltinClusterRecord(FirstNumberedCluster + i);
        (i < ClustersWithExitText ? cluster.exitText : cluster.enterText) = D_String(texts.firstClusterText + i);
    }
}

}  // namespace

void G_LoadLevelTexts() {
    for (int episode = 1; episode <= EpisodeCount; ++episode) LoadEpisodeTexts(episode);
    LoadNumberedMapTexts(TextsOf(MapSet));
    // Level.title is a copy made at entry, so a level already entered has to be given the new one.
    // The record is null before the first entry.
    if (Level.record != nullptr) Level.title = Level.record->title.substr(0, MaxLevelTitleLength);
}
