/*
 * Moves the console between hidden, lowering, shown and raising, and takes in the text printed to
 * it. Opening or closing sets the state, and the tick functions then change the height until the
 * slide ends; entering the full console or dismissing it skips the slide. Printed text goes to the
 * notify lines once there is a screen, and to the scroll-back buffer in any case. The text, input
 * line, height and scroll position live in the one Console that TheConsole returns, which the
 * drawing and key handling use too.
 */
#include "game/ui/console.h"

#include <algorithm>
#include <utility>

#include "core/console/command.h"
#include "core/upcalls.h"
#include "game/demos/playback.h"
#include "game/flow/title_cycle.h"
#include "game/ui/console_state.h"
#include "game/ui/messages.h"
#include "platform/input.h"
#include "platform/tic_clock.h"
#include "render/canvas/screen.h"
#include "render/palette/palette.h"
#include "sound/sequences.h"
#include "sound/sound.h"
#include "world/front_end.h"
#include "world/game_state.h"
#include "world/level_state.h"

namespace {

constexpr int ScreensOfScrollBack = 10;
constexpr int BlinkTics = 17;
constexpr int TicsBetweenRefreshes = 2;
constexpr int LastChatLevel = 63;

void StartLowering() {
    ConsoleState = CS_LOWERING;
    TheConsole().line.StopSuggesting();
    I_ReleaseMouse();
}

void StartRaising() {
    ConsoleState = CS_RAISING;
    C_ClearNotify();
    I_CaptureMouse();
}

void Slide(Console& console, int tics) {
    // On a screen of 200 rows this is 16 rows a tic, so the console reaches its full 100 rows in
    // the seventh tic. The limits below make it stop exactly at the end, which the equality tests
    // rely on.
    const int distance = tics * (ScreenCanvas->Height * 2 / 25);
    if (ConsoleState == CS_LOWERING) {
        console.height = std::min(console.height + distance, ScreenCanvas->Height / 2);
        if (console.height == ScreenCanvas->Height / 2) ConsoleState = CS_SHOWN;
    } else if (ConsoleState == CS_RAISING) {
        console.height = std::max(console.height - distance, 0);
        if (console.height == 0) ConsoleState = CS_HIDDEN;
    }
}

// While the main loop is not drawing frames, during start-up and long loads, this shows what is being printed.
void C_RefreshStartupScreen() {
    // Starts below zero so that a refresh is possible even at a tic count of 0.
    static int lastTic = -TicsBetweenRefreshes;
    const bool busy = GamePhase == GP_StartUp || (PendingAction != PA_None && ConsoleState == CS_SHOWN);
    if (!busy || !ConsoleInGame || !ScreenCanvas || I_TicCount() - lastTic < TicsBetweenRefreshes) return;
    // Set before drawing, so that text printed by the drawing itself within the next two tics does
    // not start another refresh.
    lastTic = I_TicCount();
    const CanvasLock lock(*ScreenCanvas);
    C_RenderConsole();
    I_PresentFrame();
}

const ConsoleCommand toggleConsoleCommand("toggleconsole", C_OpenOrCloseConsole);

const ConsoleCommand historyCommand("history", [] {
    for (const std::string& line : TheConsole().line.History()) C_Print("   %s\n", line.c_str());
});

const ConsoleCommand clearCommand("clear", [] {
    TheConsole().text.Clear();
    TheConsole().scrollBack = 0;
    C_ClearNotify();
});

const ConsoleCommand echoCommand("echo", [](const CommandArgs& args) {
    if (args.Count() > 1) C_Print("%s\n", args.JoinFrom(1).c_str());
});

}  // namespace

Console& TheConsole() {
    static Console console;
    return console;
}

bool C_FillsScreen() { return GamePhase == GP_FullConsole || GamePhase == GP_StartUp; }

void C_OutputText(PrintLevel level, std::string_view text, bool highlighted) {
    if (ConsoleInGame) C_NotifyText(level, text);
    const bool chat = level >= PL_SAY && level <= LastChatLevel;
    Console& console = TheConsole();
    // A new line brings a scrolled-back view down to the newest text; text that merely extends the
    // current line leaves the view alone.
    if (console.text.Append(text, chat || highlighted, highlighted)) console.scrollBack = 0;
    C_RefreshStartupScreen();
}

void C_SetupConsole(int width, int height, bool inGame) {
    Console& console = TheConsole();
    // Loaded once and then kept through later changes of screen size.
    if (inGame && !console.background) console.background = C_LoadBackground();
    ConsoleInGame = inGame;
    // With glyphs of 8 pixels, a 640x400 screen gets 78 columns and 500 lines. The two columns
    // taken off leave a margin at the sides.
    console.text.Resize(width / ConsoleGlyphSize - 2, height / ConsoleGlyphSize * ScreensOfScrollBack);
    console.scrollBack = 0;
    C_ClearNotify();
    if (inGame && GamePhase == GP_StartUp) C_EnterFullConsole();
}

void C_ResizeConsole() {
    C_SetupConsole(ScreenCanvas->Width, ScreenCanvas->Height, true);
    C_FitConsoleHeight();
}

void C_FitConsoleHeight() {
    if (!ScreenCanvas) return;
    int& height = TheConsole().height;
    if (C_FillsScreen()) {
        height = ScreenCanvas->Height;
    } else if (height > ScreenCanvas->Height / 2 || ConsoleState == CS_SHOWN) {
        // A fully shown console follows the new half height up or down, while a sliding one is
        // only cut back if it is too tall.
        height = ScreenCanvas->Height / 2;
    }
}

void C_OpenOrCloseConsole() {
    if (GamePhase == GP_TitlePages || DemoPlayback) {
        // Here the console does not slide: the change to the full console is requested through
        // PendingAction instead.
        PendingAction = PA_FullConsole;
    } else if (ChatMode == ChatAudience::Closed && !ConsoleIsOpen()) {
        StartLowering();
    } else if (!C_FillsScreen()) {
        StartRaising();
    }
}

void C_EnterFullConsole() {
    G_StopDemoPlayback();
    TitleAdvanceRequested = false;
    ConsoleState = CS_SHOWN;
    TheConsole().line.StopSuggesting();
    // During start-up the phase stays as it is, and the level, sound, blend and mouse are left
    // alone.
    if (GamePhase != GP_StartUp) {
        GamePhase = GP_FullConsole;
        Level.music.clear();
        S_ResetForLevel();
        S_HaltAllSequences();
        V_RequestBlend(0, 0, 0, 0);
        I_ReleaseMouse();
    }
    // Has to come after the phase is set, because the height depends on whether the console fills
    // the screen.
    C_FitConsoleHeight();
}

void C_DismissConsole() {
    if (C_FillsScreen()) return;
    ConsoleState = CS_HIDDEN;
    TheConsole().height = 0;
    TheConsole().line.StopSuggesting();
    // While a menu is open the mouse is not captured.
    if (!MenuActive) I_CaptureMouse();
}

namespace {

void TickConsole(int elapsed) {
    static int blinkTics = 0;
    Console& console = TheConsole();
    if (ConsoleState != CS_HIDDEN && ScreenCanvas) {
        C_RepeatHeldKey();
        Slide(console, elapsed);
        // Clamped last, since held page keys move the view without a limit and the slide changes
        // the height from which the limit is computed.
        console.scrollBack = std::clamp(console.scrollBack, 0, console.ScrollLimit());
    }
    if (++blinkTics % BlinkTics == 0) console.cursorLit = !console.cursorLit;
}

}  // namespace

void C_TickConsole() {
    static int lastTic = 0;
    // Slides by the game tics passed since the previous call. If gametic has gone back, as when it
    // restarts, the difference is negative and counts as 0.
    TickConsole(std::max(gametic - std::exchange(lastTic, gametic), 0));
}

void C_TickStillConsole(int clockTics) { TickConsole(std::max(clockTics, 0)); }
