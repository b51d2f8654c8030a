/*
 * Keeps and draws four notify lines, which scroll up as text arrives, and one centred message.
 * Both are split to the screen's width on arrival and stamped with the tic at which they expire;
 * the render functions later draw what is still due. A centred message is also printed to the
 * console, and the echoing flag keeps that copy from coming back as a notify line. Colours are
 * looked up when drawing, so a changed setting affects text already on the screen.
 */
#include "game/ui/messages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/math/convert.h"
#include "core/math/tics.h"
#include "core/text/string_table.h"
#include "render/canvas/screen.h"
#include "render/view/border_repaint.h"
#include "render/view/status_bar_area.h"
#include "world/game_state.h"

namespace {

constexpr int LineHeight = 8;

FConsoleVariable show_messages("show_messages", "1", CVF_CONFIG);
FConsoleVariable con_scaletext("con_scaletext", "0", CVF_CONFIG);
FConsoleVariable con_notifytime("con_notifytime", "3", CVF_CONFIG);
FConsoleVariable con_midtime("con_midtime", "3", CVF_CONFIG);
FConsoleVariable msgmidcolor("msgmidcolor", "5", CVF_CONFIG);

// By print level.
FConsoleVariable LevelColor[] = {{"msg0color", "6", CVF_CONFIG},
                                 {"msg1color", "5", CVF_CONFIG},
                                 {"msg2color", "2", CVF_CONFIG},
                                 {"msg3color", "3", CVF_CONFIG},
                                 {"msg4color", "3", CVF_CONFIG}};

// Shown only while ExpiresAt lies after gametic, so 0 marks a line that is empty or cleared.
struct FNotifyLine {
    std::int64_t ExpiresAt = 0;
    int Level = 0;
    std::string Text;
};

// How the last text ended, and so what the next one does to the last line.
enum class LineEnd { Complete, Unfinished, Overwritten };

// Oldest first. New text is written to the last element only.
std::array<FNotifyLine, 4> NotifyLines;
LineEnd LastLineEnd = LineEnd::Complete;

struct {
    std::vector<TextLine> lines;
    std::int64_t expiresAt = 0;
    bool echoing = false;   // its copy for the console stays off the notify lines
    bool standing = false;  // kept until taken away, and shown between levels too
} Centered;

// The setting can hold any number, so one outside the escape colours becomes brick instead of an
// invalid enum value.
TextColor ColorOf(const FConsoleVariable& setting) {
    const int color = setting.Int();
    return color >= 0 && color < EscapeColorCount ? static_cast<TextColor>(color) : TextColor::Brick;
}

std::int64_t ExpiryAfter(const FConsoleVariable& seconds) {
    // Fractions of a second count: a setting of 1.5 gives one and a half times TicRate.
    return std::int64_t{gametic} + FloatToInt(seconds.Number() * TicRate);
}

bool IsWanted(int level) { return level == PL_ALWAYS || show_messages.IsOn(); }

std::vector<TextLine> SplitForScreen(std::string_view text) {
    // Enlarged text has fewer pixels to fill: at a scale of 2, a screen 640 wide splits its lines
    // at 320. ScreenCanvas must exist, which the callers check.
    return V_SplitTextLines(ScreenCanvas->Width / C_MessageScaleX(), text);
}

void EchoCentered(std::string_view text) {
    const std::string bar = '\x1D' + std::string(31, '\x1E') + '\x1F';
    Centered.echoing = true;
    C_Print("\n%s\n\n%s\n\n%s\n\n", bar.c_str(), std::string(text).c_str(), bar.c_str());
    Centered.echoing = false;
}

const ConsoleCommand toggleMessagesCommand("togglemessages", [] {
    // Printed before the switch, so the old value picks the text for the new state. PL_ALWAYS lets
    // it through even while messages are off.
    C_Print(PL_ALWAYS, "%s\n", D_String(show_messages.IsOn() ? StringId::MSGOFF : StringId::MSGON).c_str());
    show_messages.SetInt(show_messages.IsOn() ? 0 : 1);
});

}  // namespace

int C_MessageScaleX() { return con_scaletext.IsOn() ? UiScaleX : 1; }

int C_MessageScaleY() { return con_scaletext.IsOn() ? UiScaleY : 1; }

void C_PutMessageText(TextColor color, int x, int y, std::string_view text) {
    if (con_scaletext.IsOn()) {
        ScreenCanvas->PutStringUi(color, x, y, text);
    } else {
        ScreenCanvas->PutString(color, x, y, text);
    }
}

namespace {

void DrawCentered(int top) {
    int y = top;
    for (const TextLine& line : Centered.lines) {
        // Line widths are unscaled. On a screen 640 wide at scale 2, a line of 100 starts at 320 -
        // 2 * 50 = 220.
        const int x = ScreenCanvas->Width / 2 - C_MessageScaleX() * (line.Width / 2);
        C_PutMessageText(ColorOf(msgmidcolor), x, y, line.Text);
        y += LineHeight * C_MessageScaleY();
    }
}

}  // namespace

void C_NotifyText(int level, std::string_view text) {
    if (Centered.echoing || !IsWanted(level) || text.empty() || GamePhase != GP_Level || !ScreenCanvas) return;
    // Refers to the place, not to its content: after the shift below it is still the bottom line,
    // whose old text has moved up.
    FNotifyLine& last = NotifyLines.back();
    // A line has one level and so one colour, which is why text of another level starts a new
    // line.
    if (LastLineEnd == LineEnd::Unfinished && level != last.Level) LastLineEnd = LineEnd::Complete;
    // The unfinished text is split again together with its continuation: "ab" followed by "cd"
    // replaces the line with "abcd", wrapped as a whole.
    const std::string start = LastLineEnd == LineEnd::Unfinished ? last.Text : "";
    for (TextLine& line : SplitForScreen(start + std::string(text))) {
        // Only the first piece can replace the bottom line. The state is Complete after it, so
        // each further piece scrolls the lines up first.
        if (LastLineEnd == LineEnd::Complete) std::shift_left(NotifyLines.begin(), NotifyLines.end(), 1);
        last = {ExpiryAfter(con_notifytime), level, std::move(line.Text)};
        LastLineEnd = LineEnd::Complete;
    }
    // The check at the top has ruled out an empty text, for which back() would be undefined.
    LastLineEnd = text.back() == '\n'   ? LineEnd::Complete
                  : text.back() == '\r' ? LineEnd::Overwritten
                                        : LineEnd::Unfinished;
}

void C_ClearNotify() {
    // The texts stay, so an unfinished line that is continued later shows again with its
    // beginning.
    for (FNotifyLine& line : NotifyLines) line.ExpiresAt = 0;
}

void C_RenderNotify() {
    if (GamePhase != GP_Level || MenuActive) return;
    R_RepaintBorderTop();
    int y = 0;
    for (const FNotifyLine& line : NotifyLines) {
        // The level is checked again here, so switching messages off also hides lines already
        // stored. Skipped lines leave no gap, since y moves only after drawing.
        if (line.ExpiresAt <= gametic || !IsWanted(line.Level)) continue;
        const bool hasOwnColor = line.Level >= 0 && line.Level < std::ssize(LevelColor);
        C_PutMessageText(hasOwnColor ? ColorOf(LevelColor[line.Level]) : TextColor::Red, 0, y, line.Text);
        y += LineHeight * C_MessageScaleY();
    }
}

void C_CenterMessage(std::string_view text) {
    if (!Centered.lines.empty()) R_RepaintBorder();
    Centered.lines.clear();
    Centered.standing = false;
    if (text.empty()) return;
    EchoCentered(text);
    // Without a screen there is no width to split for, so the text is only echoed.
    if (ScreenCanvas) Centered.lines = SplitForScreen(text);
    Centered.expiresAt = ExpiryAfter(con_midtime);
}

void C_CenterStandingMessage(std::string_view text) {
    C_CenterMessage(text);
    // Must follow C_CenterMessage, which clears the flag and sets an ordinary expiry.
    Centered.standing = !text.empty();
    if (Centered.standing) Centered.expiresAt = std::numeric_limits<std::int64_t>::max();
}

void C_RenderCenterMessage() {
    if (gametic >= Centered.expiresAt) C_CenterMessage("");
    const int lines = static_cast<int>(Centered.lines.size());
    // The block is centred on three eighths of the height above the bar: with the bar at row 168,
    // two lines at scale 1 start at 63 - 8 = 55.
    DrawCentered(R_StatusBarRow() * 3 / 8 - lines * LineHeight * C_MessageScaleY() / 2);
}

// Along the bottom, below the tallies and pictures that fill the middle of the screen between levels.
void C_RenderStandingMessage() {
    if (!Centered.standing || (GamePhase == GP_Level && gametic > 0)) return;  // the level's view has it
    const int lines = static_cast<int>(Centered.lines.size());
    // The extra line leaves a gap at the bottom: at a height of 200 and scale 1, two lines start
    // at 176.
    DrawCentered(ScreenCanvas->Height - (lines + 1) * LineHeight * C_MessageScaleY());
}
