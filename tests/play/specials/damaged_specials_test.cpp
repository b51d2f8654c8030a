// A savegame may hold anything, so every stored special must either be refused or run safely.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/kit/script_assembler.h"
#include "core/archive/object_archive.h"
#include "core/files/lzo_file.h"
#include "game/flow/level_entry.h"
#include "support/archived_bytes.h"
#include "support/errors.h"
#include "support/special_calls.h"

namespace {

using content::Box;
using enum LineSpecial;

constexpr LineSpecial Movers[] = {RaiseDoor,   Crusher,     StairsUp,  ElevatorUpBy, WaggleFloor,  EndlessLift,
                                  ClosePillar, StrobeLight, GlowLight, PolyMove,     PolyTurnLeft, PolySlideDoor};

// A room with a polyobject for each of the movers, numbered and tagged from 1.
content::MapBuilder Workshop() {
    content::MapBuilder map;
    for (int tag = 1; tag <= std::ssize(Movers); ++tag) {
        const content::Point centre{0, tag * 160};
        map.Room(content::Square(centre, 64), {.special = SECTOR_Push, .tag = tag});
        map.Polyobject(tag, content::Square(centre, 8), centre);
    }
    map.Room(Box(128, 0, 256, 128));
    map.Line({128, 0}, {128, 128}).Special(ScrollFloor, {1, 2 | 4, 2});
    map.Line({128, 128}, {256, 128}).Special(Wind, {1, 20, 64});
    map.Line({256, 128}, {256, 0}).Use(StartScript, {1}).Repeat().Texture("SW1PLAIN");
    map.PlayerStart(1, {224, 64});
    map.Scripts(content::ScriptAssembler().Script(1).Push({1}).Delay(2).Print("text").Op(PCODE_Restart).Assemble());
    return map;
}

ByteVector Stored(DThinker& thinker) {
    return ArchivedBytes([&](FObjectArchive& archive) { archive.PutObject(&thinker); });
}

bool Loads(const ByteVector& bytes) {
    FLZOMemFile file;
    file.OpenInMemory();
    file.PutBytes(bytes);
    file.Finish();
    file.ReadKeptImage();
    return RecoverableErrorOf([&] { FObjectArchive(file).GetObject<DThinker>(); }) == NoError;
}

TEST(DamagedSpecials, AreRefusedOrRunSafely) {
    constexpr std::size_t MostBytesTried = 80;  // past this there is only a script's stack
    TestLevel level(Workshop());
    for (int tag = 1; tag <= std::ssize(Movers); ++tag) ASSERT_TRUE(RunSpecial(Movers[tag - 1], {tag, 8, 16, 16}));
    level.Use();
    level.Player().Remove();  // so that the script does not drag its activator into the archive

    std::vector<ByteVector> thinkers;
    for (DThinker& thinker : Thinkers<DThinker>()) thinkers.push_back(Stored(thinker));
    ASSERT_EQ(thinkers.size(), std::size(Movers) + 5);  // two scrollers, the wind, the switch and the scripts

    for (const ByteVector& sound : thinkers) {
        G_StartGameOnMap("MAP01");
        EXPECT_TRUE(Loads(sound));
        for (std::size_t place = 0; place < std::min(sound.size(), MostBytesTried); ++place) {
            for (const std::uint8_t value : {0x7F, 0xFF}) {
                ByteVector damaged = sound;
                damaged[place] = value;
                G_StartGameOnMap("MAP01");
                if (Loads(damaged)) level.Run(3);
            }
        }
    }
}

}  // namespace
