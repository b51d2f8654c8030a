// Input events, the key codes in them, and the queue in which they wait for the next tic.
#pragma once

#include <cstdint>
#include <optional>

// A key code is a keyboard scan code (128 more for an extended key), or a mouse or joystick button.
namespace KeyCode {
// clang-format off
enum : int {
    None = 0, Escape = 1,
    Digit1 = 2, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Minus, Equals, Backspace,
    Tab = 15, Q, W, E, R, T, Y, U, I, O, P, LeftBracket, RightBracket, Enter,
    Ctrl = 29, A, S, D, F, G, H, J, K, L, Semicolon, Apostrophe, Grave,
    Shift = 42, Backslash, Z, X, C, V, B, N, M, Comma, Period, Slash, RightShift,
    PadMultiply = 55, Alt, Space, CapsLock,
    F1 = 59, F2, F3, F4, F5, F6, F7, F8, F9, F10, NumLock, ScrollLock,
    Pad7 = 71, Pad8, Pad9, PadMinus, Pad4, Pad5, Pad6, PadPlus, Pad1, Pad2, Pad3, Pad0, PadPeriod,
    F11 = 87, F12, F13 = 100, F14, F15,
    Kana = 112, Convert = 121, NoConvert = 123, Yen = 125,
    PadEquals = 141, Circumflex = 144, At, Colon, Underscore, Kanji, Stop, Ax, Unlabeled,
    PadEnter = 156, RightCtrl, PadComma = 179, PadDivide = 181, SysRq = 183, RightAlt,
    Home = 199, Up, PageUp, Left = 203, Right = 205, End = 207, Down, PageDown, Insert, Delete,
    LeftWin = 219, RightWin, Apps, Pause = 255,
    Mouse1 = 256, Mouse2, Mouse3, Mouse4, WheelUp, WheelDown,
    Joy1 = 264, Joy2, Joy3, Joy4, Joy32 = 295,
};
// clang-format on
}  // namespace KeyCode

inline constexpr int KeyCodeCount = KeyCode::Joy32 + 1;

constexpr bool IsKeyCode(int key) { return key > KeyCode::None && key < KeyCodeCount; }

enum InputEventKind : std::int32_t { IE_KeyDown, IE_KeyUp, IE_Mouse, IE_Joystick };

struct InputEvent {
    InputEventKind Kind = IE_KeyDown;
    std::int32_t Key = 0;
    std::int32_t Value1 = 0;  // a key's character, or motion along x
    std::int32_t Value2 = 0;  // a key's shifted character, or motion along y
};

// A full queue gives up motion first, then presses, so that no key is left held.
void D_QueueEvent(const InputEvent& event);

// Takes the oldest event off the queue.
std::optional<InputEvent> D_TakeEvent();
