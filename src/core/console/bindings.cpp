/*
 * Maps keys to console text and runs that text on presses and releases. There are two tables
 * indexed by key code, one for ordinary bindings and one for double clicks, and the console
 * commands, the defaults and the saving all work on them. C_RunKeyBinding is where input enters:
 * it follows the key's clicks, picks a table, and runs the text or, on release, its '-' form. An
 * empty string means unbound throughout.
 */
#include "core/console/bindings.h"

#include <array>

#include "core/config/config_line.h"
#include "core/console/command.h"
#include "core/console/print.h"
#include "core/text/strings.h"

namespace {

constexpr int DoubleClickTics = 10;

struct DefaultBinding {
    int key;
    const char* command;
};

constexpr DefaultBinding DefaultBindings[] = {
    {KeyCode::Grave, "toggleconsole"}, {KeyCode::Digit1, "impulse 1"},  {KeyCode::Digit2, "impulse 2"},
    {KeyCode::Digit3, "impulse 3"},    {KeyCode::Digit4, "impulse 4"},  {KeyCode::Digit5, "impulse 5"},
    {KeyCode::Digit6, "impulse 6"},    {KeyCode::Digit7, "impulse 7"},  {KeyCode::Minus, "sizedown"},
    {KeyCode::Equals, "sizeup"},       {KeyCode::B, "addbot"},          {KeyCode::Ctrl, "+attack"},
    {KeyCode::Alt, "+strafe"},         {KeyCode::Shift, "+speed"},      {KeyCode::Space, "+use"},
    {KeyCode::Right, "+moveright"},    {KeyCode::Left, "+moveleft"},    {KeyCode::Up, "+forward"},
    {KeyCode::Down, "+back"},          {KeyCode::Comma, "+left"},       {KeyCode::Period, "+right"},
    {KeyCode::Mouse1, "+attack"},      {KeyCode::Mouse2, "+strafe"},    {KeyCode::Mouse3, "+forward"},
    {KeyCode::Mouse4, "+speed"},       {KeyCode::Joy1, "+attack"},      {KeyCode::Joy2, "+strafe"},
    {KeyCode::Joy3, "+speed"},         {KeyCode::Joy4, "+use"},         {KeyCode::CapsLock, "toggle cl_run"},
    {KeyCode::F1, "menu_help"},        {KeyCode::F2, "menu_save"},      {KeyCode::F3, "menu_load"},
    {KeyCode::F4, "menu_options"},     {KeyCode::F5, "menu_display"},   {KeyCode::F6, "quicksave"},
    {KeyCode::F7, "menu_endgame"},     {KeyCode::F8, "togglemessages"}, {KeyCode::F9, "quickload"},
    {KeyCode::F10, "menu_quit"},       {KeyCode::Tab, "togglemap"},     {KeyCode::Pause, "pause"},
    {KeyCode::SysRq, "screenshot"},    {KeyCode::T, "messagemode"},     {KeyCode::Backslash, "+showscores"},
    {KeyCode::F12, "spynext"},
};

// By key code; empty where nothing is bound.
using Bindings = std::array<std::string, KeyCodeCount>;

Bindings KeyCommands;
Bindings KeyDoubleCommands;

struct DoubleClick {
    int deadline = 0;
    bool active = false;  // the press was a second one, so its release belongs to the double-binding too
};

std::array<DoubleClick, KeyCodeCount> DoubleClicks;

// Follows a key's presses and releases, and says whether this one is part of a double click.
bool IsDoubleClick(const InputEvent& event, int levelTime) {
    // With 10 tics, a press at 100 sets the deadline to 110, and a press at 105 is then a double
    // click while one at 110 is not. The release of a double click clears the state, so a third
    // press starts afresh. The release of a single press leaves the deadline standing for the next
    // one.
    DoubleClick& click = DoubleClicks[event.Key];
    if (event.Kind == IE_KeyUp) {
        if (!click.active) return false;
        click = {};
        return true;
    }
    // A deadline further ahead was set in an earlier level, whose clock had run longer.
    click.active = levelTime < click.deadline && click.deadline <= levelTime + DoubleClickTics;
    // After a change of level, a deadline of 5000 at time 3 lies beyond 13, so the press counts as
    // a first one and sets the deadline to 13.
    if (!click.active) click.deadline = levelTime + DoubleClickTics;
    return click.active;
}

// Runs the binding with its first '+' turned into '-', provided that it begins a word.
bool RunRelease(std::string text) {
    const std::size_t plus = text.find('+');
    // Without a '+' there is nothing to undo, and the release is reported as not handled.
    // "+attack" runs as "-attack"; the parameter is a copy, so the binding itself keeps its '+'.
    if (plus == std::string::npos) return false;
    if (plus == 0 || IsSeparator(text[plus - 1])) {
        text[plus] = '-';
        C_ExecuteText(text);
    }
    return true;
}

std::string* FindBinding(Bindings& bindings, const std::string& keyName) {
    const int key = C_KeyNumberForName(keyName);
    if (key != KeyCode::None) return &bindings[key];
    C_Print("Unknown key \"%s\"\n", keyName.c_str());
    return nullptr;
}

void ListBindings(const Bindings& bindings, const char* heading) {
    C_Print("%s", heading);
    for (int key = 0; key < KeyCodeCount; ++key) {
        if (!bindings[key].empty()) C_Print("%s \"%s\"\n", C_NameOfKey(key).c_str(), bindings[key].c_str());
    }
}

// The number of words decides: the command alone lists the table, a key shows its binding, and a
// key with text sets it. Only the first word of the text is taken, so a command with blanks must
// be quoted.
void Bind(Bindings& bindings, const CommandArgs& args, const char* heading) {
    if (args.Count() == 1) {
        ListBindings(bindings, heading);
    } else if (std::string* binding = FindBinding(bindings, args[1])) {
        if (args.Count() == 2) {
            C_Print("\"%s\" = \"%s\"\n", args[1].c_str(), binding->c_str());
        } else {
            *binding = args[2];
        }
    }
}

void Unbind(Bindings& bindings, const CommandArgs& args) {
    if (args.Count() == 1) return;
    if (std::string* binding = FindBinding(bindings, args[1])) binding->clear();
}

void Save(std::string& config, const Bindings& bindings, std::string_view command) {
    for (int key = 0; key < KeyCodeCount; ++key) {
        if (bindings[key].empty()) continue;
        // Two keys are called "-", and only the first is found by that name.
        const std::string name = C_NameOfKey(key);
        // A key whose name leads back to another key is written by its number, such as #74, or the
        // line would bind the wrong key when it is run.
        AppendConfigLine(config, command, C_KeyNumberForName(name) == key ? name : Format("#%d", key), bindings[key]);
    }
}

const ConsoleCommand bindCommand("bind",
                                 [](const CommandArgs& args) { Bind(KeyCommands, args, "Current key bindings:\n"); });
const ConsoleCommand doubleBindCommand("doublebind", [](const CommandArgs& args) {
    Bind(KeyDoubleCommands, args, "Current key doublebindings:\n");
});
const ConsoleCommand unbindCommand("unbind", [](const CommandArgs& args) { Unbind(KeyCommands, args); });
const ConsoleCommand undoubleBindCommand("undoublebind",
                                         [](const CommandArgs& args) { Unbind(KeyDoubleCommands, args); });
const ConsoleCommand bindDefaultsCommand("binddefaults", C_BindDefaults);
const ConsoleCommand unbindAllCommand("unbindall", [] {
    KeyCommands.fill({});
    KeyDoubleCommands.fill({});
});

}  // namespace

bool C_RunKeyBinding(const InputEvent& event, int levelTime, bool chatting) {
    // The key is checked before it indexes any of the arrays.
    if ((event.Kind != IE_KeyDown && event.Kind != IE_KeyUp) || !IsKeyCode(event.Key)) return false;
    // IsDoubleClick comes first so that it sees every press and release, even of keys without a
    // double-binding. Those fall back to their ordinary binding on the second click.
    const bool doubled = IsDoubleClick(event, levelTime) && !KeyDoubleCommands[event.Key].empty();
    const std::string& text = (doubled ? KeyDoubleCommands : KeyCommands)[event.Key];
    // During a chat, keys with codes from Mouse1 upwards are left unhandled, while lower ones that
    // get here still run.
    if (text.empty() || (chatting && event.Key >= KeyCode::Mouse1)) return false;
    if (event.Kind == IE_KeyUp) return RunRelease(text);
    C_ExecuteText(text);
    return true;
}

std::string C_BindingOfKey(int key) { return IsKeyCode(key) ? KeyCommands[key] : ""; }

void C_SetKeyBinding(std::string_view command, int key) {
    if (IsKeyCode(key)) KeyCommands[key] = command;
}

void C_UnbindCommandKeys(std::string_view command) {
    for (std::string& binding : KeyCommands) {
        // The whole binding has to match, so one that runs this command among others stays.
        // Double-bindings are not touched.
        if (EqualsNoCase(binding, command)) binding.clear();
    }
}

void C_BindDefaults() {
    // Overwrites only the keys in the table; whatever else is bound remains.
    for (const auto& [key, command] : DefaultBindings) C_SetKeyBinding(command, key);
}

BoundKeys C_KeysBoundTo(std::string_view command) {
    BoundKeys keys;
    // Stops at the second match, so the two lowest key codes are reported. By default "+attack" is
    // on three keys, and one of them is left out.
    for (int key = 0; key < KeyCodeCount && keys.second == KeyCode::None; ++key) {
        // The test for empty keeps an empty command from matching every unbound key.
        if (KeyCommands[key].empty() || !EqualsNoCase(KeyCommands[key], command)) continue;
        (keys.first == KeyCode::None ? keys.first : keys.second) = key;
    }
    return keys;
}

void C_SaveBindings(std::string& config) {
    // Unbound keys are not written, so without this line a default that the user had removed would
    // survive when the configuration is run over the defaults.
    config += "unbindall\n";
    Save(config, KeyCommands, "bind");
    Save(config, KeyDoubleCommands, "doublebind");
}
