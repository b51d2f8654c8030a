// The menus made of text: lines that each show and change one setting, or lead somewhere.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/menus/menu_stack.h"
#include "world/settings.h"

struct NamedValue {
    float value;
    const char* text;
};

inline constexpr NamedValue NoYes[] = {{0, "No"}, {1, "Yes"}};

// The number that a line shows and changes: a cvar, known by its name, or a choice that only its menu keeps.
class OptionSetting {
public:
    OptionSetting() = default;
    OptionSetting(const char* name) : cvarName(name) {}
    OptionSetting(float& choice) : ownValue(&choice) {}

    float Get() const;
    void Set(float value) const;

    // A fatal error when the setting names a cvar that does not exist: the menu's table is wrong, and the line would
    // show 0 and change nothing. `user` names what holds the setting.
    void RequireCvar(std::string_view user) const;

private:
    const char* cvarName = "";
    float* ownValue = nullptr;
};

enum class OptionItemKind { Header, Text, Action, Slider, Choice, ColorChoice, Binding, Rule, ModeRow };

struct OptionMenuItem {
    struct Range {
        float minimum = 0;
        float maximum = 0;
        float step = 0;
    };

    OptionItemKind kind = OptionItemKind::Text;
    std::string label = {};
    void (*action)() = nullptr;
    OptionSetting setting = {};
    Range range = {};
    std::span<const NamedValue> values = {};
    const char* command = nullptr;  // of a binding
    DmFlag rule = {};
    bool inverted = false;  // the rule's bit forbids what the label allows
};

// The makers of each kind of line, for the menus' tables.
namespace option {

using Item = OptionMenuItem;
using Kind = OptionItemKind;

inline Item Header(const char* label) { return {.kind = Kind::Header, .label = label}; }
inline Item Text(const char* label = "") { return {.kind = Kind::Text, .label = label}; }
inline Item Action(const char* label, void (*action)()) {
    return {.kind = Kind::Action, .label = label, .action = action};
}
inline Item Slider(const char* label, OptionSetting setting, Item::Range range) {
    return {.kind = Kind::Slider, .label = label, .setting = setting, .range = range};
}
inline Item Choice(const char* label, OptionSetting setting, std::span<const NamedValue> values) {
    return {.kind = Kind::Choice, .label = label, .setting = setting, .values = values};
}
// Each value is shown in the text colour of its own index.
inline Item ColorChoice(const char* label, OptionSetting setting, std::span<const NamedValue> values) {
    return {.kind = Kind::ColorChoice, .label = label, .setting = setting, .values = values};
}
inline Item Binding(const char* label, const char* command) {
    return {.kind = Kind::Binding, .label = label, .command = command};
}
inline Item Rule(const char* label, DmFlag rule) { return {.kind = Kind::Rule, .label = label, .rule = rule}; }
inline Item InvertedRule(const char* label, DmFlag rule) {
    return {.kind = Kind::Rule, .label = label, .rule = rule, .inverted = true};
}

}  // namespace option

class OptionMenu : public Menu {
public:
    struct Layout {
        const char* title = nullptr;               // a picture
        int indent = 0;                            // where labels end; 0 fits it to the widest
        int firstLine = 0;                         // where the cursor starts
        const FConsoleVariable* status = nullptr;  // shown at the foot of the screen
    };

    OptionMenu(Layout where, std::vector<OptionMenuItem> lines)
        : Menu(where.firstLine), items(std::move(lines)), layout(where) {}

    // Start-up calls this for each menu, so that a misspelt cvar name cannot go unnoticed.
    void RequireCvars() const;

    void Enter() override;
    void Leave() override { WaitingForKey = false; }
    void Draw() override;
    void Press(const InputEvent& key) override;
    bool WantsEveryKey() const override { return true; }

protected:
    virtual bool CanSelect(int line) const;
    virtual void DrawLine(int line, int y) const;
    virtual void Step(int direction);
    virtual void Activate();

    // Draws the cursor, unless it is in the dark part of its blink and not asked to be `steady`.
    static void DrawCursor(int x, int y, bool steady);

    std::vector<OptionMenuItem> items;

private:
    void MoveCursor(int direction);
    void TakeAwaitedKey(int key);

    Layout layout;
    bool WaitingForKey = false;
};

// A slider of 96 pixels whose knob shows where the value lies in its range.
void M_DrawSlider(int x, int y, float value, float minimum, float maximum);
