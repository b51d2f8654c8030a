// The names by which keys are bound.
#include <array>

#include "core/console/bindings.h"
#include "core/math/convert.h"
#include "core/text/strings.h"

namespace {

// The names of consecutive key codes, separated by blanks.
struct NameRun {
    // The code of the first name; each further name belongs to the next code.
    int firstKey;
    std::string_view names;
};

// Position alone ties a name to its code: "f13 f14 f15" names F13, F13 + 1 and F13 + 2. Dropping a
// name in the middle of a run would shift all that follow it.
constexpr NameRun NameRuns[] = {
    {KeyCode::Escape, "escape 1 2 3 4 5 6 7 8 9 0 - = backspace"},
    {KeyCode::Tab, "tab q w e r t y u i o p [ ] enter"},
    {KeyCode::Ctrl, "ctrl a s d f g h j k l ; - `"},
    {KeyCode::Shift, "shift \\ z x c v b n m , . /"},
    {KeyCode::PadMultiply, "kp* alt space capslock f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 numlock scroll"},
    {KeyCode::Pad7, "kp7 kp8 kp9 kp- kp4 kp5 kp6 kp+ kp1 kp2 kp3 kp0 kp."},
    {KeyCode::F11, "f11 f12"},
    {KeyCode::F13, "f13 f14 f15"},
    {KeyCode::Kana, "kana"},
    {KeyCode::Convert, "convert"},
    {KeyCode::NoConvert, "noconvert"},
    {KeyCode::Yen, "yen"},
    {KeyCode::PadEquals, "kp="},
    {KeyCode::Circumflex, "circumflex @ : _ kanji stop ax unlabeled"},
    {KeyCode::PadComma, "kp,"},
    {KeyCode::PadDivide, "kp/"},
    {KeyCode::SysRq, "sysrq"},
    {KeyCode::Home, "home uparrow pgup"},
    {KeyCode::Left, "leftarrow"},
    {KeyCode::Right, "rightarrow"},
    {KeyCode::End, "end downarrow pgdn ins del"},
    {KeyCode::LeftWin, "lwin rwin apps"},
    {KeyCode::Pause, "pause mouse1 mouse2 mouse3 mouse4 mwheelup mwheeldown"},
};

// Codes that no run covers keep an empty name, which C_NameOfKey and C_KeyNumberForName both have
// to allow for.
std::array<std::string, KeyCodeCount> BuildKeyNames() {
    std::array<std::string, KeyCodeCount> table;
    for (auto [key, names] : NameRuns) {
        while (!names.empty()) table[key++] = TakeUntil(names, ' ');
    }
    // Joy1 + 4 becomes "joy5".
    for (int key = KeyCode::Joy1; key <= KeyCode::Joy32; ++key) table[key] = Format("joy%d", key - KeyCode::Joy1 + 1);
    return table;
}

// Filled during static initialization, so constructors of static objects in other files must not
// rely on key names.
const std::array<std::string, KeyCodeCount> KeyNameTable = BuildKeyNames();

}  // namespace

int C_KeyNumberForName(std::string_view name) {
    // Without this, an empty name would match the first code that has no name.
    if (name.empty()) return KeyCode::None;
    if (name.front() == '#') {
        // Reads back what C_NameOfKey writes for a key without a name.
        const int key = TextToInt(name.substr(1));
        return IsKeyCode(key) ? key : KeyCode::None;
    }
    for (int key = 0; key < KeyCodeCount; ++key) {
        if (EqualsNoCase(KeyNameTable[key], name)) return key;
    }
    return KeyCode::None;
}

std::string C_NameOfKey(int key) {
    // The range is tested before the table is indexed; a code outside it still gets a "#" text,
    // which C_KeyNumberForName turns into None.
    return IsKeyCode(key) && !KeyNameTable[key].empty() ? KeyNameTable[key] : Format("#%d", key);
}

std::string C_DescribeKeys(BoundKeys keys) {
    // A single key is named alone, whichever of the two slots it is in.
    if (keys.first == KeyCode::None) return keys.second == KeyCode::None ? "???" : C_NameOfKey(keys.second);
    if (keys.second == KeyCode::None) return C_NameOfKey(keys.first);
    return C_NameOfKey(keys.first) + " or " + C_NameOfKey(keys.second);
}
