/*
 * Plays a recorded demo in place of live input. A request is only noted, with PendingAction set;
 * G_StartDemoPlayback loads and checks the file, swaps in the demo's settings and players, and
 * starts its map. From then on G_PlaybackTic supplies commands from the body until ReadEntry finds
 * the end, and G_FinishDemo cleans up and chooses what follows by the demo's purpose. `Demo` is
 * the state they share and must exist when G_PlaybackTic is called.
 */
#include "game/demos/playback.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/config/command_line.h"
#include "core/console/command.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/files/whole_file.h"
#include "core/math/random.h"
#include "core/math/tics.h"
#include "core/scoped_value.h"
#include "core/wad/wad.h"
#include "game/demos/recorder.h"
#include "game/flow/level_entry.h"
#include "game/flow/ticker.h"
#include "game/flow/title_cycle.h"
#include "game/net/dispatcher.h"
#include "game/net/info_exchange.h"
#include "game/net/net_game.h"
#include "game/net/tic_entries.h"
#include "game/ui/console.h"
#include "platform/tic_clock.h"
#include "play/bots/capture_the_flag.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

constexpr const char* OldFormatNotice = "Varn v1.9 demos are no longer supported.";

struct {
    std::string name;
    DemoPurpose purpose = DemoPurpose::Attract;
} Request;

struct Playback {
    DemoPurpose purpose = DemoPurpose::Attract;
    // `body` reads from these bytes, so they must not change or move during playback.
    ByteVector file;
    ByteReader body;

    // All players share both.
    PlayerCommand previous;
    int repeatsLeft = 0;

    struct Stopwatch {
        std::int64_t startMs;
        int startTic;
    };
    std::optional<Stopwatch> stopwatch;
};

// Exists from the moment a demo's settings replace the viewer's.
std::unique_ptr<Playback> Demo;

ByteVector ReadDemo(const std::string& name) {
    // A longer name is not looked up as a lump, since LumpName would cut it: "mydemofile" would
    // find MYDEMOFI.
    const int lump = name.size() <= LumpName::MaxLength ? W_TryNumForName(name) : NoLump;
    ByteVector file = lump != NoLump ? W_ReadLump(lump) : M_ReadWholeFile(DemoFileName(name));
    C_Print("Playing demo %s\n", (lump != NoLump ? name : DemoFileName(name)).c_str());
    return file;
}

void ApplyHeader(const DemoHeader& header) {
    DemoVersion = header.version;
    GameSeed = header.seed;
    ConsolePlayer = DisplayedPlayer = header.consolePlayer;

    // The viewer's cvars are saved before the demo's overwrite them; G_StopDemoPlayback puts them
    // back.
    C_BackupDemoCVars();
    ByteReader settings(header.settings);
    C_UnpackCVarInfo(settings, CVF_SHAREDINFO | CVF_DEMOSTATE);

    for (int player = 0; player < MaxPlayers; ++player) {
        PlayerInGame[player] = header.userInfo[player].has_value();
        Players[player].userInfo = {};
        ByteReader info(header.userInfo[player].value_or(ByteSpan{}));
        UserInfo_Parse(player, info, false);
    }
    NetDemo = NetGame = Multiplayer = std::ranges::count(PlayerInGame, true) > 1;
}

void StartLevel(const std::string& mapName) {
    const ScopedValue starting(DemoStarting, true);
    const ScopedValue precache(PrecacheLevelGraphics, false);
    G_StartGameOnMap(mapName);
    C_DismissConsole();
}

void DropPlayer(PlayerRecord& player) {
    PlayerInGame[IndexOf(player)] = false;
    CTF_CarrierLeaves(player.userInfo.team, player.carriesFlag);
}

// Runs the net commands up to the player's next command or repeat. False where the demo ends, or is cut.
bool ReadEntry(int player) {
    ByteReader& body = Demo->body;
    while (!body.AtEnd()) {
        ByteReader arguments(TakeNetCommand(body));
        if (body.Failed()) break;

        switch (const auto code = static_cast<NetCommandCode>(arguments.U8())) {
            case NetCommandCode::EntryEnd:
                Proto_DecodePlayerCommand(Demo->previous, body);
                // One use, spent by the G_PlaybackTic call that is waiting for this entry.
                Demo->repeatsLeft = 1;
                return !body.Failed();
            case NetCommandCode::DemoRepeat:
                Demo->repeatsLeft = Net_ReadArguments<DemoRepeatCommand>(body).count + 1;
                return !body.Failed();
            case NetCommandCode::DemoEnd: return false;
            case NetCommandCode::DropPlayer:
                if (const int dropped = Net_ReadArguments<DropPlayerCommand>(arguments).player; dropped < MaxPlayers) {
                    DropPlayer(Players[dropped]);
                }
                // The last player's leaving ends the demo just as DemoEnd does.
                if (std::ranges::count(PlayerInGame, true) == 0) return false;
                break;
            default: Net_DispatchCommand(code, arguments, player);
        }
    }
    return false;
}

[[noreturn]] void ReportTiming(const Playback::Stopwatch& watch) {
    const int gameTics = gametic - watch.startTic;
    // If TicRate is 35, 20000 ms are 700 realtics, and 1400 gametics in them give 70.0 fps. For
    // the rate, a run shorter than one tic counts as one, which avoids a division by zero.
    const auto realTics = static_cast<int>((I_ElapsedMs() - watch.startMs) * TicRate / 1000);
    I_ThrowFatal("timed %i gametics in %i realtics (%.1f fps)", gameTics, realTics,
                 static_cast<double>(gameTics) / std::max(realTics, 1) * TicRate);
}

const ConsoleCommand playDemoCommand("playdemo", [](const CommandArgs& args) {
    if (args.Count() > 1) G_RequestDemoPlayback(args[1], DemoPurpose::Watch);
});

const ConsoleCommand timeDemoCommand("timedemo", [](const CommandArgs& args) {
    if (args.Count() > 1) G_RequestTimedDemo(args[1]);
});

}  // namespace

void G_RequestDemoPlayback(std::string_view name, DemoPurpose purpose) {
    Request = {std::string(name), purpose};
    PendingAction = PA_PlayDemo;
}

void G_RequestTimedDemo(std::string_view name) { G_RequestDemoPlayback(name, DemoPurpose::Time); }

namespace {

void StartPlayback() {
    auto demo = std::make_unique<Playback>();
    demo->purpose = Request.purpose;
    demo->file = ReadDemo(Request.name);

    if (!TextOf(demo->file).starts_with(ChunkId::Form)) {
        if (demo->purpose != DemoPurpose::Attract) I_ThrowRecoverable("%s", OldFormatNotice);
        return G_RefuseRequest(OldFormatNotice);
    }
    DemoHeader header;
    if (const char* fault = G_ReadDemoHeader(demo->file, header)) {
        // A timed run needs the exception, which G_StartDemoPlayback turns into a fatal error.
        if (demo->purpose == DemoPurpose::Time) I_ThrowRecoverable("%s", fault);
        return G_RefuseRequest(fault);
    }
    demo->body = ByteReader(header.body);

    // The checks of the file lie above this point, so a demo refused there stops neither a
    // recording nor a running demo. An old demo must stop before ApplyHeader, or its settings
    // would be backed up as the viewer's.
    G_FinishRecording();
    G_StopDemoPlayback();
    Net_LeaveGame();

    // Set before ApplyHeader, so that if a step below throws, G_StopDemoPlayback still finds a
    // demo and restores the cvars. The spans in `header` stay valid, as moving the pointer does
    // not move the file's bytes.
    Demo = std::move(demo);
    ApplyHeader(header);
    StartLevel(header.mapName);
    UserGame = false;
    DemoPlayback = true;
    SingleTics = Demo->purpose == DemoPurpose::Time;
    NoDrawing = SingleTics && CommandLine.HasSwitch("-nodraw");
    NoBlit = SingleTics && CommandLine.HasSwitch("-noblit");
}

}  // namespace

void G_StartDemoPlayback() {
    // Cleared first, so that an action set while the demo starts is not overwritten.
    PendingAction = PA_None;
    if (Request.purpose != DemoPurpose::Time) return StartPlayback();
    // Nobody waits at the console of a timed run, so a demo that cannot start ends the program as one that runs out.
    try {
        StartPlayback();
    } catch (const CRecoverableError& error) {
        I_ThrowFatal("%s", error.what());
    }
}

void G_StartDemoTimer() {
    // The first call starts the watch and later ones leave it alone.
    if (Demo && Demo->purpose == DemoPurpose::Time && !Demo->stopwatch) Demo->stopwatch = {I_ElapsedMs(), gametic};
}

void G_PlaybackTic(PlayerCommand& command, int player) {
    if (Demo->repeatsLeft == 0 && !ReadEntry(player)) {
        // G_FinishDemo destroys Demo, so nothing here may use it afterwards; `command` stays as
        // the caller passed it.
        G_FinishDemo();
        return;
    }
    // After a repeat count of 4 this goes from 5 to 4, and the next four calls, whichever player
    // they are for, reuse the same command.
    --Demo->repeatsLeft;
    command = Demo->previous;
}

void G_StopDemoPlayback() {
    if (!Demo) return;
    Demo.reset();
    C_RecoverDemoCVars();
    DemoPlayback = SingleTics = NoDrawing = NoBlit = false;
    Net_LeaveGame();
}

// Returns true only where an attract demo ended and the title cycle was asked to advance. A
// recording is finished even when no demo plays.
bool G_FinishDemo() {
    G_FinishRecording();
    if (!Demo) return false;

    // Both values are copied because G_StopDemoPlayback destroys the originals with Demo.
    const DemoPurpose purpose = Demo->purpose;
    const std::optional<Playback::Stopwatch> stopwatch = Demo->stopwatch;
    G_StopDemoPlayback();
    if (stopwatch) ReportTiming(*stopwatch);

    if (purpose == DemoPurpose::Attract) {
        D_RequestTitleAdvance();
        return true;
    }
    C_Print("Demo ended.\n");
    PendingAction = PA_FullConsole;
    return false;
}
