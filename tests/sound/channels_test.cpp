/*
 * Plays sounds in a one-player test level and reads the channel table back to see which sounds
 * hold a slot and with what volume, priority and origin. A test calls Start() first, which loads
 * its sound definitions and starts sound, then places sources at known distances from the player
 * and compares Playing() with the names expected. The checks rest on the table behind
 * SoundChannels(), on printed text, on the drawn overlay and on the state of the simulation, not
 * on audio output.
 */
#include "sound/channels.h"

#include <gmock/gmock.h>

#include "core/console/cvar.h"
#include "core/exit_functions.h"
#include "play/effects/ambient.h"
#include "render/canvas/canvas.h"
#include "render/canvas/screen.h"
#include "sound/sequences.h"
#include "support/legible_pictures.h"
#include "support/printed.h"
#include "support/simulation_state.h"
#include "support/sound_data.h"
#include "support/test_level.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum EntityChannel;

class Channels : public testing::Test {
protected:
    void Start(const std::string& sndinfo = "", int channels = 8) {
        content::WadFile wad = SoundData(sndinfo, ":Fitful delayrand 1 9 play a end");
        AddLegibleFont(wad);
        level.emplace(wad);
        // Set before StartTestSound(), so that sound starts with this number of channels.
        OutputOf("snd_channels " + std::to_string(channels));
        StartTestSound();
        level->PlacePlayer({64, 64});
    }

    // A destructor's body runs before the members are destroyed, so the exit functions run while
    // the level still exists.
    ~Channels() override { I_RunExitFunctions(); }

    AActor& Source(int distance = 100) {
        AActor& source = level->Spawn(ActorType::MapSpot, {64, 64});
        // Spawning on the player's spot and then shifting x alone makes the distance to the player
        // exactly the argument, however large it is. Each call yields a new actor, so two calls
        // never share a source.
        source.x += Units(distance);
        return source;
    }

    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        // The names come in slot order, not in the order the sounds began, so a sound that takes
        // over a slot appears at the place of the one it replaced.
        for (const SoundChannel& channel : SoundChannels()) {
            if (channel.IsBusy()) names.push_back(SoundTable[channel.RequestedIndex].Name);
        }
        return names;
    }

    // Empty until Start() runs, because the WAD it is built from depends on the test; Source()
    // needs it filled.
    std::optional<TestLevel> level;
};

TEST_F(Channels, DistanceDecidesWhatStartsAndWhatGoesOn) {
    Start();
    AActor& walker = Source(1199);
    // The limit is 1200 units: 1199 is still heard, while "b" at exactly 1200 does not start.
    S_PlayFromActor(walker, Voice, "a");
    S_PlayFromActor(Source(1200), Voice, "b");
    // Static attenuation multiplies the distance by 3, so 400 units count as 1200 and "c" stays
    // silent. Without attenuation, distance has no say, and "d" starts at 5000.
    S_PlayFromActor(Source(400), Voice, "c", 1, ATTEN_STATIC);
    S_PlayFromActor(Source(5000), Voice, "d", 1, ATTEN_NONE);
    level->Player().x = Units(-30000);
    S_PlayAtCoords(Units(30000), 0, Voice, "e");  // too far for 32 bits
    EXPECT_THAT(Playing(), ElementsAre("a", "d"));

    // The walker stands at x = 64 + 1199 = 1263, so from 63 it is 1200 away. The refresh applies
    // the same limit to running sounds and stops "a".
    level->Player().x = Units(63);
    S_RefreshSound(&level->Player());
    EXPECT_THAT(Playing(), ElementsAre("d"));

    // With this flag, a source at 1200 units is no longer turned away. "a" takes slot 0 again,
    // which the refresh left free.
    Level.flags.Set(LevelFlag::NoSoundClipping);
    S_PlayFromActor(walker, Voice, "a");
    EXPECT_EQ(SoundChannels()[0].Priority, 9 * 125);
}

TEST_F(Channels, AThirdCopyReplacesTheLeastImportantOrStaysSilent) {
    Start();
    S_PlayFromActor(Source(), Body, "a");
    S_PlayFromActor(Source(), Weapon, "a");
    // Two copies of "a" are already playing, and an item sound ranks below both, so this one is
    // dropped and slot 0 keeps the body sound.
    S_PlayFromActor(Source(), Item, "a");
    EXPECT_EQ(SoundChannels()[0].EntityChannel, Body);
    // A voice outranks the body copy and takes its slot; the weapon copy stays, so the count
    // remains two.
    S_PlayFromActor(Source(), Voice, "a");
    EXPECT_EQ(SoundChannels()[0].EntityChannel, Voice);
    EXPECT_THAT(Playing(), ElementsAre("a", "a"));
}

TEST_F(Channels, FullChannelsGiveWayOnlyToSoundsAsImportant) {
    Start("", 2);
    S_PlayFromActor(Source(), Voice, "a");
    S_PlayFromActor(Source(), Voice, "b");
    // Both slots hold voices at the same distance, and an item sound ranks below them.
    S_PlayFromActor(Source(), Item, "c");
    EXPECT_THAT(Playing(), ElementsAre("a", "b"));
    // Equal importance is enough to take a slot: "d" replaces "a", and the local "e" replaces "b".
    S_PlayFromActor(Source(), Voice, "d");
    S_PlayLocal(Voice, "e");
    EXPECT_THAT(Playing(), ElementsAre("d", "e"));
}

TEST_F(Channels, ASourceCutsOffItsWeaponSoundOrByRuleItsOwnChannel) {
    Start();
    AActor& source = Source();
    const auto shootAndCryTwice = [&] {
        S_HaltEveryChannel();
        S_PlayFromActor(source, Weapon, "a");
        S_PlayFromActor(source, Voice, "b");
        S_PlayFromActor(source, Voice, "c");
        return Playing();
    };
    // By default a voice ends the weapon sound of the same source, yet two voices of one source
    // play side by side.
    EXPECT_THAT(shootAndCryTwice(), ElementsAre("b", "c"));
    alwaysapplydmflags.SetAtOnce("1");
    DmFlags = DmFlag::SoundsReplaceOwnChannel;
    // Under the rule it is the other way round: "c" replaces "b" on the voice channel, and the
    // weapon sound survives.
    EXPECT_THAT(shootAndCryTwice(), ElementsAre("a", "c"));

    // Auto takes a channel the source is not using, counting down from 7. The second sound
    // therefore gets 6 and does not replace the first, although the rule is still in force.
    S_PlayFromActor(source, Auto, "d");
    S_PlayFromActor(source, Auto, "e");
    EXPECT_EQ(SoundChannels()[7].EntityChannel, EntityChannel{7});
    EXPECT_EQ(SoundChannels()[6].EntityChannel, EntityChannel{6});
}

TEST_F(Channels, VolumesOutOfRangeAreRefusedWithAWord) {
    Start();
    // The messages come from the callbacks of the variables, so these have to be running before a
    // value is set.
    C_StartCVarCallbacks();
    // Both messages come without a line end.
    EXPECT_EQ(OutputOf("snd_sfxvolume 128; snd_musicvolume -1"),
              "Attempt to set sfx volume at 128Attempt to set music volume at -1");
    EXPECT_EQ(OutputOf("snd_sfxvolume 127; snd_musicvolume 127"), "");
}

TEST_F(Channels, StartByIndexAndStopOneChannelOfOneActor) {
    Start();
    AActor& first = Source(100);
    AActor& second = Source(200);
    S_PlayIndexFromActor(first, Voice, S_LookupSound("a"), 0.5f, ATTEN_STATIC);
    // Started after the voice, the weapon sound is not cut off by it.
    S_LoopIndexFromActor(first, Weapon, S_LookupSound("b"), 1, ATTEN_NORMAL);
    S_PlayIndexFromActor(second, Voice, S_LookupSound("c"), 1, ATTEN_NORMAL);
    // An index of -1 and a volume of 0 both start nothing, so neither call appears in the list
    // below.
    S_PlayIndexFromActor(second, Item, -1, 1, ATTEN_NORMAL);
    S_LoopIndexFromActor(second, Item, S_LookupSound("d"), 0, ATTEN_NORMAL);
    ASSERT_THAT(Playing(), ElementsAre("a", "b", "c"));
    const std::span<const SoundChannel> channels = SoundChannels();
    EXPECT_EQ(channels[0].Origin, SoundOrigin(first));
    EXPECT_EQ(channels[0].Volume, 0.5f);
    EXPECT_EQ(channels[0].AttenuationFactor, 3.0f);
    EXPECT_FALSE(channels[0].Looping);
    EXPECT_TRUE(channels[1].Looping);
    EXPECT_EQ(channels[2].Origin, SoundOrigin(second));

    // The first actor's voice stops; its weapon and the other actor's voice go on.
    S_StopActorChannel(first, Voice);
    EXPECT_THAT(Playing(), ElementsAre("b", "c"));
    EXPECT_FALSE(S_IsActorPlaying(&first, S_LookupSound("a")));
    EXPECT_TRUE(S_IsActorPlaying(&first, S_LookupSound("b")));
    // The second actor has only a voice, so stopping its weapon channel must change nothing.
    S_StopActorChannel(second, Weapon);
    EXPECT_THAT(Playing(), ElementsAre("b", "c"));
}

TEST_F(Channels, ASoundStaysWhereItsActorWasRemoved) {
    Start();
    AActor& source = level->Spawn(ActorType::MapSpot, {300, 64});
    S_PlayFromActor(source, Voice, "a");
    source.Remove();
    // A removed actor can still start a sound, and this one has to keep its place just as the
    // sound begun before the removal does.
    S_PlayFromActor(source, Voice, "b");
    level->Run(2);
    S_RefreshSound(&level->Player());
    // Refreshing without a listener must leave the running sounds alone.
    S_RefreshSound(nullptr);
    ASSERT_THAT(Playing(), ElementsAre("a", "b"));
    for (const int channel : {0, 1}) EXPECT_EQ(SoundChannels()[channel].CurrentX(), Units(300));
}

TEST_F(Channels, PlayerSoundsFallBackFromSkinToGenderToMale) {
    Start("player/base/x TONE player/female/x TONE player/female/y TONE player/male/y TONE player/male/z TONE");
    level->Record().userInfo.gender = Gender::Female;
    // "*x" finds the skin's own sound although a female one exists, "*y" falls to the gender, "*z"
    // to male, and "*nothing" plays nothing. All share the voice channel without replacing each
    // other.
    for (const char* name : {"*x", "*y", "*z", "*nothing"}) S_PlayFromActor(level->Player(), Voice, name);
    EXPECT_THAT(Playing(), ElementsAre("player/base/x", "player/female/y", "player/male/z"));
}

TEST_F(Channels, AmbientThingsLoopRepeatOrGoAway) {
    Start("$ambient 101 a point continuous 0.5 $ambient 102 b periodic 0 1 $ambient 103 nosuch point odd 1", 1000);
    std::vector<ActorRef> things;
    for (const int definition : {101, 102, 103, 104}) {
        AActor& thing = level->Spawn(ActorType::AmbientSound, {100, 64});
        thing.args[0] = definition;
        things.emplace_back(&thing);
    }
    level->Run(5);
    // 101 loops "a". 102 has a period of 0 and starts "b" again and again, but no more than two
    // copies play at once.
    EXPECT_THAT(Playing(), ElementsAre("a", "b", "b"));
    EXPECT_TRUE(SoundChannels()[0].Looping);
    EXPECT_EQ(SoundChannels()[0].Volume, 0.5f);
    // A definition whose sound is unknown keeps its thing; number 104 has no definition at all,
    // and its thing is gone.
    EXPECT_TRUE(things[2]);
    EXPECT_FALSE(things[3]);
}

TEST_F(Channels, AnAmbientThingWithoutATimingRepeatsAtTheLengthOfItsSound) {
    Start("$ambient 104 a point odd 1", 1000);  // "a" lasts two seconds
    AActor& thing = level->Spawn(ActorType::AmbientSound, {100, 64});
    thing.args[0] = 104;
    S_InitAmbientThing(thing, 104);  // as a map thing with its argument is
    // Gets past the wait before the first play, so that the rounds below measure only the interval
    // between plays.
    level->RunUntil([] { return !Playing().empty(); });
    for (int round = 0; round < 2; ++round) {
        // Playing() must be empty again, or RunUntil() would return at once instead of at the next
        // start.
        S_HaltEveryChannel();
        EXPECT_EQ(level->RunUntil([] { return !Playing().empty(); }), Seconds(2)) << round;
        EXPECT_FALSE(SoundChannels()[0].Looping);
    }
}

TEST_F(Channels, WhatIsHeardLeavesTheSimulationAlone) {
    Start("$ambient 1 a point random 0.1 9 1 $ambient 2 \"\" random 1 9 1");
    AActor& thing = level->Spawn(ActorType::AmbientSound, {100, 64});
    // Set before the description is taken, so that the assignment itself does not count as a
    // difference.
    thing.args[0] = 1;
    const std::string before = DescribeSimulation();
    S_InitAmbientThing(thing, 1);
    AmbientSoundStep(thing);
    // This sequence and the ambient thing both use random timing, which must not disturb anything
    // that DescribeSimulation() reports.
    S_StartNamedSectorSequence(Sectors[0], "Fitful");
    S_RefreshSound(&level->Player());
    EXPECT_THAT(Playing(), ElementsAre("a"));
    EXPECT_EQ(FirstDifference(before, DescribeSimulation()), "");

    // One without a sound removes itself, and chance must have no say in when.
    S_InitAmbientThing(thing, 2);
    EXPECT_EQ(thing.tics, 1);
}

TEST_F(Channels, TheOverlayListsThemWhileNoiseIsSet) {
    Start();
    S_PlayFromActor(Source(100), Voice, "a", 0.5f);
    const CanvasLock lock(*ScreenCanvas);
    const auto rowAfterDrawing = [](int row) {
        S_DrawSoundDebug();
        // Text rows are 8 pixels apart, so row 1 is read at y = 32 + 8 + 2 = 42.
        return ReadRow(32 + 8 * row + 2);
    };
    EXPECT_EQ(rowAfterDrawing(1), "");
    OutputOf("noise 1");
    EXPECT_EQ(rowAfterDrawing(1), "NAME X Y VOL PRI DIST CHAN");
    // The row shows the lump's name instead of "a", and x is 64 + 100 = 164.
    EXPECT_EQ(rowAfterDrawing(2), "TONE 164 64 0.5 1250 100 2");
    // Row 1 is the heading and rows 2 to 9 are the eight channels, so this is the last of them,
    // idle, and row 10 stays blank.
    EXPECT_EQ(rowAfterDrawing(9), "------");
    EXPECT_EQ(rowAfterDrawing(10), "");
}

}  // namespace
