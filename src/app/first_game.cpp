#include "app/first_game.h"

#include "core/config/command_line.h"
#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/exit_functions.h"
#include "core/files/paths.h"
#include "core/text/strings.h"
#include "core/wad/wad.h"
#include "game/demos/playback.h"
#include "game/demos/recorder.h"
#include "game/flow/level_entry.h"
#include "game/flow/title_cycle.h"
#include "game/net/command_queue.h"
#include "game/net/debug_file.h"
#include "game/net/net_game.h"
#include "game/saves/savegame.h"
#include "render/view/border_repaint.h"
#include "world/game_state.h"

namespace {

// The switch whose demo is requested, or null when there is none.
const char* RequestDemo() {
    const std::vector<std::string> demos = CommandLine.CollectFiles("-playdemo", ".lmp", false);
    if (!demos.empty()) {
        const std::string path = NormalizeSlashes(demos.front());
        const std::string lumpName = BaseNamePart(path);
        G_RequestDemoPlayback(W_TryNumForName(lumpName) != NoLump ? lumpName : path, DemoPurpose::Watch);
        return "-playdemo";
    }
    const auto timed = CommandLine.SwitchValue("-timedemo");
    if (!timed) return nullptr;
    G_RequestTimedDemo(*timed);
    return "-timedemo";
}

// A demo switch passes over the "+" groups. One that asks for a demo too would otherwise be lost without a word.
void NoteDemoGroupsPassedOver(const char* demoSwitch) {
    for (int i = 1; i < CommandLine.Count(); ++i) {
        const std::string& first = CommandLine.ArgAt(i);
        if (!EqualsNoCase(first, "+playdemo") && !EqualsNoCase(first, "+timedemo")) continue;
        std::vector<std::string> words{first};
        for (const std::string& word : CommandLine.PlainArgsFrom(i + 1)) words.push_back(word);
        C_Print("%s was not run: %s plays its demo\n", C_JoinArguments(words).c_str(), demoSwitch);
    }
}

// During start-up a cvar changes on this node alone, so in a network game the agreed rules are put back afterwards.
void RunRemainingGroups() {
    std::vector<std::pair<FConsoleVariable*, std::string>> agreed;
    for (FConsoleVariable* cvar : C_AllCVars()) {
        if (NetGame && cvar->Has(CVF_SHAREDINFO)) agreed.emplace_back(cvar, cvar->Text());
    }
    C_RunCommandLine(CommandLinePass::OtherGroups);
    for (const auto& [cvar, text] : agreed) {
        if (cvar->Text() == text) continue;
        cvar->SetAtOnce(text);
        if (ConsolePlayer == Arbitrator) {
            C_Print("Use +%s to set it for a network game\n", cvar->Name().c_str());
        } else {
            C_Print("Only player %d can change %s\n", Arbitrator + 1, cvar->Name().c_str());
        }
    }
}

// "-title" leaves the first game to the menus, where a new player chooses the skill. A network game or a recording
// begins as it would without it.
bool OpensAtTitle() { return CommandLine.HasSwitch("-title") && !NetGame && !DemoRecording; }

void BeginPlay() {
    if (const auto slot = CommandLine.SwitchValue("-loadgame")) G_RequestLoadGame(G_SavegamePath((*slot)[0] - '0'));
    C_LockWriteProtected();
    Net_AdvanceQueueTic();
    RunRemainingGroups();
    // A "+playdemo" or "+timedemo" group has asked for its demo in place of the first game, as the switch would.
    const bool demoRequested = PendingAction == PA_PlayDemo;
    if (PendingAction == PA_LoadGame || demoRequested) {
        // The first tic reads the savegame or starts the demo.
    } else if (OpensAtTitle()) {
        D_BeginTitleSequence();
    } else {
        R_RepaintBorder();
        G_StartGameOnMap(StartMap);
    }
    if (DemoRecording && !demoRequested) G_WriteDemoHeader();
    Net_OpenDebugFile();
    I_AddExitFunction(Net_LeaveGame);
}

}  // namespace

void D_JoinGame() {
    // Early, so that the arbitrator's values reach the other nodes.
    if (CommandLine.HasSwitch("-net")) C_RunCommandLine(CommandLinePass::SharedCVarGroups);
    D_CheckNetGame();
}

void D_BeginFirstGame() {
    if (const auto name = CommandLine.SwitchValue("-record")) G_OpenDemoRecording(*name);
    if (const char* demoSwitch = RequestDemo()) {
        NoteDemoGroupsPassedOver(demoSwitch);
    } else {
        BeginPlay();
    }
}
