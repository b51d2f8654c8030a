/*
 * Polls the host's devices and turns their reports into queued game events. Keys go straight to
 * I_PostKey, while a MouseReading gathers the mouse's reports and posts their summed motion after
 * the loop; the joystick is read last. Whether the mouse belongs to the game follows from
 * MouseReleased, WindowActive and `in_mouse`, which WantedPointerMode combines. Whatever changes
 * one of these calls UpdatePointer, so that the window's pointer mode keeps up.
 */
#include "platform/input.h"

#include <cstdlib>
#include <optional>

#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/exit_functions.h"
#include "core/input_event.h"
#include "host/display.h"
#include "host/input_devices.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/upcalls.h"
#include "platform/video.h"
#include "world/game_state.h"

namespace {

using Report = host::DeviceReport;

// The values of `in_mouse`. The direct mouse reports the device's own motion; the cursor mouse follows the pointer.
enum MouseKind { AutomaticMouse, CursorMouse, DirectMouse };

// What a pixel of motion counts for; up is positive.
constexpr host::Offset DirectMouseScale{4, -1};
constexpr host::Offset CursorMouseScale{3, -2};
// In Confined mode, presses of buttons numbered 3 and up are dropped.
constexpr int CursorMouseButtons = 3;

// Empty before I_StartInput and after I_StopInput; polling then does nothing.
std::optional<host::InputDevices> Devices;
bool MouseReleased = false;  // for the console, a menu or a pause
bool WindowActive = true;

// Declared ahead because `in_mouse` needs it as its callback, while its body comes to read
// `in_mouse` through UpdatePointer.
void I_MouseModeChanged(FConsoleVariable& mode);

FConsoleVariable use_mouse("use_mouse", "1", CVF_CONFIG);
FConsoleVariable in_mouse("in_mouse", "0", CVF_CONFIG, I_MouseModeChanged);

host::PointerMode WantedPointerMode() {
    if (MouseReleased || !WindowActive) return host::PointerMode::Free;
    return in_mouse.Number() == float{CursorMouse} ? host::PointerMode::Confined : host::PointerMode::Relative;
}

void UpdatePointer() {
    if (host::Display* window = MainWindow()) window->SetPointerMode(WantedPointerMode());
}

void I_MouseModeChanged(FConsoleVariable& mode) {
    // Keeps the value from 0 to 2: -1 becomes 0 and 7 becomes 2. A fraction such as 1.5 stays, and
    // counts as Relative.
    if (mode.Number() < float{AutomaticMouse}) mode.SetInt(AutomaticMouse);
    if (mode.Number() > float{DirectMouse}) mode.SetInt(DirectMouse);
    UpdatePointer();
}

// Gathers what the mouse does during one poll.
class MouseReading {
public:
    void Take(const Report& report) {
        // Releases come before the mode test, so that a button pressed in play still comes up
        // after the mouse was given up.
        if (report.kind == Report::Kind::MouseButton && !report.down && PostRelease(report.code)) return;
        const host::PointerMode mode = WantedPointerMode();
        // In Confined mode, buttons and the wheel work even with `use_mouse` off; PostMotion holds
        // back the motion.
        if (mode == host::PointerMode::Free || (mode == host::PointerMode::Relative && !use_mouse.IsOn())) return;
        active = true;
        if (report.kind == Report::Kind::MouseMotion) {
            motion.x += report.x;
            motion.y += report.y;
        } else if (report.kind == Report::Kind::Wheel) {
            I_PostWheelKeys(report.y);
        } else if (report.down && (mode == host::PointerMode::Relative || report.code < CursorMouseButtons)) {
            heldButtons |= 1u << report.code;
            D_QueueEvent({IE_KeyDown, KeyCode::Mouse1 + report.code});
        }
    }

    void PostMotion() const {
        if (!use_mouse.IsOn()) return;
        if (WantedPointerMode() == host::PointerMode::Relative) {
            // A click or wheel turn also sets `active`, so an event may go out with no motion in
            // it.
            if (active) Post(motion, DirectMouseScale);
        } else if (host::Display* window = MainWindow()) {
            // The motion summed from reports plays no part here; the window says how far the
            // pointer has moved.
            const host::Offset offset = window->TakePointerOffset();
            if (offset.x != 0 || offset.y != 0) Post(offset, CursorMouseScale);
        }
    }

private:
    // A press that the game saw is always followed by its release, even if the mouse was given up in between.
    bool PostRelease(int button) {
        if ((heldButtons >> button & 1) == 0) return false;
        heldButtons &= ~(1u << button);
        active = true;
        D_QueueEvent({IE_KeyUp, KeyCode::Mouse1 + button});
        return true;
    }

    static void I_PostWheelKeys(int notches) {
        const int key = notches > 0 ? KeyCode::WheelUp : KeyCode::WheelDown;
        // A wheel has no held state, so a notch is a press and a release at once: -3 queues three
        // pairs for WheelDown.
        for (int notch = 0; notch < std::abs(notches); ++notch) {
            D_QueueEvent({IE_KeyDown, key});
            D_QueueEvent({IE_KeyUp, key});
        }
    }

    static void Post(host::Offset moved, host::Offset scale) {
        // A motion of 5 right and 3 down becomes 20 and -3 from the direct mouse, 15 and -6 from
        // the cursor.
        D_QueueEvent({IE_Mouse, 0, moved.x * scale.x, moved.y * scale.y});
    }

    // Shared by all readings, because a button can stay down over many polls while a MouseReading
    // lasts for one.
    static inline unsigned heldButtons = 0;
    host::Offset motion;
    bool active = false;
};

void FollowFocus(bool focused) {
    // Must be set before UpdatePointer, which reads it to choose the mode.
    WindowActive = focused;
    UpdatePointer();
    if (!focused) I_ReleaseModifiers();
    // During a pause the music is left as it is, whichever way the focus went.
    if (Paused) return;
    if (focused) {
        S_ContinueMusic();
    } else {
        S_SuspendMusic();
    }
}

}  // namespace

void I_StartInput() {
    I_AddExitFunction(I_StopInput);
    Devices.emplace();
    C_DevPrint("KeyRepeatDelay = %u tics\n", unsigned{KeyRepeatDelay});
    C_DevPrint("KeyRepeatRate = %u tics\n", unsigned{KeyRepeatRate});
}

void I_StopInput() {
    I_CloseJoystick();
    Devices.reset();
}

void I_PollInput() {
    if (!Devices) return;
    MouseReading mouse;
    for (const Report& report : Devices->Poll()) {
        switch (report.kind) {
            case Report::Kind::Key: I_PostKey(report.code, report.down, report.character); break;
            case Report::Kind::MouseButton:
            case Report::Kind::MouseMotion:
            case Report::Kind::Wheel: mouse.Take(report); break;
            // This changes the pointer mode at once, so mouse reports later in the same poll are
            // judged by the new one.
            case Report::Kind::FocusGained:
            case Report::Kind::FocusLost: FollowFocus(report.kind == Report::Kind::FocusGained); break;
            // Needs no break, because I_Exit ends the program.
            case Report::Kind::CloseRequested: I_Exit(0);
        }
    }
    mouse.PostMotion();
    I_ReadJoystick();
}

void I_ReleaseMouse() {
    if (DisplayFullscreen) return;
    MouseReleased = true;
    UpdatePointer();
}

void I_CaptureMouse() {
    // Full-screen always captures, even with the console open, which also undoes a release made
    // earlier in a window.
    if (!DisplayFullscreen && GamePhase == GP_FullConsole) return;
    MouseReleased = false;
    UpdatePointer();
}
