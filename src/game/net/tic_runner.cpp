#include "game/net/tic_runner.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/text/strings.h"
#include "game/flow/ticker.h"
#include "game/flow/title_cycle.h"
#include "game/net/debug_file.h"
#include "game/net/nodes.h"
#include "game/net/tic_entries.h"
#include "game/net/tic_exchange.h"
#include "game/ui/console.h"
#include "game/ui/menu.h"
#include "game/ui/messages.h"
#include "platform/net_driver.h"
#include "platform/tic_clock.h"
#include "world/player.h"

namespace {

// How long a pass waits for a missing tic before it lets a frame be drawn.
constexpr int PatienceTics = 20;
constexpr int PollIntervalMs = 1;

struct Pacing {
    int previousEnter = 0;  // the clock at the last pass, in commands
    bool stalled = false;   // the last pass gave up waiting
    int lastClockTic = 0;   // of the last pass, for what moves while the game stands still

    int previousOwnTics = 0;
    int passesAhead = 0;  // in a row, of the node whose pace all follow
};

constexpr int PassesAheadBeforeSkip = 8;

Pacing Pace;

// Lock-step stops the game while any node's tics are missing. After a while the player is told for whom it waits.
constexpr std::int64_t SilenceBeforeNoticeMs = 3000;

struct {
    std::optional<std::int64_t> sinceMs;  // the first pass that had to give up
    std::string shown;                    // in the middle of the view
} Wait;

// The tic up to which every node's commands are known. One that is leaving will send no more and holds up nobody.
int LowestReceivedTic() {
    int lowest = std::numeric_limits<int>::max();
    for (const NetNode& node : NetNodes) {
        if (node.IsPresent()) lowest = std::min(lowest, node.receivedTics);
    }
    return lowest;
}

// Follows the clock, but works off a backlog one tic at a time.
int CommandsToRun(int elapsed, int available) {
    if (elapsed < available - 1) return elapsed + 1;
    return std::max(1, std::min(elapsed, available));
}

// Every node keeps pace with the lowest-numbered player's.
void KeepPace() {
    const auto leader = std::ranges::find(PlayerInGame, true) - PlayerInGame.begin();
    const NetNode* leaderNode = NodeOfPlayer(static_cast<int>(leader));
    if (leaderNode == nullptr || leaderNode == &NetNodes[0]) return;

    const int ownTics = NetNodes[0].receivedTics;
    if (ownTics <= leaderNode->receivedTics) Net_BuildExtraTic();
    Pace.passesAhead = Pace.previousOwnTics > leaderNode->receivedTics ? Pace.passesAhead + 1 : 0;
    Pace.previousOwnTics = ownTics;
    Net_SkipNextTic(Pace.passesAhead >= PassesAheadBeforeSkip);
}

// Once a wait has failed the next ones are short, so that the console and the menus stay usable.
bool AwaitCommands(int count, int enter) {
    const int patience = Pace.stalled ? 1 : PatienceTics;
    const auto delivered = [count] { return LowestReceivedTic() >= CommandTic() + count; };
    while (!delivered()) {
        NetUpdate();
        if (LowestReceivedTic() < CommandTic()) I_ThrowRecoverable("TryRunTics: lowtic < gametic");
        if (delivered()) break;
        if (SingleTics || I_TicCount() / TicDuplication - enter >= patience) return false;
        I_SleepMs(PollIntervalMs);
    }
    return true;
}

// One line for each node that lacks the next tic.
std::string WaitingFor() {
    std::string text;
    for (int number = 1; number < MaxNodes; ++number) {
        const NetNode& node = NetNodes[number];
        if (!node.IsPresent() || node.receivedTics > CommandTic()) continue;
        if (!text.empty()) text += '\n';
        text += Format("Waiting for %s (%s)...", Printable(Players[node.player].userInfo.name).c_str(),
                       I_NodeAddressText(number).c_str());
    }
    return text;
}

// The message stays while the game stands still, since it lasts for tics of the game.
void TellTheWait() {
    const std::int64_t now = I_ElapsedMs();
    if (!Wait.sinceMs) Wait.sinceMs = now;
    if (now - *Wait.sinceMs < SilenceBeforeNoticeMs) return;
    const std::string text = WaitingFor();
    if (text == Wait.shown) return;
    Wait.shown = text;
    C_CenterStandingMessage(text);
}

void EndTheWait() {
    Wait.sinceMs.reset();
    if (Wait.shown.empty()) return;
    Wait.shown.clear();
    C_CenterMessage("");
}

// Pause and save act once, however often their command is duplicated.
void ClearSpecialButtons() {
    for (auto& ring : TicRings) {
        TicCommand& command = ring[RingSlot(CommandTic())].command;
        if (command.buttons & BT_Special) command.buttons = 0;
    }
}

void RunOneTic() {
    if (TitleAdvanceRequested) D_AdvanceTitleSequence();
    C_TickConsole();
    M_RunTic();
    G_RunTic();
    ++gametic;
    if (!IsFirstTicOfCommand()) ClearSpecialButtons();
}

}  // namespace

void TryRunTics() {
    const int enter = I_AwaitTic(Pace.previousEnter * TicDuplication) / TicDuplication;
    const int elapsed = enter - Pace.previousEnter;
    Pace.previousEnter = enter;

    NetUpdate();
    const int available = LowestReceivedTic() - CommandTic();
    const int count = CommandsToRun(elapsed, available);
    Net_Debug("=======real: %i  avail: %i  game: %i\n", elapsed, available, count);
    // A stalled node is always ahead, and would skip every tic of its short waits along with the input read for it.
    if (!DemoPlayback && !Pace.stalled) KeepPace();

    Pace.stalled = !AwaitCommands(count, enter);
    const int clockTic = I_TicCount();
    const int clockTics = clockTic - std::exchange(Pace.lastClockTic, clockTic);
    if (Pace.stalled) {
        C_TickStillConsole(clockTics);
        M_RunTic();
        TellTheWait();
        return;
    }
    EndTheWait();

    // A timed demo that begins within the run has a frame for each of its tics, so the rest of the run is left.
    for (int i = 0; i < count && !SingleTics; ++i) {
        if (CommandTic() > LowestReceivedTic()) I_ThrowRecoverable("gametic>lowtic");
        do {
            RunOneTic();
        } while (!IsFirstTicOfCommand());
        NetUpdate();
    }
}

void RunSingleTic() {
    if (NetNodes[0].receivedTics <= CommandTic()) {
        Net_BuildLocalTic();
        Net_SendTics();
        Net_ProcessIncoming();
    }
    RunOneTic();
}
