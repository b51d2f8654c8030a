/*
 * Pushes SDL events into SDL's own queue and compares the engine events that a poll makes of them,
 * with SDL's dummy video driver in place of a display. The fixture starts input and video, sets a
 * mode and polls once, so that events from the start-up do not reach the first expectation. Held
 * keys, the mouse mode and the console state last from one poll to the next within a test, so the
 * order of pushes and polls matters. The video output test does without the fixture, because its
 * command line has to be in place before video starts.
 */
#include "platform/input.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "core/config/command_line.h"
#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/exit_functions.h"
#include "core/input_event.h"
#include "platform/surface.h"
#include "platform/video.h"
#include "support/errors.h"
#include "world/front_end.h"
#include "world/game_state.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Event = std::tuple<int, int, int, int>;

Event Down(int key, int character = 0, int shifted = 0) { return {IE_KeyDown, key, character, shifted}; }
Event Up(int key, int character = 0, int shifted = 0) { return {IE_KeyUp, key, character, shifted}; }
Event Moved(int x, int y) { return {IE_Mouse, 0, x, y}; }

// Empties the engine's queue after polling, so each call returns only what is new since the last
// one.
std::vector<Event> Poll() {
    I_PollInput();
    std::vector<Event> events;
    while (const auto event = D_TakeEvent()) events.emplace_back(event->Kind, event->Key, event->Value1, event->Value2);
    return events;
}

void Push(SDL_Event event) { SDL_PushEvent(&event); }

// The text goes in behind its key press, as SDL reports a typed key; an empty text pushes no
// second event.
void PushKey(SDL_Scancode position, bool down, const char* text = "", bool repeat = false) {
    SDL_Event event{.type = down ? SDL_KEYDOWN : SDL_KEYUP};
    event.key.repeat = repeat;
    event.key.keysym = {position, SDL_GetKeyFromScancode(position), 0, 0};
    Push(event);
    event = {.type = SDL_TEXTINPUT};
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    if (*text != '\0') Push(event);
}

void PushMotion(int x, int y) {
    SDL_Event event{.type = SDL_MOUSEMOTION};
    event.motion.xrel = x;
    event.motion.yrel = y;
    Push(event);
}

void PushButton(Uint8 button, bool down) {
    SDL_Event event{.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP};
    event.button.button = button;
    Push(event);
}

struct Input : testing::Test {
    Input() {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        C_ExecuteText("fullscreen 0");
        I_StartInput();
        I_StartVideo();
        I_SetVideoMode(320, 200, 8);
        Poll();
    }
    // The next test starts input and video again, so the exit functions registered here must have
    // run by then.
    ~Input() override { I_RunExitFunctions(); }
};

TEST_F(Input, KeysHaveTheirPlaceAndTheLayoutsCharacterAndDoNotRepeat) {
    PushKey(SDL_SCANCODE_Y, true, "Z");
    PushKey(SDL_SCANCODE_Y, true, "z", true);
    PushKey(SDL_SCANCODE_RCTRL, true);
    PushKey(SDL_SCANCODE_KP_ENTER, true);
    PushKey(SDL_SCANCODE_PAUSE, false);
    // 'y' comes from the layout's symbol for the key and 'Z' from the text event behind it. The
    // repeated press adds nothing, although it brings a text of its own.
    EXPECT_THAT(Poll(), ElementsAre(Down(21, 'y', 'Z'), Down(29), Down(28, '\r'), Up(255)));
}

TEST_F(Input, TheKeypadTypesInTheConsoleAndSteersOutsideIt) {
    PushKey(SDL_SCANCODE_KP_7, true, "7");
    EXPECT_THAT(Poll(), ElementsAre(Down(KeyCode::Home)));
    ConsoleState = CS_SHOWN;
    PushKey(SDL_SCANCODE_KP_7, false);
    PushKey(SDL_SCANCODE_KP_7, true);
    PushKey(SDL_SCANCODE_KP_PERIOD, true, ",");
    // The 7 went down as Home before the console opened, so it must also come up as Home, or Home
    // would stay held. The second press has no text and still types '7', and the period types '.'
    // even where the layout gives a comma.
    EXPECT_THAT(Poll(), ElementsAre(Up(KeyCode::Home), Down(8, '7', '7'), Down(83, '.', '.')));
}

TEST_F(Input, LosingTheFocusReleasesTheModifiers) {
    PushKey(SDL_SCANCODE_RSHIFT, true);
    PushKey(SDL_SCANCODE_LALT, true);
    Poll();
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(event);
    // A key let go while another window has the focus sends no release here, so without these
    // events the modifiers would stay down.
    EXPECT_THAT(Poll(), ElementsAre(Up(56), Up(42)));
}

TEST_F(Input, TheDirectMouseSumsItsMotionAndTurnsTheWheelIntoKeys) {
    PushMotion(3, 1);
    PushButton(SDL_BUTTON_RIGHT, true);
    PushMotion(2, 1);
    // The motions on either side of the button become one event behind it: 3 + 2 = 5 across gives
    // 20, and 1 + 1 = 2 down gives -2.
    EXPECT_THAT(Poll(), ElementsAre(Down(257), Moved(20, -2)));
    SDL_Event wheel{.type = SDL_MOUSEWHEEL};
    wheel.wheel.y = -2;
    Push(wheel);
    // Two notches make two full presses. The direct mouse reports its motion even when that is
    // zero.
    EXPECT_THAT(Poll(), ElementsAre(Down(261), Up(261), Down(261), Up(261), Moved(0, 0)));
}

TEST_F(Input, AReleasedMouseIsSilentButLeavesNoButtonHeld) {
    PushButton(SDL_BUTTON_LEFT, true);
    Poll();
    I_ReleaseMouse();
    PushMotion(5, 5);
    PushButton(SDL_BUTTON_RIGHT, true);
    PushButton(SDL_BUTTON_LEFT, false);
    // The left button was reported as pressed before the mouse was released, so its release still
    // gets through, while the motion and the new press are dropped.
    EXPECT_THAT(Poll(), ElementsAre(Up(256)));

    // Capturing has no effect in this phase: not even a zero motion arrives.
    GamePhase = GP_FullConsole;
    I_CaptureMouse();
    PushMotion(5, 5);
    EXPECT_THAT(Poll(), IsEmpty());
}

TEST_F(Input, TheCursorMouseMeasuresFromTheCentre) {
    FConsoleVariable& mode = *C_LookupCVar("in_mouse");
    C_StartCVarCallbacks();
    mode.SetInt(5);
    // The callback brings a mode that is too high down to 2, which is why callbacks are started
    // first.
    EXPECT_EQ(mode.Int(), 2);
    mode.SetInt(1);
    SDL_Window* window = SDL_GetWindowFromID(1);
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_WarpMouseInWindow(window, width / 2 + 10, height / 2 + 4);
    // An offset of 10 right and 4 down gives 30 and -8. It is reported once, and a cursor that has
    // not moved since gives no event.
    EXPECT_THAT(Poll(), ElementsAre(Moved(30, -8)));
    EXPECT_THAT(Poll(), IsEmpty());
}

TEST_F(Input, TheJoystickHasADeadZoneAndButtons) {
    // SDL otherwise drops joystick input while the program has no window in focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    EXPECT_THAT(Poll(), IsEmpty());
    C_ExecuteText("use_joystick 1");
    const auto tilted = [](int x, int y) { return Event{IE_Joystick, 0, x, y}; };
    EXPECT_THAT(Poll(), ElementsAre(tilted(0, 0)));

    SDL_JoystickSetVirtualAxis(stick, 0, 4000);
    SDL_JoystickSetVirtualAxis(stick, 1, -32768);
    SDL_JoystickSetVirtualButton(stick, 2, 1);
    // 4000 of 32768 is about an eighth of the way and falls in the dead zone, while the full tilt
    // gives 255 with its sign turned.
    EXPECT_THAT(Poll(), ElementsAre(tilted(0, 255), Down(266)));
    C_ExecuteText("joy_xthreshold 0; joy_speedmultiplier 2; joy_ythreshold 1");
    // With no dead zone, 4000 / 32768 of 255 is about 31, doubled to 62. A threshold of 1 swallows
    // even the full tilt on the other axis.
    EXPECT_THAT(Poll(), ElementsAre(tilted(62, 0)));

    SDL_JoystickDetachVirtual(device);
    // The button was still down when the device went, so its key has to be released here.
    EXPECT_THAT(Poll(), ElementsAre(Up(266)));
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

TEST_F(Input, ClosingTheWindowLeavesThroughTheExitFunctions) {
    // This style runs the test binary afresh for the child instead of only forking, which matters
    // once other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    I_AddExitFunction([] { std::fputs("cleaned up", stderr); });
    Push({.type = SDL_QUIT});
    EXPECT_EXIT(I_PollInput(), testing::ExitedWithCode(0), "cleaned up");
}

TEST(VideoOutput, TheSecondOneIsAlwaysFullScreenAndIndexed) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    CommandLine.Replace({"ulmaris", "-noptc"});
    I_StartVideo();
    I_SetVideoMode(320, 200, 8);
    GamePhase = GP_Level;
    C_StartCVarCallbacks();
    C_ExecuteText("fullscreen 0");
    // The request for a window is refused outright and does not stay pending for a later frame.
    EXPECT_TRUE(DisplayFullscreen);
    EXPECT_FALSE(ModeChangePending);

    Surface indexed;
    EXPECT_TRUE(I_CreateScreenSurface(indexed, 64, 64, 8));
    Surface direct;
    EXPECT_EQ(FatalErrorOf([&] { I_CreateScreenSurface(direct, 64, 64, 32); }), "Only 8-bit screens are supported");
    EXPECT_FALSE(direct.HasSurface());
    // A second stop must find nothing left to do.
    I_StopVideo();
    I_StopVideo();
}

}  // namespace
