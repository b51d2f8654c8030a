// Typing a short text into a menu's slot: a savegame's description, or the player's name or team.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct InputEvent;

struct MenuTextEntry {
    int line = 0;  // of the current menu
    std::string text;
    std::size_t maxLength = 0;
    void (*accept)(int line, const std::string& text) = nullptr;  // not called for an empty text
};

// Set while the user types. Enter and Escape both end it and close the menus.
inline std::optional<MenuTextEntry> TextEntry;

void M_TypeIntoTextEntry(const InputEvent& key);

// Draws a framed slot of so many 8-pixel cells. It holds `text` or, while its line is being typed on, the new text.
void M_DrawTextSlot(int line, int x, int y, int cells, std::string_view text);
