/*
 * Opens, answers and draws the one message box, which opens the menus if need be and closes them
 * once it is answered.
 */
#include "game/ui/menus/message_box.h"

#include "core/input_event.h"
#include "game/ui/menu.h"
#include "game/ui/menus/menu_stack.h"
#include "render/canvas/screen.h"

void M_OpenMessageBox(std::string text, void (*onYes)()) {
    M_Open();
    MessageBox = MenuMessage{std::move(text), onYes};
}

bool M_AnswerMessageBox(const InputEvent& key) {
    // Copied first, because the reset below destroys the message that holds it.
    const auto onYes = MessageBox->onYes;
    const char answer = M_KeyCharacter(key);
    if (onYes != nullptr && answer != 'y' && answer != 'n' && answer != ' ' && key.Key != KeyCode::Escape) return false;
    MessageBox.reset();
    // M_Close follows and clears the message box, so a box opened by this routine would not stay.
    if (onYes != nullptr && answer == 'y') onYes();
    M_Close();
    M_PlaySound(MenuSound::Close);
    return true;
}

void M_DrawMessageBox() {
    const std::vector<TextLine> lines = V_SplitTextLines(VirtualWidth, MessageBox->text);
    const int lineHeight = MessageFont.front()->height;
    // Three lines of height 8 start at 100 - 3 * 4 = 88.
    int y = VirtualHeight / 2 - static_cast<int>(lines.size()) * (lineHeight / 2);
    for (const TextLine& line : lines) {
        ScreenCanvas->PutStringUiCentered(TextColor::Red, VirtualWidth / 2 - line.Width / 2, y, line.Text);
        y += lineHeight;
    }
}
