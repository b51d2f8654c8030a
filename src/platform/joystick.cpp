/*
 * Reads the joystick once per poll and queues its position as one event, then a key event for each
 * button that changed. AxisValue turns a raw position into -256 to 256 with a dead zone in the
 * middle. JoystickButtons carries the button state from one poll to the next, so that changes can
 * be found.
 */
#include "platform/joystick.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/console/cvar.h"
#include "core/input_event.h"
#include "core/math/convert.h"
#include "core/math/fixed.h"
#include "host/input_devices.h"

namespace {

// Positions are taken to run from 0 to AxisMaximum, with rest halfway.
constexpr int AxisCentre = host::Joystick::AxisMaximum / 2;
constexpr int FullDeflection = 256;

FConsoleVariable use_joystick("use_joystick", "0", CVF_CONFIG);
FConsoleVariable joy_speedmultiplier("joy_speedmultiplier", "1", CVF_CONFIG);
FConsoleVariable joy_xsensitivity("joy_xsensitivity", "1", CVF_CONFIG);
FConsoleVariable joy_ysensitivity("joy_ysensitivity", "-1", CVF_CONFIG);
FConsoleVariable joy_xthreshold("joy_xthreshold", "0.15", CVF_CONFIG);
FConsoleVariable joy_ythreshold("joy_ythreshold", "0.15", CVF_CONFIG);

// Looked for on first use, because searching the machine's devices is slow.
std::optional<host::Joystick> Device;
std::uint32_t JoystickButtons = 0;

// `threshold` is the dead zone, as a fraction of the way from the centre to either end.
int AxisValue(int position, double threshold, double sensitivity) {
    // A dead zone of the whole way leaves nothing to scale and would divide by zero below. The
    // negated test also catches NaN.
    if (!(threshold < 1)) return 0;
    const std::int64_t deflection = position - AxisCentre;
    const std::int64_t dead = FloatToInt(AxisCentre * threshold);
    // The centre is tested by itself because a negative threshold makes `dead` negative, and a
    // stick at rest would then give a value.
    if (deflection == 0 || std::abs(deflection) < dead) return 0;

    // Stretches what lies beyond the dead zone over the full range. Were AxisCentre 1000 and the
    // threshold 0.15, a deflection of 575 would leave 425 of 850 live, giving about 128.
    const FixedPoint scale =
        FloatToFixed(FullDeflection / (AxisCentre * (1 - threshold)) * sensitivity * joy_speedmultiplier.Number());
    const std::int64_t live = deflection > 0 ? deflection - dead : deflection + dead;
    // Sensitivities above 1 can pass the full deflection, hence the clamp.
    return static_cast<int>(std::clamp<std::int64_t>(live * scale >> 16, -FullDeflection, FullDeflection));
}

void PostButtonChanges(std::uint32_t buttons) {
    for (int key = KeyCode::Joy1; key <= KeyCode::Joy32; ++key) {
        const std::uint32_t bit = 1u << (key - KeyCode::Joy1);
        // The exclusive or picks out changes: from binary 0101 to 0110, Joy1 goes up, Joy2 goes
        // down and Joy3, still held, queues nothing.
        if (((buttons ^ JoystickButtons) & bit) != 0) D_QueueEvent({(buttons & bit) != 0 ? IE_KeyDown : IE_KeyUp, key});
    }
    JoystickButtons = buttons;
}

}  // namespace

void I_ReadJoystick() {
    if (!use_joystick.IsOn()) return;
    if (!Device) Device.emplace();
    const std::optional<host::Joystick::State> state = Device->Read();
    if (state) {
        D_QueueEvent({IE_Joystick, 0, AxisValue(state->x, joy_xthreshold.Number(), joy_xsensitivity.Number()),
                      AxisValue(state->y, joy_ythreshold.Number(), joy_ysensitivity.Number())});
    }
    // One that was unplugged leaves no button held.
    PostButtonChanges(state ? state->buttons : 0);
}

void I_CloseJoystick() { Device.reset(); }
