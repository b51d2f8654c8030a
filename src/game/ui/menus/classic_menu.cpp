/*
 * Draws a menu of picture lines and turns keys into moves, adjustments and choices. Press hands a
 * key to one handler, which works on `cursor`, the index of the current line, and may call the
 * functions stored in that line's item. Draw places the skull by the same index.
 */
#include "game/ui/menus/classic_menu.h"

#include "core/input_event.h"
#include "render/canvas/screen.h"

namespace {

constexpr const char* CursorPictures[] = {"M_SKULL1", "M_SKULL2"};
constexpr int CursorOffsetX = -32;
constexpr int CursorOffsetY = -5;

}  // namespace

void ClassicMenu::Draw() {
    DCanvas& screen = *ScreenCanvas;
    for (const MenuPicture& picture : layout.pictures) screen.PutPatchUi(V_Picture(picture.name), picture.x, picture.y);
    for (int line = 0; line < std::ssize(items); ++line) {
        if (!items[line].picture.empty()) screen.PutPatchUi(V_Picture(items[line].picture), layout.x, LineY(line));
    }
    screen.PutPatchUi(V_Picture(CursorPictures[WhichSkull]), layout.x + CursorOffsetX, LineY(cursor) + CursorOffsetY);
}

void ClassicMenu::Press(const InputEvent& key) {
    switch (key.Key) {
        case KeyCode::Down: return MoveCursorTo(LineAfter(cursor, 1));
        case KeyCode::Up: return MoveCursorTo(LineAfter(cursor, -1));
        case KeyCode::Left: return Adjust(-1);
        case KeyCode::Right: return Adjust(1);
        case KeyCode::Enter: return Choose();
        case KeyCode::Escape: RememberLine(); return M_GoBack();
        default: return FollowHotKey(M_KeyCharacter(key));
    }
}

int ClassicMenu::LineAfter(int line, int distance) const {
    const auto count = static_cast<int>(items.size());
    return (line + distance + count) % count;
}

void ClassicMenu::MoveCursorTo(int line) {
    cursor = line;
    M_PlaySound(MenuSound::Move);
}

void ClassicMenu::Adjust(int direction) {
    if (items[cursor].adjust == nullptr) return;
    items[cursor].adjust(cursor, direction);
    M_PlaySound(MenuSound::Adjust);
}

void ClassicMenu::Choose() {
    const ClassicMenuItem& item = items[cursor];
    if (!item.enabled) return;
    // Enter puts the cursor back on the remembered line, so a return from the menu chosen here
    // ends on this line.
    RememberLine();
    if (item.choose == nullptr) return Adjust(1);
    item.choose(cursor);
    M_PlaySound(MenuSound::Choose);
}

// The search starts below the cursor, so that a letter which several lines share visits them in turn.
void ClassicMenu::FollowHotKey(char character) {
    // Lines without a hot key hold 0 and would match a key without a character.
    if (character == 0) return;
    // The last distance leads back to the cursor's own line, so a letter that only this line has
    // still finds it.
    for (int distance = 1; distance <= std::ssize(items); ++distance) {
        const int line = LineAfter(cursor, distance);
        if (items[line].hotKey == character) return MoveCursorTo(line);
    }
}
