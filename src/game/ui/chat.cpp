/*
 * Lets a player type a line of chat or send one of ten stored macros, and draws that line and the
 * frag table. ChatMode is the shared state: it tells whether a line is open and who will receive
 * it. Console commands open the line, key presses then edit it, and Enter or Alt with a digit
 * queues the text as a network command and closes it. The "say" commands queue their text
 * directly, without opening a line.
 */
#include "game/ui/chat.h"

#include "core/console/buttons.h"
#include "core/console/command.h"
#include "core/input_event.h"
#include "core/text/strings.h"
#include "game/ui/console.h"
#include "game/ui/messages.h"
#include "game/ui/scoreboard.h"
#include "game/ui/status_bar.h"
#include "render/canvas/screen.h"
#include "render/view/border_repaint.h"
#include "render/view/status_bar_area.h"
#include "world/front_end.h"
#include "world/net_commands.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

constexpr std::size_t MaxChatLength = 126;
constexpr std::string_view Prompt = "Say: ";

// Rows above the status bar; the full-screen automap has two lines of its own there.
constexpr int RiseOverView = 10;
constexpr int RiseOverMap = 30;

FConsoleVariable ChatMacros[] = {
    {"chatmacro0", "No", CVF_CONFIG},
    {"chatmacro1", "I'm ready to kick butt!", CVF_CONFIG},
    {"chatmacro2", "I'm OK.", CVF_CONFIG},
    {"chatmacro3", "I'm not looking too good!", CVF_CONFIG},
    {"chatmacro4", "Help!", CVF_CONFIG},
    {"chatmacro5", "You suck!", CVF_CONFIG},
    {"chatmacro6", "Next time, scumbag...", CVF_CONFIG},
    {"chatmacro7", "Come here!", CVF_CONFIG},
    {"chatmacro8", "I'll take care of it.", CVF_CONFIG},
    {"chatmacro9", "Yes", CVF_CONFIG},
};

std::string ChatText;
bool ChatAltDown = false;

bool KeysReachChat() { return GamePhase == GP_Level && !DemoPlayback; }

void Chat_Send(std::string_view text, ChatAudience audience) {
    const bool toTeam = audience == ChatAudience::Team;
    Net_Queue(ChatCommand{.teamOnly = toTeam, .text = text});
}

// ChatMode has to be read before it is closed, because it still names the audience.
void SendAndClose(std::string_view text) {
    Chat_Send(text, ChatMode);
    ChatMode = ChatAudience::Closed;
}

template <ChatAudience Audience>
void OpenLine() {
    if (!KeysReachChat()) return;
    ChatMode = Audience;
    C_DismissConsole();
    // Closing a line leaves its text behind, so the old text is dropped when the next one opens.
    ChatText.clear();
}

template <ChatAudience Audience>
void Say(const CommandArgs& args) {
    // The count includes the command's own name, so a bare "say" sends nothing.
    if (args.Count() > 1) Chat_Send(args.JoinFrom(1), Audience);
}

const ConsoleCommand messageModeCommand("messagemode", OpenLine<ChatAudience::Everybody>);
const ConsoleCommand teamMessageModeCommand("messagemode2", OpenLine<ChatAudience::Team>);
const ConsoleCommand sayCommand("say", Say<ChatAudience::Everybody>);
const ConsoleCommand sayTeamCommand("say_team", Say<ChatAudience::Team>);

void TakeKey(const InputEvent& event) {
    const auto character = static_cast<char>(event.Value1);
    if (ChatAltDown && IsDigit(character)) {
        SendAndClose(ChatMacros[character - '0'].Text());
    } else if (event.Key == KeyCode::Enter) {
        SendAndClose(ChatText);
    } else if (event.Key == KeyCode::Escape) {
        ChatMode = ChatAudience::Closed;
    } else if (event.Key == KeyCode::Backspace) {
        // pop_back on an empty string is undefined, hence the test.
        if (!ChatText.empty()) ChatText.pop_back();
    } else if (event.Value2 != 0 && ChatText.size() < MaxChatLength) {
        ChatText += static_cast<char>(event.Value2);
    }
}

// The end of the line, cursor included, that is shown after the prompt. The width starts with the prompt and room
// for two more cursors; the character that reaches the screen's edge is still shown.
std::string VisibleTail(const std::string& line, int scale) {
    // Works backwards from the end until the width is used up. If the prompt and cursors take 60
    // of 320 pixels and each glyph takes 8, 33 characters are shown: 32 reach 316, and one more
    // reaches 324.
    int width = (V_StringPixelWidth(Prompt) + V_StringPixelWidth("__")) * scale;
    std::size_t start = line.size();
    while (start > 0 && width < ScreenCanvas->Width) {
        // The mask keeps the seven low bits for the lookup, and a character without a glyph counts
        // as a blank.
        const Picture* glyph = V_MessageGlyph(static_cast<char>(line[--start] & 0x7F));
        width += (glyph != nullptr ? glyph->width : MessageBlankWidth) * scale;
    }
    return line.substr(start);
}

void DrawChatLine() {
    const int base = ST_IsHiddenByView() ? ScreenCanvas->Height : R_StatusBarRow();
    const int y = base - (ViewActive ? RiseOverView : RiseOverMap) * C_MessageScaleY();
    C_PutMessageText(TextColor::Red, 0, y, Prompt);
    C_PutMessageText(TextColor::Gray, V_StringPixelWidth(Prompt) * C_MessageScaleX(), y,
                     VisibleTail(ChatText + '_', C_MessageScaleX()));
    R_RepaintBorder();  // the line lies on the border below a reduced view
}

bool ScoresWanted() {
    const AActor* camera = LocalPlayer().Camera();
    return IsDeathmatch() && (IsHeld(Button::ShowScores) || (camera != nullptr && camera->health <= 0));
}

}  // namespace

// Alt is tracked even while no line is open, so that it is known to be down if a line opens during
// the hold. It is reported as unused, as are Shift and all key releases; any other press is
// consumed while a line is open, even one that changes nothing.
bool Chat_HandleEvent(const InputEvent& event) {
    if (event.Key == KeyCode::Alt) {
        ChatAltDown = event.Kind == IE_KeyDown;
        return false;
    }
    if (event.Kind != IE_KeyDown || event.Key == KeyCode::Shift || ChatMode == ChatAudience::Closed) return false;
    TakeKey(event);
    return true;
}

void Chat_CloseUnlessPlaying() {
    if (KeysReachChat()) return;
    ChatMode = ChatAudience::Closed;
    // A hold left over from before must not turn the digits of the next line into macros.
    ChatAltDown = false;
}

void HUD_DrawChatAndScores() {
    if (ChatMode != ChatAudience::Closed) DrawChatLine();
    if (ScoresWanted()) HUD_DrawFragTable(LocalPlayer());
}
