/*
 * Checks how command line switches become rules, a start map and limits. Apply replaces the whole
 * command line and has the switches read again, and the tests then look at the cvars, the start
 * map and the printed text. The cases of a table run one after another without a reset, so they
 * also show that nothing is carried over from the case before.
 */
#include "app/game_switches.h"

#include <gtest/gtest.h>

#include "core/config/command_line.h"
#include "game/flow/command_builder.h"
#include "support/printed.h"
#include "world/edition.h"
#include "world/game_state.h"
#include "world/settings.h"

namespace {

using Arguments = std::vector<std::string>;

void Apply(Arguments arguments) {
    arguments.insert(arguments.begin(), "ulmaris");
    CommandLine.Replace(arguments);
    D_ApplyGameSwitches();
}

TEST(GameSwitches, SetTheRules) {
    // Against the flags of the empty command line, -respawn with -fast adds 0xA000, -deathmatch
    // adds 0x4000 and -altdeath takes 4 away. Skills count from 1 on the command line but from 0
    // in the cvar, so 3 becomes 2; a -skill without a number leaves 5.
    const struct {
        Arguments arguments;
        int flags;
        int skill;
    } cases[] = {
        {{}, 0x31004, 5},
        {{"-respawn", "-fast", "-skill", "3"}, 0x3B004, 2},
        {{"-deathmatch", "-skill"}, 0x35004, 5},
        {{"-deathmatch", "-altdeath"}, 0x35000, 5},
    };
    for (const auto& example : cases) {
        Apply(example.arguments);
        EXPECT_EQ(dmflags.Int(), example.flags);
        EXPECT_EQ(skill.Int(), example.skill);
    }
}

TEST(GameSwitches, ChooseTheStartMap) {
    // With episodes a single number is not enough to choose a map, so "-warp 2" falls back to
    // E1M1. A +map beats -warp, is cut to the eight characters of a lump name and is gone from the
    // command line afterwards.
    const struct {
        const EditionInfo& edition;
        Arguments arguments;
        const char* map;
    } cases[] = {
        {NumberedMapEdition, {"-warp"}, "MAP01"},
        {NumberedMapEdition, {"-warp", "12"}, "MAP12"},
        {ThreeEpisodeEdition, {"-warp", "2"}, "E1M1"},
        {ThreeEpisodeEdition, {"-warp", "2", "3"}, "E2M3"},
        {NumberedMapEdition, {"+map", "LONGMAPNAME", "-warp", "3"}, "LONGMAPN"},
    };
    for (const auto& example : cases) {
        Edition = example.edition;
        Apply(example.arguments);
        EXPECT_EQ(StartMap, example.map);
        EXPECT_FALSE(CommandLine.HasSwitch("+map"));
    }
}

TEST(GameSwitches, AnnounceSpeedAndTimeLimit) {
    const PrintedText printed;
    Apply({"-turbo", "150", "-klv", "-timer", "1.5"});
    EXPECT_EQ(printed.Text(),
              "turbo scale: 150%\nLevels will end after 1.5 minutes.\nKelvane: Levels will end after 20 minutes\n");
    EXPECT_EQ(turbo.Int(), 150);
    // The order of handling decides, not that of the arguments: -klv stands before -timer here,
    // yet its 20 minutes replace the 1.5.
    EXPECT_EQ(timelimit.Int(), 20);
}

}  // namespace
