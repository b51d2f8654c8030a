// The menu in which players choose their name, team, colour, gender, skin and aiming help.
#include <algorithm>
#include <array>

#include "core/config/config_line.h"
#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/text/string_table.h"
#include "core/text/strings.h"
#include "game/demos/playback.h"
#include "game/flow/title_cycle.h"
#include "game/ui/menus/classic_menu.h"
#include "game/ui/menus/main_menu.h"
#include "game/ui/menus/message_box.h"
#include "game/ui/menus/option_menu.h"
#include "game/ui/menus/player_portrait.h"
#include "game/ui/menus/text_entry.h"
#include "render/canvas/screen.h"
#include "render/textures/skins.h"
#include "world/player.h"

namespace {

// These numbers index Labels and LineCvars and follow the order of the items in PlayerSetupMenu,
// so all four must change together. The three colour lines must stay adjacent and in this order,
// since `line - RedLine` picks the colour component.
enum SetupLine { NameLine, TeamLine, RedLine, GreenLine, BlueLine, GenderLine, SkinLine, AutoaimLine };

constexpr const char* Labels[] = {"Name", "Team", "Red", "Green", "Blue", "Gender", "Skin", "Autoaim"};
// The cvar that each line changes, checked at the start.
constexpr const char* LineCvars[] = {"name", "team", "color", "color", "color", "gender", "skin", "autoaim"};

// Must stay in ascending order, starting at 0: StepAutoaim and AutoaimName both use binary
// searches on it.
constexpr NamedValue AutoaimLevels[] = {{0, "Off"},  {0.25f, "Very Low"}, {0.5f, "Low"},    {1, "Medium"},
                                        {2, "High"}, {3, "Very High"},    {5000, "Default"}};

constexpr int ColorStep = 16;
constexpr int GenderCount = 3;
constexpr int SlotX = 104;
constexpr int ValueGap = 8;
constexpr int PortraitX = 200;
constexpr int PortraitDrop = 34;

// The colour, gender and skin steps start from this record but write to cvars, so a step shows
// once the change has reached the player's info. Name, team and autoaim are read from their cvars
// instead.
const UserInfo& Info() { return LocalPlayer().userInfo; }

// Adding `count` keeps the remainder from going negative: stepping down from 0 of 3 gives (0 - 1 +
// 3) % 3 = 2. The value must lie within 0 to count - 1 and `count` must not be 0.
int Cycled(int value, int direction, int count) { return (value + direction + count) % count; }

std::string TextOfLine(int line) { return C_LookupCVar(LineCvars[line])->Text().substr(0, MaxUserNameLength); }

// The cvar is set directly: as console text, what was typed could run commands. A text that the configuration file
// could not hold is refused now rather than lost at the next start.
void AcceptText(int line, const std::string& text) {
    if (M_ConfigCanKeep("set", LineCvars[line], text)) {
        C_SetCVarByName(LineCvars[line], text);
        return;
    }
    M_OpenMessageBox(
        Format("that %s cannot be kept in the\nconfiguration file: try it without\ndouble quotes or a "
               "leading $.\n\n%s",
               LineCvars[line], D_String(StringId::PRESSKEY).c_str()));
}

// Fills the shared text entry with the line, its present text, the longest length and the function
// to receive the result. The line number is handed on to AcceptText, so one function serves both
// name and team.
void AskForText(int line) { TextEntry = MenuTextEntry{line, TextOfLine(line), MaxUserNameLength, AcceptText}; }

std::array<int, 3> ColorComponents() { return {RedOf(Info().color), GreenOf(Info().color), BlueOf(Info().color)}; }

// The three lines share one cvar, so a step on one of them writes all three components back, as
// two hex digits each.
void StepColor(int line, int direction) {
    std::array<int, 3> color = ColorComponents();
    // Clamping can move a component off the multiples of 16: 240 goes up to 255, and the next step
    // down gives 239.
    color[line - RedLine] = std::clamp(color[line - RedLine] + direction * ColorStep, 0, 255);
    C_SetCVarByName(LineCvars[line], Format("%02x %02x %02x", color[0], color[1], color[2]));
}

// The line goes unused, but the menu's items need the same signature as StepColor. The cvar takes
// the gender's name, not its number.
void StepGender(int, int direction) {
    const int gender = Cycled(static_cast<int>(Info().gender), direction, GenderCount);
    C_SetCVarByName(LineCvars[GenderLine], UserInfo_GenderName(static_cast<Gender>(gender)));
}

void StepSkin(int, int direction) {
    // Without skins, Cycled would divide by zero.
    if (SkinCount() > 0) {
        C_SetCVarByName(LineCvars[SkinLine], SkinTable[Cycled(Info().skin, direction, SkinCount())].Name);
    }
}

void StepAutoaim(int, int direction) {
    FConsoleVariable& autoaim = *C_LookupCVar(LineCvars[AutoaimLine]);
    // Written as a negation so that it turns away NaN as well as negative numbers. The search
    // below relies on a value of at least 0.
    if (!(autoaim.Number() >= 0)) return;
    // Finds the highest level that is not above the setting. As the first level is 0, there is
    // always one before the bound. A setting of 0.6 counts as 0.5, so a step up gives 1 and a step
    // down gives 0.25.
    const auto reached = std::ranges::upper_bound(AutoaimLevels, autoaim.Number(), {}, &NamedValue::value) - 1;
    // Stops at both ends of the table, where gender and skin wrap around.
    const auto level =
        std::clamp<std::ptrdiff_t>(reached - AutoaimLevels + direction, 0, std::ssize(AutoaimLevels) - 1);
    autoaim.SetNumber(AutoaimLevels[level].value);
}

// The name of the first level that is not below the setting.
const char* AutoaimName() {
    const float aim = C_LookupCVar(LineCvars[AutoaimLine])->Number();
    if (aim == 0) return AutoaimLevels[0].text;
    // The search leaves out the last level, so its end is that level: a setting of 4 finds nothing
    // and reads "Default" without running off the table. A setting of 0.3 reads "Low".
    return std::ranges::lower_bound(AutoaimLevels + 1, std::end(AutoaimLevels) - 1, aim, {}, &NamedValue::value)->text;
}

class PlayerSetupMenu final : public ClassicMenu {
public:
    PlayerSetupMenu()
        : ClassicMenu({.x = 48, .y = 47}, {
                                              {.hotKey = 'n', .choose = AskForText},
                                              {.hotKey = 't', .choose = AskForText},
                                              {.hotKey = 'r', .adjust = StepColor},
                                              {.hotKey = 'g', .adjust = StepColor},
                                              {.hotKey = 'b', .adjust = StepColor},
                                              {.hotKey = 'e', .adjust = StepGender},
                                              {.hotKey = 's', .adjust = StepSkin},
                                              {.hotKey = 'a', .adjust = StepAutoaim},
                                          }) {}

    // A demo would put its own player in the place of the one being set up.
    void Enter() override {
        ClassicMenu::Enter();
        portrait.emplace();
        // Set before the demo is finished, so the hold is already in force when G_FinishDemo runs.
        TitleDemosHeldOff = true;
        if (DemoPlayback) G_FinishDemo();
    }

    void Leave() override {
        portrait.reset();
        TitleDemosHeldOff = false;
    }

    // The portrait exists only between Enter and Leave; here and in Draw it is used without a
    // check.
    void RunTic() override { portrait->RunTic(); }

    void Draw() override {
        const Picture& title = V_Picture("M_PSTTL");
        ScreenCanvas->PutPatchUi(title, VirtualWidth / 2 - title.width / 2, layout.y - 3 * title.height);
        for (int line = NameLine; line <= AutoaimLine; ++line) {
            ScreenCanvas->PutStringUiCentered(TextColor::Red, layout.x, LineY(line), Labels[line]);
        }
        for (const int line : {NameLine, TeamLine}) {
            M_DrawTextSlot(line, SlotX, LineY(line), MaxUserNameLength + 1, TextOfLine(line));
        }
        portrait->Draw(PortraitX, layout.y + PortraitDrop);
        for (const int line : {RedLine, GreenLine, BlueLine}) {
            // All three sliders start after the "Green" label, the longest of the three, so that
            // they line up.
            M_DrawSlider(XAfterLabel(GreenLine), LineY(line), static_cast<float>(ColorComponents()[line - RedLine]), 0,
                         255);
        }
        DrawValue(GenderLine, UserInfo_GenderName(Info().gender));
        // Skips the value when no skin has that number, as happens when there are no skins at all.
        if (Info().skin < SkinCount()) DrawValue(SkinLine, SkinTable[Info().skin].Name);
        DrawValue(AutoaimLine, AutoaimName());
        ClassicMenu::Draw();
    }

private:
    int XAfterLabel(int line) const { return layout.x + V_StringPixelWidth(Labels[line]) + ValueGap; }

    void DrawValue(int line, std::string_view text) const {
        ScreenCanvas->PutStringUiCentered(TextColor::Gray, XAfterLabel(line), LineY(line), text);
    }

    std::optional<PlayerPortrait> portrait;
};

PlayerSetupMenu SetupMenu;

const ConsoleCommand setupCommand("menu_player", M_MenuCommand<M_ChoosePlayerSetup>);

}  // namespace

void M_ChoosePlayerSetup() { M_PushMenu(SetupMenu); }

// Code above uses the result of C_LookupCVar without a null check, so this must pass before the
// menu is opened. The label names the line at fault.
void M_RequirePlayerSetupCvars() {
    for (int line = NameLine; line <= AutoaimLine; ++line) OptionSetting(LineCvars[line]).RequireCvar(Labels[line]);
}
