// What the keys do while the console is down.
#include <algorithm>

#include "core/console/command.h"
#include "core/console/print.h"
#include "core/input_event.h"
#include "game/ui/console.h"
#include "game/ui/console_state.h"
#include "platform/input.h"
#include "world/front_end.h"
#include "world/game_state.h"

namespace {

constexpr int RepeatingKeys[] = {KeyCode::Backspace, KeyCode::Space, KeyCode::Up,    KeyCode::Left,
                                 KeyCode::Right,     KeyCode::Down,  KeyCode::Delete};

// Carries key state from the events to the tics: a press sets it, C_RepeatHeldKey acts on it, and
// a release clears it.
struct HeldKeys {
    InputEvent lastPress;
    int ticsToRepeat = 0;  // 0 while nothing repeats
    int linesPerTic = 0;   // of scrolling back, by Page Up or Page Down
    bool shift = false;
};

HeldKeys Held;

// With Shift, a page key jumps all the way.
void PressPageKey(int direction) {
    if (Held.shift) {
        TheConsole().scrollBack = direction > 0 ? TheConsole().ScrollLimit() : 0;
    } else {
        // Nothing scrolls yet; C_RepeatHeldKey adds this to the position once a tic until a page
        // key is released.
        Held.linesPerTic = direction;
    }
}

// The keys that are known by their place on the keyboard. Returns false for any other.
bool PressEditingKey(FInputLine& line, int key) {
    // clang-format off
    switch (key) {
    case KeyCode::Backspace: line.DeleteBeforeCursor(); break;
    case KeyCode::Delete:    line.DeleteAtCursor(); break;
    // At the start of the line this asks for -1, and End asks for MaxLength whatever the text's
    // length; the limiting is left to MoveCursorTo.
    case KeyCode::Left:      line.MoveCursorTo(line.Cursor() - 1); break;
    case KeyCode::Right:     line.MoveCursorTo(line.Cursor() + 1); break;
    case KeyCode::Home:      line.MoveCursorTo(0); break;
    case KeyCode::End:       line.MoveCursorTo(FInputLine::MaxLength); break;
    case KeyCode::Up:        line.RecallEarlier(); break;
    case KeyCode::Down:      line.RecallLater(); break;
    case KeyCode::Tab:       line.Complete(); break;
    case KeyCode::PageUp:    PressPageKey(1); break;
    case KeyCode::PageDown:  PressPageKey(-1); break;
    case KeyCode::Shift:     Held.shift = true; break;
    default:                 return false;
    }
    // clang-format on
    return true;
}

// Serves both fresh presses and repeats. It returns false only for a closing key while the console
// fills the screen, so that the event can be used elsewhere.
bool C_EditInputLine(const InputEvent& press) {
    FInputLine& line = TheConsole().line;
    if (press.Value1 == '\r') {
        const std::string text = line.Submit();
        // Echoed before it is executed, so that the command's own output follows it.
        C_Print(PL_ECHO, "]%s\n", text.c_str());
        C_ExecuteText(text);
    } else if (press.Value1 == '`' || press.Key == KeyCode::Escape) {
        if (C_FillsScreen()) return false;
        // Closing the console discards a half-typed line.
        line.Clear();
        C_OpenOrCloseConsole();
    } else if (!PressEditingKey(line, press.Key) && press.Value2 >= ' ' && press.Value2 <= '~') {
        line.Insert(static_cast<char>(press.Value2));
    }
    // Any of the edits above may have moved the cursor, so the visible part is fitted again.
    line.FollowCursor(TheConsole().text.Columns());
    return true;
}

void Release(int key) {
    // Only the latest press repeats: if Left is held and Right is then pressed, releasing Left
    // does not stop Right.
    if (key == Held.lastPress.Key) Held.ticsToRepeat = 0;
    if (key == KeyCode::Shift) Held.shift = false;
    if (key == KeyCode::PageUp || key == KeyCode::PageDown) Held.linesPerTic = 0;
}

}  // namespace

bool C_ConsoleEvent(const InputEvent& event) {
    // Handled before the test for an open console, so that a key released after it closes does not
    // count as held. The release is still reported as unused.
    if (event.Kind == IE_KeyUp) Release(event.Key);
    if (event.Kind != IE_KeyDown || !ConsoleIsOpen() || MenuActive) return false;
    Held.lastPress = event;
    // A press of any other key sets this to 0, which ends the repeating of an earlier one.
    Held.ticsToRepeat = std::ranges::count(RepeatingKeys, event.Key) != 0 ? KeyRepeatDelay : 0;
    return C_EditInputLine(event);
}

void C_RepeatHeldKey() {
    if (Held.linesPerTic != 0) {
        // May run past either end; TickConsole clamps the position in the same tic.
        TheConsole().scrollBack += Held.linesPerTic;
    } else if (Held.ticsToRepeat > 0 && --Held.ticsToRepeat == 0) {
        // The first repeat comes after KeyRepeatDelay tics, and later ones every KeyRepeatRate
        // tics.
        Held.ticsToRepeat = KeyRepeatRate;
        C_EditInputLine(Held.lastPress);
    }
}
