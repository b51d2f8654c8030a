// The commands that go to another map, or play its music.
#include "core/console/command.h"
#include "core/console/print.h"
#include "core/math/convert.h"
#include "core/text/string_table.h"
#include "core/wad/wad.h"
#include "game/flow/cheat_commands.h"
#include "game/flow/level_entry.h"
#include "sound/music/music.h"
#include "world/edition.h"
#include "world/game_state.h"
#include "world/map_record.h"
#include "world/net_commands.h"

namespace {

// Exclusive: 99 is the highest number looked up.
constexpr int MapNumberLimit = 100;

// Two digits: a map's number, or its episode and its place there.
std::string MapNameFromDigits(std::string_view digits) {
    // The caller must pass at least two characters. "24" gives map 24 where maps are numbered (10
    // * 2 + 4), and otherwise episode 2, map 4.
    const int first = digits[0] - '0';
    const int second = digits[1] - '0';
    return MapsAreNumbered() ? G_MapNameFromNumbers(1, 10 * first + second) : G_MapNameFromNumbers(first, second);
}

const MapRecord* MapOfMusicWord(const std::string& word) {
    // Only the first two characters count here; a shorter word names no map.
    if (!MapsAreNumbered()) return word.size() >= 2 ? G_MapRecordByName(MapNameFromDigits(word)) : nullptr;
    const int number = TextToInt(word);
    return number < MapNumberLimit ? G_MapRecordByName(G_MapNameFromNumbers(1, number)) : nullptr;
}

const ConsoleCommand warpCommand("zqclev", [](const CommandArgs& args) {
    // The length is checked before MapNameFromDigits reads both digits.
    if (C_CheatsRefused() || args[1].size() != 2) return;
    const std::string map = MapNameFromDigits(args[1]);
    // An unknown map ends the command without a message and without touching the current game.
    if (W_TryNumForName(map) == NoLump) return;
    D_PrintString(StringId::STSTR_CLEV);
    G_RequestNewGame(map);
});

const ConsoleCommand changeMapCommand("changemap", [](const CommandArgs& args) {
    // One machine alone may decide for everyone, and the message counts players from 1.
    if (Multiplayer && ConsolePlayer != Arbitrator) {
        C_Print("Only player %d can change the map.\n", Arbitrator + 1);
        return;
    }
    if (args.Count() < 2) return;
    if (W_TryNumForName(args[1]) == NoLump) {
        C_Print("No map %s\n", args[1].c_str());
        return;
    }
    // The change goes out as a net command instead of happening here, so the name is checked
    // first, while the mistake can still be reported to the one who typed it.
    Net_Queue(ChangeMapCommand{args[1]});
});

const ConsoleCommand mapMusicCommand("zqmus", [](const CommandArgs& args) {
    if (args.Count() < 2) return;
    const MapRecord* map = MapOfMusicWord(args[1]);
    // No such map gives a message, while a map that exists but names no music leaves the current
    // tune playing silently, with no message.
    if (map == nullptr) {
        D_PrintString(StringId::STSTR_NOMUS);
    } else if (!map->music.empty()) {
        S_SwitchMusic(map->music, true);
        D_PrintString(StringId::STSTR_MUS);
    }
});

const ConsoleCommand changeMusicCommand("changemus", [](const CommandArgs& args) {
    if (args.Count() > 1) S_SwitchMusic(args[1], true, MusicSource::AnyPath);
});

}  // namespace
