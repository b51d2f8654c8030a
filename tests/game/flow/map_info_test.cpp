/*
 * Checks the built-in map records, the texts they take from the string table, and how a MAPINFO
 * lump changes maps and clusters. Load mounts a fixture WAD and then parses its lump, after which
 * the tests look records up by name or number. These tables, MapSet and Edition are globals, so
 * what a test sets must be in place before it loads or looks up.
 */
#include "game/flow/map_info.h"

#include <gtest/gtest.h>

#include "core/text/string_table.h"
#include "support/errors.h"
#include "support/fixture_data.h"
#include "world/edition.h"
#include "world/map_record.h"

namespace {

void Load(std::string_view mapInfo) {
    content::WadFile wad;
    wad.AddText("MAPINFO", mapInfo);
    MountFixtureData(wad);
    G_LoadMapInfo();
}

}  // namespace

TEST(MapRecords, BuiltInMapsLeadOnToEachOther) {
    const struct {
        const char *name, *next, *secret, *picture, *music, *sky;
        // Episode maps are numbered in tens: E3M9 is 2 * 10 + 9 = 29 and E4M6 is 3 * 10 + 6 = 36.
        // A MAPxx name gives its own digits.
        int number, cluster, par;
        std::uint32_t flags;
    } cases[] = {
        {"e1m8", "EndGame1", "E1M9", "WILV07", "D_E1M8", "SKY1", 8, 1, 30, 0x129},
        {"E3M9", "E3M7", "E3M7", "WILV28", "D_E3M9", "SKY3", 29, 3, 135, 0},
        {"E4M6", "E4M7", "E4M9", "WILV35", "D_E2M4", "SKY4", 36, 4, 0, 0x240},
        {"MAP07", "MAP08", "MAP08", "CWILV06", "D_KELBO", "SKY1", 7, 6, 120, 0x10},
        {"MAP15", "MAP16", "MAP31", "CWILV14", "D_RUNNI2", "SKY2", 15, 7, 210, 0},
        {"MAP30", "EndGameC", "EndGameC", "CWILV29", "D_OPENIN", "SKY3", 30, 8, 180, 0x400},
        {"MAP31", "MAP16", "MAP32", "CWILV30", "D_EVIL", "SKY3", 31, 9, 120, 0},
    };
    for (const auto& row : cases) {
        const MapRecord& map = *G_MapRecordByName(row.name);
        EXPECT_EQ(std::tie(map.nextMap, map.secretMap, map.titlePicture, map.music, map.sky1),
                  std::tie(row.next, row.secret, row.picture, row.music, row.sky));
        EXPECT_EQ(std::tie(map.levelNumber, map.cluster, map.parTime, map.flags.bits),
                  std::tie(row.number, row.cluster, row.par, row.flags));
    }
    EXPECT_EQ(G_MapRecordByName("MAP33"), nullptr);
}

TEST(MapRecords, TakeTheirTextsFromTheStringTableOfTheMapSet) {
    D_ResetStringTable();
    const auto set = [](StringId id, const char* text) { D_StringTable()[static_cast<int>(id)].Current = text; };
    set(StringId::HUSTR_E2M3, "E2M3: \tLocks");
    set(StringId::THUSTR_12, "no number");
    set(StringId::T5TEXT, "hidden");
    MapSet = MS_QRX;
    // The records take their texts at this call, so the table and MapSet must be set before it. A
    // heading such as "E2M3:" is dropped with the blanks after it.
    G_LoadLevelTexts();

    EXPECT_EQ(G_MapRecordByName("E2M3")->title, "Locks");
    EXPECT_EQ(G_MapRecordByName("MAP12")->title, "no number");
    EXPECT_EQ(G_ClusterRecordByNumber(9).enterText, "hidden");
    EXPECT_EQ(G_ClusterRecordByNumber(9).exitText, "");
}

TEST(MapInfo, BlocksStartFromTheDefaultsAndReplaceEarlierOnes) {
    Load(R"(defaultmap nojump sky1 dusk 0.5 specialaction_opendoor
            map map02 "First" par 99 doublesky
            map MAP02 "Second" next 7 secretnext EndGame2 allowjump specialaction_lowerfloor cdtrack 3 lightning
                fade "ff 80 00" music d_song cluster 20
            map MAP100 "Long"
            clusterdef 20 hub exittext "bye" flat floor
            clusterdef 21 hub clusterdef 21 entertext "hello")");

    // Nothing of the first MAP02 block survives, so par is 0 and not 99. What the second leaves
    // out, such as sky1, comes from defaultmap. The number 7 after next becomes MAP07.
    const MapRecord& map = *G_MapRecordByName("MAP02");
    EXPECT_EQ(std::tie(map.title, map.nextMap, map.secretMap, map.sky1, map.music),
              std::tuple("Second", "MAP07", "EndGame2", "DUSK", "D_SONG"));
    // Sky speed is 16.16 fixed point: 0.5 * 65536 = 0x8000.
    EXPECT_EQ(std::tie(map.levelNumber, map.parTime, map.sky1Speed, map.fadeColor),
              std::tuple(2, 0, 0x8000, 0xFF8000u));
    EXPECT_EQ(map.flags, LevelFlag::JumpAllowed | LevelFlag::SpecialLowersFloor);
    EXPECT_EQ(G_MapRecordByName("MAP100")->levelNumber, 0);
    EXPECT_EQ(G_MapNameByLevelNumber(2), "MAP02");
    EXPECT_EQ(G_MapNameByLevelNumber(3), "MAP03");
    Edition = FourEpisodeEdition;
    EXPECT_EQ(G_MapNameByLevelNumber(3), "E1M3");

    EXPECT_TRUE(G_ClusterRecordByNumber(20).hub);
    EXPECT_EQ(G_ClusterRecordByNumber(20).flat, "FLOOR");
    EXPECT_FALSE(G_ClusterRecordByNumber(21).hub);
}

TEST(MapInfo, ANumberForANameSwitchesToTalmusRules) {
    Load(R"(map 3 "Third" cluster 1 map OTHER "Later" sky2 sky 2.9)");
    EXPECT_EQ(G_MapRecordByName("MAP03")->flags.bits, 0x1801u);
    EXPECT_TRUE(G_ClusterRecordByNumber(1).hub);
    // The switch lasts beyond the block that caused it. Here 2.9 loses its fraction and is scaled
    // by 256, giving 512.
    EXPECT_EQ(G_MapRecordByName("OTHER")->sky2Speed, 512);
}

TEST(MapInfo, RefusesWordsOutOfPlace) {
    // The three cases are a word before any block, a cluster word in a map and a map word in a
    // cluster.
    for (const char* text : {"par 3", "map A \"A\" hub", "clusterdef 1 par 3"}) {
        EXPECT_NE(RecoverableErrorOf([&] { Load(text); }).find("Bad syntax."), std::string::npos) << text;
    }
}
