// What the keyboard, the mouse and the window report, and the state of a joystick.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace host {

struct DeviceReport {
    enum class Kind { Key, MouseButton, MouseMotion, Wheel, FocusGained, FocusLost, CloseRequested };

    Kind kind = Kind::Key;
    int code = 0;        // a key's PC scan code, or a mouse button: 0 left, 1 right, 2 middle, 3 side
    bool down = false;   // of a key or button
    char character = 0;  // the ASCII character that the key types in the user's layout, or 0
    int x = 0;           // motion to the right
    int y = 0;           // motion toward the user, or wheel notches away from them
};

class InputDevices {
public:
    InputDevices();
    ~InputDevices();
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;

    // Everything that happened since the last call, in order. A held key is reported once.
    std::vector<DeviceReport> Poll();
};

class Joystick {
public:
    static constexpr int AxisMaximum = 65535;

    struct State {
        int x = 0;  // 0 to `AxisMaximum`
        int y = 0;
        std::uint32_t buttons = 0;
    };

    // Opens the first of the machine's first two joysticks that answers, if any does.
    Joystick();
    ~Joystick();
    Joystick(const Joystick&) = delete;
    Joystick& operator=(const Joystick&) = delete;

    // Nothing when there is no joystick, or no longer one.
    std::optional<State> Read();

private:
    std::int32_t instance = -1;
};

}  // namespace host
