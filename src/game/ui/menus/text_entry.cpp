/*
 * Edits the text held in TextEntry one key at a time and draws the slots of which one may show it.
 * Each key ends the entry, removes the last character or goes to Append, which decides whether it
 * fits. TextEntry must be set before a key is sent here, while drawing also works without it.
 */
#include "game/ui/menus/text_entry.h"

#include "core/input_event.h"
#include "core/text/strings.h"
#include "game/ui/menu.h"
#include "render/canvas/screen.h"

namespace {

constexpr int CellWidth = 8;
constexpr int FrameDrop = 7;  // the frame's pictures hang from this far below the text's top

void Append(MenuTextEntry& entry, char character) {
    const bool drawable = character == ' ' || (character >= FirstMessageChar && character <= LastMessageChar);
    // The width is tested before the character is added: with a maxLength of 24 the limit is 184
    // pixels, and a text of 183 still takes one more character.
    const int widthLimit = (static_cast<int>(entry.maxLength) - 1) * CellWidth;
    if (drawable && entry.text.size() < entry.maxLength && V_StringPixelWidth(entry.text) < widthLimit) {
        entry.text += character;
    }
}

}  // namespace

void M_TypeIntoTextEntry(const InputEvent& key) {
    if (key.Key == KeyCode::Escape || key.Key == KeyCode::Enter) {
        // Copied first, so that accept gets its line and text whatever closing the menus does to
        // TextEntry.
        const MenuTextEntry entry = *TextEntry;
        M_Close();
        if (key.Key == KeyCode::Enter && !entry.text.empty()) entry.accept(entry.line, entry.text);
    } else if (key.Key != KeyCode::Backspace) {
        Append(*TextEntry, ToUpper(static_cast<char>(key.Value2)));
    } else if (!TextEntry->text.empty()) {
        TextEntry->text.pop_back();
    }
}

void M_DrawTextSlot(int line, int x, int y, int cells, std::string_view text) {
    DCanvas& screen = *ScreenCanvas;
    screen.PutPatchUi(V_Picture("M_LSLEFT"), x - CellWidth, y + FrameDrop);
    const Picture& middle = V_Picture("M_LSCNTR");
    for (int cell = 0; cell < cells; ++cell) screen.PutPatchUi(middle, x + cell * CellWidth, y + FrameDrop);
    screen.PutPatchUi(V_Picture("M_LSRGHT"), x + cells * CellWidth, y + FrameDrop);

    const bool typing = TextEntry && TextEntry->line == line;
    screen.PutStringUiCentered(TextColor::Red, x, y, typing ? TextEntry->text + '_' : std::string(text));
}
