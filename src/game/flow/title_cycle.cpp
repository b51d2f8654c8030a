/*
 * Cycles through title page, advisory, demos and credits while no game runs. Cycle.step holds what
 * was shown last and so decides what follows: a page sets its time, D_TickTitlePage counts it down
 * and requests an advance, and D_AdvanceTitleSequence picks the next step. With an advisory, a
 * round goes title, advisory, demo, credits, demo, credits, until no further demo is found and the
 * title returns.
 */
#include "game/flow/title_cycle.h"

#include "core/console/command.h"
#include "core/math/convert.h"
#include "core/math/tics.h"
#include "core/text/strings.h"
#include "core/wad/wad.h"
#include "game/demos/playback.h"
#include "game/ui/console.h"
#include "render/canvas/page.h"
#include "render/canvas/screen.h"
#include "render/view/border_repaint.h"
#include "sound/music/music.h"
#include "world/edition.h"
#include "world/game_state.h"
#include "world/player.h"

namespace {

constexpr int AdvisoryX = 4;
constexpr int AdvisoryY = 160;

// What the cycle has just shown.
enum class Step { Nothing, Title, AdvisoryOrCredits, Demo };

struct {
    Step step = Step::Nothing;
    int ticsLeft = 0;
    int demoNumber = 0;
    int creditPage = 0;
    std::unique_ptr<DCanvas> page;
} Cycle;

void HoldFor(float seconds, Step step) {
    Cycle.ticsLeft = FloatToInt(seconds * TicRate);
    Cycle.step = step;
}

void ShowPage(const char* lumpName) {
    GamePhase = GP_TitlePages;
    Cycle.page = V_LoadPage(lumpName, V_EditionPageFormat());
}

void ShowTitle() {
    ShowPage(Edition.titlePage);
    HoldFor(Edition.titleTime, Step::Title);
    S_PlayMusicOnce(Edition.titleMusic);
    Cycle.creditPage = 0;
    C_DismissConsole();
}

void ShowAdvisory() {
    // The advisory is drawn onto the page that ShowTitle loaded, so Cycle.page must still be held
    // here.
    const CanvasLock lock(*Cycle.page);
    Cycle.page->PutPatch(V_Picture("ADVISOR"), AdvisoryX, AdvisoryY);
    HoldFor(Edition.advisoryTime, Step::AdvisoryOrCredits);
}

void ShowCredits() {
    ShowPage(Edition.creditPages[Cycle.creditPage]);
    HoldFor(Edition.creditTime, Step::AdvisoryOrCredits);
    // Flips between 0 and 1, so the two credit pages take turns; each title starts again with page
    // 0.
    Cycle.creditPage ^= 1;
}

// Returns false when there is none to play.
bool StartNextDemo() {
    if (TitleDemosHeldOff) return false;
    R_RepaintBorder();
    // The number goes up before the lookup: the first round asks for DEMO1, and once a miss has
    // set it to 1, the next round begins with DEMO2.
    const std::string name = Format("DEMO%d", ++Cycle.demoNumber);
    if (W_TryNumForName(name) == NoLump) {
        Cycle.demoNumber = 1;  // later rounds leave the first demo out
        return false;
    }
    G_RequestDemoPlayback(name, DemoPurpose::Attract);
    Cycle.step = Step::Demo;
    return true;
}

const ConsoleCommand endGameCommand("endgame", [] {
    if (NetGame) return;
    PendingAction = PA_FullConsole;
    Cycle.step = Step::Nothing;
});

}  // namespace

void D_BeginTitleSequence() {
    PendingAction = PA_None;
    Cycle.step = Step::Nothing;
    D_RequestTitleAdvance();
}

void D_RequestTitleAdvance() { TitleAdvanceRequested = true; }

void D_AdvanceTitleSequence() {
    LocalPlayer().playerState = PlayerState::Alive;
    TitleAdvanceRequested = false;
    UserGame = false;
    Paused = false;
    PendingAction = PA_None;
    if (Cycle.step == Step::Demo) {
        ShowCredits();
    } else if (Cycle.step == Step::Title && Edition.advisoryTime != 0) {
        // StartNextDemo stands last because calling it already counts the demo number up; it must
        // not run when another step is due.
        ShowAdvisory();
    } else if (Cycle.step == Step::Nothing || !StartNextDemo()) {
        ShowTitle();
    }
}

void D_TickTitlePage() {
    // The advance comes when the count drops below zero, so a page with ticsLeft 2 requests it on
    // its third tick.
    if (--Cycle.ticsLeft < 0) D_RequestTitleAdvance();
}

void D_DrawTitlePage() {
    if (Cycle.page) {
        V_ShowPage(*Cycle.page);
        return;
    }
    ScreenCanvas->FillRect(0, 0, ScreenCanvas->Width, ScreenCanvas->Height, 0);
    ScreenCanvas->PutConsoleChars(0, 0, "Page graphic goes here");
}

void D_ReleaseTitlePage() {
    Cycle.page.reset();
    if (Cycle.step == Step::Title) Cycle.step = Step::Nothing;  // the advisory would have no page to go on
}
