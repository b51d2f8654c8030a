/*
 * Runs one game tic in a fixed order: departed players are removed, reborn ones respawned and
 * waiting requests carried out, and only then are the players' commands taken, for the special
 * buttons and the ticker of the current phase to act on. Saves, screenshots and changes of game
 * are merely noted, in SaveSlotDue, ScreenshotDue and PendingAction, and carried out between the
 * tickers' runs, so that no level is replaced while it is being run. When a demo runs out in the
 * middle of a tic, the phase ticker is skipped and the title sequence may move on instead.
 */
#include "game/flow/ticker.h"

#include <optional>
#include <utility>

#include "core/console/print.h"
#include "core/text/strings.h"
#include "game/demos/playback.h"
#include "game/demos/recorder.h"
#include "game/flow/level_entry.h"
#include "game/flow/level_exit.h"
#include "game/flow/title_cycle.h"
#include "game/net/dispatcher.h"
#include "game/net/net_game.h"
#include "game/net/nodes.h"
#include "game/net/tic_entries.h"
#include "game/saves/savegame.h"
#include "game/ui/automap.h"
#include "game/ui/console.h"
#include "game/ui/finale.h"
#include "game/ui/intermission.h"
#include "game/ui/status_bar.h"
#include "platform/input.h"
#include "play/level/play_tic.h"
#include "play/player/rebirth.h"
#include "render/canvas/screenshot.h"
#include "sound/music/music.h"
#include "world/actor.h"
#include "world/player.h"

namespace {

constexpr int FastestForwardWithoutTurbo = 50 << 8;
constexpr int TurboNoticeInterval = 32;
constexpr int TurboNoticeRounds = 4;

std::optional<int> SaveSlotDue;
std::optional<std::string> ScreenshotDue;

void RespawnPlayers() {
    for (int player = 0; player < MaxPlayers; ++player) {
        if (PlayerInGame[player] && Players[player].playerState == PlayerState::Reborn) G_RespawnPlayer(player);
    }
}

void CarryOut(GameAction action) {
    switch (action) {
        case PA_LoadLevel: return G_EnterLevel(PreviousEntryPosition);
        case PA_NewGame: return G_StartRequestedGame();
        case PA_LoadGame: return G_ReadSavegame();
        case PA_PlayDemo: return G_StartDemoPlayback();
        case PA_LevelCompleted: return G_FinishLevel();
        case PA_NextMap: return G_AdvanceToNextMap();
        case PA_FullConsole:
            C_EnterFullConsole();
            // The caller has already cleared the action, so this second clearing drops one that
            // was set while the console was being entered.
            PendingAction = PA_None;
            return;
        case PA_None: return;
    }
}

void CarryOutRequests() {
    // Each request is emptied before it is acted on, so one that fails with an exception is not
    // tried again every tic. A save that comes due outside a level is dropped, not kept for the
    // next level.
    if (const auto slot = std::exchange(SaveSlotDue, {}); slot && GamePhase == GP_Level) G_WriteSavegame(*slot);
    if (const auto fileName = std::exchange(ScreenshotDue, {})) M_ScreenShot(*fileName);

    const Phase phaseBefore = GamePhase;
    while (PendingAction != PA_None) {
        // The action is cleared before it runs, because it may set a follow-up, which the loop
        // then carries out in the same tic. Clearing it afterwards would lose the follow-up.
        CarryOut(std::exchange(PendingAction, PA_None));
        C_FitConsoleHeight();
    }
    // Judged once, after all actions: the title page is kept if they end on the title pages again.
    if (phaseBefore == GP_TitlePages && GamePhase != GP_TitlePages) D_ReleaseTitlePage();
}

void NoteTurbo(int number) {
    const PlayerRecord& player = Players[number];
    // Each number has one tic in a round of 32 * 4 = 128: player 1 is looked at when gametic % 128
    // is 32, player 2 when it is 64. Someone who runs too fast all the time is thus named once a
    // round and not every tic.
    const bool hisTurn = gametic % (TurboNoticeInterval * TurboNoticeRounds) == number * TurboNoticeInterval;
    if (hisTurn && player.command.forward > FastestForwardWithoutTurbo) {
        C_Print("%s is turbo!\n", Printable(player.userInfo.name).c_str());
    }
}

// The word stored here comes back in the command that the player's node builds for the same slot.
void CheckConsistency(int number, int slot) {
    PlayerRecord& player = Players[number];
    std::int16_t& stored = ConsistencyRings[number][slot];
    // The comparison must come before the slot is overwritten below, as it needs the word from the
    // slot's previous use. Up to tic BACKUPTICS the ring has not been round once, so there may be
    // nothing valid to compare with.
    if (gametic > BACKUPTICS && stored != player.command.consistency) player.inconsistency = 1;
    stored = static_cast<std::int16_t>(player.body ? player.body->x : 0);
}

void TakeDeliveredCommand(int number) {
    const int slot = RingSlot(CommandTic());
    Players[number].command = TicRings[number][slot].command;
    // Must come before the recording: while a demo is recorded, this leaves in the slot only the
    // commands that were carried out, and G_RecordTic is handed the same slot.
    Proto_RunTicNetCommands(number, slot);
    if (DemoRecording) G_RecordTic(Players[number].command, number, slot);
    if (NetGame && IsFirstTicOfCommand() && NodeOfPlayer(number) != nullptr) CheckConsistency(number, slot);
}

// False when a demo has run out. While one plays, what the viewer's node delivers counts for nothing.
bool TakeCommands() {
    for (int player = 0; player < MaxPlayers; ++player) {
        if (!PlayerInGame[player]) continue;
        if (DemoPlayback) {
            G_PlaybackTic(Players[player].command, player);
            // Asked again after every player, since reading a command can end the playback. The
            // players after that one keep their old commands, which does no harm because the
            // caller then skips the tic.
            if (!DemoPlayback) return false;
        } else {
            TakeDeliveredCommand(player);
        }
        NoteTurbo(player);
    }
    return true;
}

void TogglePause() {
    Paused = !Paused;
    if (Paused) {
        S_SuspendMusic();
        I_ReleaseMouse();
    } else {
        S_ContinueMusic();
        I_CaptureMouse();
    }
}

void ApplySpecialButtons() {
    for (int player = 0; player < MaxPlayers; ++player) {
        const int buttons = Players[player].command.buttons;
        if (!PlayerInGame[player] || !(buttons & BT_Special)) continue;

        if ((buttons & BT_SpecialMask) == BT_SpecialPause) {
            // This toggles once for each player who asks, so two who press pause in the same tic
            // cancel each other out.
            TogglePause();
        } else if ((buttons & BT_SpecialMask) == BT_SpecialSave && GamePhase == GP_Level && !DemoPlayback) {
            // Only noted here and written at the start of the next tic, before new commands are
            // taken. If two players save in one tic, the slot of the higher-numbered one wins.
            SaveSlotDue = (buttons & BT_SaveSlotMask) >> SaveSlotButtonShift;
        }
    }
}

void RunPhaseTicker() {
    switch (GamePhase) {
        case GP_Level:
            P_RunGameTic();
            ST_RunTic();
            AM_RunTic();
            break;
        case GP_Intermission: WI_RunTic(); break;
        case GP_Finale: F_RunTic(); break;
        case GP_TitlePages: D_TickTitlePage(); break;
        default: break;
    }
}

}  // namespace

void G_RunTic() {
    Net_RemoveDepartedPlayers();
    RespawnPlayers();
    CarryOutRequests();
    if (TakeCommands()) {
        ApplySpecialButtons();
        RunPhaseTicker();
    } else {
        // The demo's players are gone, so its level may neither run nor be drawn again.
        if (TitleAdvanceRequested) D_AdvanceTitleSequence();
        // Carries out at once whatever action the title sequence has just asked for, instead of a
        // tic later.
        CarryOutRequests();
    }
}

void G_RequestScreenshot(std::string_view fileName) { ScreenshotDue = fileName; }

void G_AbandonGame() {
    G_FinishDemo();
    Net_LeaveGame();
    SingleTics = false;
    SaveSlotDue.reset();
    if (GamePhase == GP_StartUp) GamePhase = GP_FullConsole;  // no game will come to end the start-up
    // Set last, so that it replaces any action still pending from the abandoned game.
    PendingAction = PA_FullConsole;
}

void G_RefuseRequest(const std::string& message) {
    C_Print("%s\n", message.c_str());
    if (GamePhase == GP_StartUp || GamePhase == GP_StartFromConsole) G_AbandonGame();
}
