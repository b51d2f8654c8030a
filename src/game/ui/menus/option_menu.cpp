/*
 * Draws and drives the menus made of text lines, whose items are settings, rules, key bindings or
 * actions. Press moves the cursor, or lets Step and Activate change the current item through its
 * OptionSetting, `dmflags` or the bindings. DrawValue reads the same sources whenever the menu is
 * drawn, so a change made elsewhere shows as well. Enter on a binding sets WaitingForKey, which
 * sends the next key to TakeAwaitedKey instead of the navigation. Unless the layout brings an
 * indent, OptionMenu::Enter has to run before the first Draw, which aligns labels and values by
 * it.
 */
#include "game/ui/menus/option_menu.h"

#include <algorithm>

#include "core/console/bindings.h"
#include "core/errors.h"
#include "core/input_event.h"
#include "core/math/convert.h"
#include "core/text/strings.h"
#include "platform/input.h"
#include "render/canvas/screen.h"
#include "world/game_state.h"

namespace {

using Kind = OptionItemKind;

constexpr int TitleY = 10;
constexpr int TitleGap = 5;
constexpr int LineHeight = 8;
constexpr int StatusY = 190;
constexpr int LabelMargin = 6;
constexpr int CursorGap = 3;  // after the indent, like the next
constexpr int ValueGap = 14;
constexpr int CursorLitTics = 6;

constexpr int SliderCell = 8;
constexpr int SliderMiddleCells = 10;
constexpr int KnobStart = 5;
constexpr int KnobTravel = 78;

void PutText(TextColor color, int x, int y, std::string_view text) {
    ScreenCanvas->PutStringUiCentered(color, x, y, text);
}

void PutCentered(TextColor color, int y, std::string_view text) {
    PutText(color, VirtualWidth / 2 - V_StringPixelWidth(text) / 2, y, text);
}

bool IsCaption(const OptionMenuItem& item) { return item.kind == Kind::Header || item.kind == Kind::Text; }

// The number of values when the setting is none of them.
int ValueIndex(const OptionMenuItem& item) {
    // The comparison is exact: a setting of 0.5 among the values 0 and 1 gives 2, which DrawChoice
    // shows as unknown.
    return static_cast<int>(std::ranges::find(item.values, item.setting.Get(), &NamedValue::value) -
                            item.values.begin());
}

void StepChoice(const OptionMenuItem& item, int direction) {
    const auto count = static_cast<int>(item.values.size());
    // Wraps at both ends, and copes with a setting that is none of the values. Of 3 values that
    // one has index 3, so right gives 4 and then the first, while left gives 2, the last.
    const int next = ValueIndex(item) + direction;
    item.setting.Set(item.values[next < 0 ? count - 1 : next >= count ? 0 : next].value);
}

void StepSlider(const OptionMenuItem& item, int direction) {
    const float value = item.setting.Get();
    const auto [minimum, maximum, step] = item.range;
    // A slider stops at its ends instead of wrapping: from 0.9 in steps of 0.25, with a maximum of
    // 1, it goes to 1.
    item.setting.Set(direction < 0 ? std::max(minimum, value - step) : std::min(maximum, value + step));
}

bool IsRuleSet(const OptionMenuItem& item) { return (dmflags.Int() & static_cast<int>(item.rule)) != 0; }

void DrawChoice(const OptionMenuItem& item, int x, int y) {
    const int index = ValueIndex(item);
    if (index == std::ssize(item.values)) return PutText(TextColor::Gray, x, y, "Unknown");
    // For a choice of colour the index is itself the text colour, so its values must be listed in
    // the order of TextColor.
    PutText(item.kind == Kind::ColorChoice ? static_cast<TextColor>(index) : TextColor::Gray, x, y,
            item.values[index].text);
}

void DrawValue(const OptionMenuItem& item, int x, int y) {
    switch (item.kind) {
        case Kind::Slider: return M_DrawSlider(x, y, item.setting.Get(), item.range.minimum, item.range.maximum);
        case Kind::Choice:
        case Kind::ColorChoice: return DrawChoice(item, x, y);
        case Kind::Binding: return PutText(TextColor::Gray, x, y, C_DescribeKeys(C_KeysBoundTo(item.command)));
        // The comparison flips the answer for an inverted rule, which reads "Yes" while its bit is
        // clear.
        case Kind::Rule: return PutText(TextColor::Gray, x, y, IsRuleSet(item) != item.inverted ? "Yes" : "No");
        default: return;
    }
}

}  // namespace

float OptionSetting::Get() const {
    // A setting with a variable of its own never looks at a cvar. A cvar that is not found reads
    // as 0.
    if (ownValue != nullptr) return *ownValue;
    const FConsoleVariable* cvar = C_LookupCVar(cvarName);
    return cvar != nullptr ? cvar->Number() : 0;
}

void OptionSetting::Set(float value) const {
    if (ownValue != nullptr) {
        *ownValue = value;
    } else if (FConsoleVariable* cvar = C_LookupCVar(cvarName)) {
        cvar->SetNumber(value);
    }
}

void OptionSetting::RequireCvar(std::string_view user) const {
    // Items without a cvar name pass, since not every kind of item has a setting.
    if (ownValue != nullptr || *cvarName == '\0' || C_LookupCVar(cvarName) != nullptr) return;
    I_ThrowFatal("The option \"%.*s\" names no cvar \"%s\"", static_cast<int>(user.size()), user.data(), cvarName);
}

void OptionMenu::RequireCvars() const {
    for (const OptionMenuItem& item : items) item.setting.RequireCvar(item.label);
}

void OptionMenu::Enter() {
    Menu::Enter();
    // Measured once and then kept; an indent given by the layout is never replaced. Captions are
    // centred, so they do not count. A widest label of 120 gives 126.
    if (layout.indent != 0) return;
    for (const OptionMenuItem& item : items) {
        if (!IsCaption(item)) layout.indent = std::max(layout.indent, V_StringPixelWidth(item.label) + LabelMargin);
    }
}

void OptionMenu::Draw() {
    const Picture& title = V_Picture(layout.title);
    ScreenCanvas->PutPatchUi(title, VirtualWidth / 2 - title.width / 2, TitleY);
    const int top = TitleY + title.height + TitleGap;
    if (WaitingForKey) PutCentered(TextColor::Red, top, "Press new key for control or ESC to cancel");
    for (int line = WaitingForKey ? 1 : 0; line < std::ssize(items); ++line) DrawLine(line, top + line * LineHeight);
    if (layout.status != nullptr) {
        PutCentered(TextColor::Gray, StatusY,
                    Format("%s = %s", layout.status->Name().c_str(), layout.status->Text().c_str()));
    }
}

void OptionMenu::DrawLine(int line, int y) const {
    const OptionMenuItem& item = items[line];
    const TextColor color = item.kind == Kind::Header || item.kind == Kind::Action ? TextColor::Gray : TextColor::Red;
    if (IsCaption(item)) return PutCentered(color, y, item.label);
    // Labels end at the indent and values begin just after it, so the two columns meet whatever
    // the length of a label.
    PutText(color, layout.indent - V_StringPixelWidth(item.label), y, item.label);
    DrawValue(item, layout.indent + ValueGap, y);
    if (line == cursor) DrawCursor(layout.indent + CursorGap, y, WaitingForKey);
}

void OptionMenu::DrawCursor(int x, int y, bool steady) {
    // The counter runs from 8 down to 1, so the cursor is lit for 5 tics and dark for 3. While a
    // key is awaited it stays lit.
    if (steady || SkullAnimCounter < CursorLitTics) ScreenCanvas->PutPatchUi(V_Picture("LITLCURS"), x, y);
}

void OptionMenu::Press(const InputEvent& key) {
    // Comes before the switch, so that arrows, Enter and Backspace can be bound too.
    if (WaitingForKey) return TakeAwaitedKey(key.Key);
    switch (key.Key) {
        case KeyCode::Down: return MoveCursor(1);
        case KeyCode::Up: return MoveCursor(-1);
        case KeyCode::Left: return Step(-1);
        case KeyCode::Right: return Step(1);
        case KeyCode::Enter: return Activate();
        case KeyCode::Backspace:
            if (items[cursor].kind == Kind::Binding) C_UnbindCommandKeys(items[cursor].command);
            return;
        case KeyCode::Escape: RememberLine(); return M_GoBack();
        default: return;
    }
}

bool OptionMenu::CanSelect(int line) const { return !IsCaption(items[line]); }

void OptionMenu::MoveCursor(int direction) {
    const auto count = static_cast<int>(items.size());
    // Takes at least one step, then goes on past the captions, wrapping at the ends. The menu must
    // have a line that can be selected, as nothing else ends the loop.
    do {
        cursor = (cursor + direction + count) % count;
    } while (!CanSelect(cursor));
    M_PlaySound(MenuSound::Move);
}

void OptionMenu::Step(int direction) {
    const OptionMenuItem& item = items[cursor];
    if (item.kind == Kind::Slider) {
        StepSlider(item, direction);
        M_PlaySound(MenuSound::Adjust);
    } else if (item.kind == Kind::Choice || item.kind == Kind::ColorChoice) {
        StepChoice(item, direction);
        M_PlaySound(MenuSound::Adjust);
    } else if (item.kind == Kind::Rule && !DemoPlayback) {
        // Flips the rule's bit, so left and right do the same. During a demo the rules cannot be
        // changed here.
        dmflags.SetInt(dmflags.Int() ^ static_cast<int>(item.rule));
    }
}

void OptionMenu::Activate() {
    const OptionMenuItem& item = items[cursor];
    if (item.kind == Kind::Action) {
        // Done before the action, which may switch to another menu.
        RememberLine();
        M_PlaySound(MenuSound::Choose);
        item.action();
    } else if (item.kind == Kind::Binding) {
        WaitingForKey = true;
        I_CaptureMouse();  // or its buttons could not be bound in a window
    } else if (item.kind != Kind::Slider) {
        // Enter works like Right on choices and rules; a slider ignores it.
        Step(1);
    }
}

void OptionMenu::TakeAwaitedKey(int key) {
    // Escape only cancels, so it cannot be bound here. Either way the wait ends, and the mouse
    // that Activate captured is released.
    if (key != KeyCode::Escape) C_SetKeyBinding(items[cursor].command, key);
    WaitingForKey = false;
    I_ReleaseMouse();
}

void M_DrawSlider(int x, int y, float value, float minimum, float maximum) {
    DCanvas& screen = *ScreenCanvas;
    screen.PutPatchUi(V_Picture("LSLIDE"), x, y);
    const Picture& middle = V_Picture("MSLIDE");
    for (int cell = 1; cell <= SliderMiddleCells; ++cell) screen.PutPatchUi(middle, x + cell * SliderCell, y);
    screen.PutPatchUi(V_Picture("RSLIDE"), x + (SliderMiddleCells + 1) * SliderCell, y);
    // The clamp keeps the knob on the bar when the setting lies outside the range, and the maximum
    // must differ from the minimum, by which the division is made. Halfway, the knob has travelled
    // 39 of 78 and is drawn at x + 5 + 39 = x + 44.
    const float travelled = (std::clamp(value, minimum, maximum) - minimum) * KnobTravel / (maximum - minimum);
    screen.PutPatchUi(V_Picture("CSLIDE"), x + KnobStart + FloatToInt(travelled), y);
}
