/*
 * Turns a scan code into the key the game sees, and queues it with its plain and typed characters.
 * KeyFor merges twin keys, then gives the keypad a meaning that depends on whether the console is
 * open. HeldAs remembers the outcome of each press, which I_PostKey uses for the release and
 * I_ReleaseModifiers uses to let go of Alt, Shift and Ctrl when the window loses focus.
 */
#include "platform/keyboard.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "core/console/cvar.h"
#include "core/input_event.h"
#include "world/front_end.h"
#include "world/game_state.h"

namespace {

using namespace KeyCode;

FConsoleVariable i_remapkeypad("i_remapkeypad", "1", CVF_CONFIG);

// The unshifted characters of a US keyboard.
constexpr std::array<char, 256> ScanToChar = [] {
    // A run gives its characters to consecutive key codes: '1' to Digit1, '2' to the next, and so
    // on. The codes must therefore keep this order. Keys in no run have character zero.
    constexpr std::pair<int, std::string_view> Runs[] = {
        {Escape, "\x1B"},
        {Digit1, "1234567890-=\b"},
        {Tab, "\tqwertyuiop[]\r"},
        {A, "asdfghjkl;'`"},
        {Backslash, "\\zxcvbnm,./"},
        {PadMultiply, "*"},
        {Space, " "},
        {Pad7, "789-456+1230."},
        {PadEquals, "="},
        {At, "@:_"},
        {PadEnter, "\r"},
        {PadComma, ","},
        {PadDivide, "/"},
    };
    std::array<char, 256> table{};
    for (const auto& [firstKey, characters] : Runs) std::ranges::copy(characters, table.begin() + firstKey);
    return table;
}();

struct KeyAlias {
    int from;
    int to;
};

// Both keys of a pair become one, so a binding or a test for Ctrl covers either side.
constexpr KeyAlias TwinKeys[] = {{RightCtrl, Ctrl}, {RightShift, Shift}, {RightAlt, Alt}, {PadEnter, Enter}};
constexpr KeyAlias KeypadAsDigits[] = {{Pad7, Digit7}, {Pad8, Digit8}, {Pad9, Digit9}, {Pad4, Digit4}, {Pad5, Digit5},
                                       {Pad6, Digit6}, {Pad1, Digit1}, {Pad2, Digit2}, {Pad3, Digit3}, {Pad0, Digit0}};
constexpr KeyAlias KeypadAsCursorKeys[] = {{Pad7, Home},   {Pad8, Up},         {Pad9, PageUp}, {Pad4, Left},
                                           {Pad6, Right},  {Pad1, End},        {Pad2, Down},   {Pad3, PageDown},
                                           {Pad0, Insert}, {PadPeriod, Delete}};

// For each held key, the code under which it went down: it must come up as the same, whatever has opened meanwhile.
std::array<int, 256> HeldAs{};

int Aliased(std::span<const KeyAlias> aliases, int key) {
    const auto alias = std::ranges::find(aliases, key, &KeyAlias::from);
    // A key without an alias stays itself, as Pad5 does among the cursor keys.
    return alias != aliases.end() ? alias->to : key;
}

int KeyFor(int scanCode) {
    const int key = Aliased(TwinKeys, scanCode);
    // With the console open and no menu over it, the keypad types digits whatever `i_remapkeypad`
    // says.
    if (ConsoleIsOpen() && !MenuActive) return Aliased(KeypadAsDigits, key);
    return i_remapkeypad.IsOn() ? Aliased(KeypadAsCursorKeys, key) : key;
}

bool IsKeypadKey(int scanCode) {
    // PadEnter, PadEquals and PadComma are left out, so they take the typed character.
    return (scanCode >= Pad7 && scanCode <= PadPeriod) || scanCode == PadMultiply || scanCode == PadDivide;
}

}  // namespace

void I_PostKey(int scanCode, bool down, char typed) {
    // If Pad8 went down as Up and the console then opened, its release is still Up, not Digit8. A
    // release with no recorded press takes the present mapping. The scan code indexes HeldAs, so
    // it must be from 0 to 255.
    const int key = !down && HeldAs[scanCode] != None ? HeldAs[scanCode] : KeyFor(scanCode);
    HeldAs[scanCode] = down ? key : None;
    // The keypad means the same in every layout, with or without Num Lock.
    const char shifted = IsKeypadKey(scanCode) ? ScanToChar[key] : typed;
    // The characters go by the key after aliasing: Pad7 in the console is Digit7 and gives '7'.
    D_QueueEvent({down ? IE_KeyDown : IE_KeyUp, key, ScanToChar[key], shifted});
}

void I_ReleaseModifiers() {
    for (const int modifier : {Alt, Shift, Ctrl}) {
        // Left and right may both be held as the same modifier; both entries are cleared, and one
        // release is queued.
        if (std::ranges::count(HeldAs, modifier) == 0) continue;
        std::ranges::replace(HeldAs, modifier, static_cast<int>(None));
        D_QueueEvent({IE_KeyUp, modifier});
    }
}
