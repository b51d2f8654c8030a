/*
 * Checks how a sector's light changes over time, whether a line special starts the effect or the
 * sector's own kind does. A test builds a small map, makes a TestLevel from it and samples the
 * light once per tic. Sampling also advances the level, so a later call goes on where the one
 * before stopped, and the expected lists fix timing as well as brightness.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/special_calls.h"

namespace {

using content::Box;
using content::MapBuilder;
using Levels = std::vector<int>;
using enum LineSpecial;

// Sector 0, tagged 1, has light 200; its neighbours have 160 and 230.
MapBuilder LitRoom(content::Number special = 0) {
    MapBuilder map;
    map.Room(Box(0, 0, 128, 128), {.light = 200, .special = special, .tag = 1});
    map.Room(Box(-128, 0, 0, 128), {.light = 160});
    map.Room(Box(128, 0, 256, 128), {.light = 230});
    map.PlayerStart(1, {-64, 64});
    return map;
}

Levels Lights(TestLevel& level, int tics) {
    return Watch(level, tics, [] { return Sectors[0].lightLevel; });
}

TEST(Lights, FollowTheirLineSpecial) {
    // Raising and lowering stop at 255 and 0, so 200 + 100 gives 255. A fade from 200 to 100 over
    // 4 tics shows the old level once and then moves 25 a tic; a glow between 160 and 100 over 3
    // tics moves 20. A duration of 0 lands at once.
    const struct {
        LineSpecial special;
        SpecialArgs args;
        Levels levels;
    } cases[] = {
        {Brighten, {1, 30}, {230}},
        {Brighten, {1, 100}, {255}},
        {Darken, {1, 250}, {0}},
        {SetLight, {1, 35}, {35}},
        {LightToDimmest, {1}, {160}},
        {LightToBrightest, {1}, {230}},
        {FadeLight, {1, 100, 4}, {200, 175, 150, 125, 100, 100, 100}},
        {FadeLight, {1, 100, 0}, {100, 100}},
        {GlowLight, {1, 100, 160, 3}, {160, 140, 120, 100, 120, 140, 160, 140}},
        {GlowLight, {1, 100, 160, 0}, {100, 100}},
        {StrobeLight, {1, 300, 50, 2, 3}, {50, 50, 50, 255, 255, 50}},
    };
    for (const auto& [special, args, levels] : cases) {
        TestLevel level(LitRoom());
        EXPECT_TRUE(RunSpecial(special, args));
        EXPECT_EQ(Lights(level, std::ssize(levels)), levels) << int(special);
    }
}

TEST(Lights, FinishedFadeLetsGo) {
    TestLevel level(LitRoom());
    RunSpecial(FadeLight, {1, 100, 4});
    // The fade has to be over by now, since one still running would write over the 77.
    level.Run(6);
    RunSpecial(SetLight, {1, 77});
    EXPECT_EQ(Lights(level, 1), Levels{77});
}

TEST(Lights, SectorKindsShowTheirLevelsAndKeepOnlyWhatStillMatters) {
    using enum SectorKind;
    const struct {
        SectorKind kind;
        std::set<int> levels;
        SectorKind kindLeft;
    } cases[] = {
        {FlashingLight, {160, 200}, None},
        {FastStrobe, {160, 200}, None},
        {SlowStrobe, {160, 200}, None},
        {HurtingStrobe, {160, 200}, HurtingStrobe},
        {GlowingLight, {168, 176, 184, 192}, None},
        {FireLight, {176, 184, 200}, None},
        {SecondSky, {200}, SecondSky},  // no light, but a sky of its own
    };
    for (const auto& [kind, levels, kindLeft] : cases) {
        TestLevel level(LitRoom(int(kind) | SECTOR_Secret));
        const Levels seen = Lights(level, 400);
        EXPECT_EQ(std::set(seen.begin(), seen.end()), levels) << int(kind);
        // A kind that only sets up a light is dropped, while one still needed during play stays.
        // The secret bit survives either way.
        EXPECT_EQ(Sectors[0].special, int(kindLeft) | SECTOR_Secret);
        EXPECT_EQ(TotalSecrets, 1);
        EXPECT_EQ(Sectors[0].sky, kind == SecondSky ? OwnSkyBit : 0) << int(kind);
    }
}

TEST(Lights, StrobesInStepKeepTimeAndGoBlackWithoutADimmerNeighbour) {
    for (const auto& [kind, dark] : {std::pair(SectorKind::FastStrobeInStep, 15), {SectorKind::SlowStrobeInStep, 35}}) {
        MapBuilder map = LitRoom(kind);
        // With the 160 neighbour raised to 200 nobody is dimmer than the room, so the dark phase
        // is 0 and not a neighbour's level.
        map.Style(1).light = 200;
        TestLevel level(map);
        EXPECT_EQ(Lights(level, dark), Levels(dark, 0));
        EXPECT_EQ(Lights(level, 6), (Levels{200, 200, 200, 200, 200, 0}));
    }
}

TEST(Lights, FlickerIsNotClamped) {
    TestLevel level(LitRoom());
    RunSpecial(FlickerLight, {1, 300, 20});
    EXPECT_EQ(Sectors[0].lightLevel, 300);
    const Levels seen = Lights(level, 200);
    EXPECT_EQ(std::set(seen.begin(), seen.end()), (std::set{20, 300}));
}

TEST(Lights, PhasedLightPulsesOncePerCycle) {
    TestLevel level(LitRoom(SectorKind::PhasedLight));  // starts at phase 63 - 200 % 64 = 55
    const Levels cycle = Lights(level, 64);
    EXPECT_EQ(cycle[55 - 23], 48);
    // The steps are whole numbers above a base of 48: 207 / 12 is 17, giving 65, and 207 * 11 / 12
    // is 189, giving 237.
    EXPECT_EQ(cycle[55 - 22], 48 + 207 / 12);
    EXPECT_EQ(cycle[55 - 12], 48 + 207 * 11 / 12);
    EXPECT_EQ(cycle[55 - 6], 48 + 207 / 2);
    EXPECT_EQ(Lights(level, 64), cycle);
}

TEST(Lights, PulseRunsAlongAChainThatEndsEvenWhenItLoops) {
    using enum SectorKind;
    MapBuilder map;
    map.Room(Box(-64, 0, 0, 64), {.light = 100, .special = LightChainStart});
    // The squares close a ring of alternating kinds, and only the first borders the start sector.
    // After the fourth, the walk meets the first again and has to stop. Their own light is 0, so
    // the minimum of 100 seen below comes from the start sector.
    const content::Point ring[] = {{32, 32}, {96, 32}, {96, 96}, {32, 96}};
    for (int link = 0; link < 4; ++link) {
        map.Room(content::Square(ring[link], 32), {.light = 0, .special = link % 2 ? LightChainEven : LightChainOdd});
    }
    map.PlayerStart(1, {-32, 32});
    TestLevel level(map);

    std::multiset<int> phases;
    for (const Sector& sector : Sectors) {
        const Levels cycle = Watch(level, 64, [&] { return sector.lightLevel; });
        EXPECT_EQ(std::ranges::min(cycle), 100);
        EXPECT_EQ(sector.special, 0);
        for (int tic = 0; tic < 64; ++tic) {
            // Finds the tic on which the light has just come back to its base. Five sectors share
            // 64 tics, so the offsets are 64 * n / 5 rounded down. Watching one whole cycle per
            // sector keeps the tic numbers comparable.
            if (cycle[tic] == 100 && cycle[(tic + 63) % 64] > 100) phases.insert(tic);
        }
    }
    EXPECT_EQ(phases, (std::multiset{0, 12, 25, 38, 51}));
}

}  // namespace
