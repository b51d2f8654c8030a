/*
 * Offers the display's modes for one colour depth in a grid, and sets, tries or saves a mode. The
 * depths must be listed before the menu opens, because Refresh falls back on the first of them.
 * Choosing a mode only queues the change; Refresh then rewrites the labels and the grid for the
 * requested mode without waiting for it. A test takes the same path after saving the present
 * state, which EndTest puts back. ModeTestEndTic is nonzero while a test runs and selects the
 * labels.
 */
#include "game/ui/menus/video_menu.h"

#include <algorithm>
#include <list>

#include "core/console/command.h"
#include "core/input_event.h"
#include "core/math/tics.h"
#include "core/text/strings.h"
#include "game/ui/menus/option_menu.h"
#include "platform/tic_clock.h"
#include "render/canvas/screen.h"

namespace {

using namespace option;

constexpr int DeepestOffered = 31;
constexpr int TestTics = Seconds(5);

// The modes stand in a grid.
constexpr int Columns = 3;
constexpr int Rows = 9;
constexpr int ColumnWidth = 104;
constexpr int ModeTextX = 20;
constexpr int ModeCursorX = 8;

// Indices into the menu's items, so the constructor must add them in the same order: the options
// with their spacers at 0 to 3, the grid at 4 to 12, the note at 13, and the texts from 14 on.
enum VideoLine {
    DepthLine = 0,
    FullscreenLine = 2,
    FirstRowLine = 4,
    SetLine = 14,
    TestLine = 16,
    KeepLine = 18,
    DefaultLine
};

const OptionSetting Fullscreen("fullscreen");

std::string Describe(const ScreenMode& mode) { return Format("%dx%dx%d", mode.width, mode.height, mode.bits); }

class VideoMenu final : public OptionMenu {
public:
    VideoMenu() : OptionMenu({.title = "M_VIDMOD", .indent = 130, .firstLine = FullscreenLine}, {}) {
        items = {Choice("Screen mode", depthChoice, {}), Text(), Choice("Fullscreen", fullscreenChoice, NoYes), Text()};
        items.insert(items.end(), Rows, {.kind = Kind::ModeRow});
        items.push_back(Header("Note: Only 8 bpp modes are supported"));
        // Adds the empty lines at the end, whose labels Refresh fills in.
        items.resize(DefaultLine + 1);
    }

    // Appends to the list without clearing it, so a second call would offer each depth twice.
    void ListDepths() {
        for (int bits = 1; bits <= DeepestOffered; ++bits) {
            if (std::ranges::count(DisplayModeList(), bits, &ScreenMode::bits) == 0) continue;
            // A std::list never moves its elements, so the c_str() pointers kept in DepthList stay
            // valid as more names are added. In a vector, growth could move the strings and leave
            // the pointers dangling.
            const std::string& name = depthNames.emplace_back(Format("%d bit", bits));
            DepthList.push_back({static_cast<float>(bits), name.c_str()});
        }
        items[DepthLine].values = DepthList;
    }

    void Enter() override {
        OptionMenu::Enter();
        Refresh(I_CurrentMode());
    }

    // T and D work on whatever line the cursor is. D saves the mode in use, not the one under the
    // cursor.
    void Press(const InputEvent& key) override {
        if (M_KeyCharacter(key) == 't') {
            BeginTest();
        } else if (M_KeyCharacter(key) == 'd') {
            V_SetDefaultScreenMode(I_CurrentMode());
            Refresh(I_CurrentMode());
        } else {
            OptionMenu::Press(key);
        }
    }

    // The cvar goes first: its change asks for the current mode again, which would replace the request.
    void EndTest() {
        // Cleared before Refresh, which would otherwise write the labels of a running test.
        ModeTestEndTic = 0;
        Fullscreen.Set(beforeTest.fullscreen);
        I_QueueModeChange(beforeTest.mode);
        Refresh(beforeTest.mode);
    }

private:
    static bool IsRow(int line) { return line >= FirstRowLine && line < FirstRowLine + Rows; }
    static int FirstModeOf(int line) { return (line - FirstRowLine) * Columns; }
    // Gives -1 when no mode is listed, and CanSelect then refuses every row of the grid.
    int LastMode() const { return static_cast<int>(modes.size()) - 1; }
    int SelectedMode() const { return std::min(FirstModeOf(cursor) + column, LastMode()); }

    bool CanSelect(int line) const override {
        return IsRow(line) ? FirstModeOf(line) <= LastMode() : OptionMenu::CanSelect(line);
    }

    void DrawLine(int line, int y) const override {
        if (!IsRow(line)) return OptionMenu::DrawLine(line, y);
        for (int mode = FirstModeOf(line); mode < FirstModeOf(line + 1) && mode <= LastMode(); ++mode) {
            const int x = mode % Columns * ColumnWidth;
            const auto [width, height, bits] = modes[mode];
            const bool isMarked = width == marked.width && height == marked.height;
            ScreenCanvas->PutStringUiCentered(isMarked ? TextColor::Gray : TextColor::Red, x + ModeTextX, y,
                                              Format("%dx%d", width, height));
            if (line == cursor && mode == SelectedMode()) DrawCursor(x + ModeCursorX, y, ModeTestEndTic != 0);
        }
    }

    void Step(int direction) override {
        if (IsRow(cursor)) {
            const int mode = std::clamp(SelectedMode() + direction, 0, LastMode());
            cursor = FirstRowLine + mode / Columns;
            column = mode % Columns;
            M_PlaySound(MenuSound::Move);
            return;
        }
        OptionMenu::Step(direction);
        // The depth may just have changed, and the grid holds modes of one depth only.
        if (cursor == DepthLine) ListModes(I_CurrentMode());
    }

    // Enter sets the mode on whatever line it is pressed.
    void Activate() override {
        // Outside the grid the present size is kept, so only the depth and the fullscreen setting
        // can change.
        ScreenMode mode = IsRow(cursor) ? modes[SelectedMode()] : I_CurrentMode();
        mode.bits = static_cast<int>(depthChoice);
        Fullscreen.Set(fullscreenChoice);
        I_QueueModeChange(mode);
        M_PlaySound(MenuSound::Choose);
        Refresh(mode);
    }

    void BeginTest() {
        // Both must be saved before Activate, which overwrites the cvar and queues the new mode.
        beforeTest = {I_CurrentMode(), Fullscreen.Get()};
        // Set ahead of Activate, so that the Refresh at its end already shows the test's labels.
        ModeTestEndTic = I_TicCount() + TestTics;
        Activate();
    }

    void Refresh(const ScreenMode& mode) {
        const bool listed = std::ranges::count(DepthList, static_cast<float>(mode.bits), &NamedValue::value) != 0;
        // An unlisted depth falls back to the first one offered, so DepthList must not be empty
        // here. This comes before ListModes, which filters by depthChoice.
        depthChoice = listed ? static_cast<float>(mode.bits) : DepthList.front().value;
        fullscreenChoice = Fullscreen.Get();

        const bool testing = ModeTestEndTic != 0;
        items[SetLine].label = testing ? "TESTING " + Describe(mode) : "Press ENTER to set mode";
        items[TestLine].label = testing ? "Please wait 5 seconds..." : "T to test mode for 5 seconds";
        items[KeepLine].label = testing ? "" : "D to make " + Describe(mode) + " the default";
        items[DefaultLine].label = testing ? "" : "Current default is " + Describe(V_DefaultScreenMode());
        ListModes(mode);
    }

    void ListModes(const ScreenMode& toMark) {
        marked = toMark;
        modes.clear();
        for (const ScreenMode& mode : DisplayModeList()) {
            // Modes beyond the 27 places of the grid are left out.
            if (mode.bits == static_cast<int>(depthChoice) && modes.size() < Rows * Columns) modes.push_back(mode);
        }
    }

    std::list<std::string> depthNames;
    std::vector<NamedValue> DepthList;  // each value is a number of bits
    float depthChoice = 0;
    float fullscreenChoice = 0;

    std::vector<ScreenMode> modes;  // of the chosen depth
    ScreenMode marked;              // the one in use, or asked for
    // Changed only by Step, so moving up or down through a short row does not lose the column.
    int column = 0;

    struct {
        ScreenMode mode;
        float fullscreen = 0;
    } beforeTest;
};

VideoMenu VideoModeMenu;

const ConsoleCommand videoCommand("menu_video", M_MenuCommand<M_ChooseVideoMode>);

}  // namespace

void M_InitDepthList() { VideoModeMenu.ListDepths(); }

void M_ChooseVideoMode() { M_PushMenu(VideoModeMenu); }

void M_RequireVideoMenuCvars() { Fullscreen.RequireCvar("Fullscreen"); }

void M_EndModeTest() { VideoModeMenu.EndTest(); }
