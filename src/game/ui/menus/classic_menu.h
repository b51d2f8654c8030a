// The menus made of pictures: a column of lines 16 rows apart, with an animated cursor beside them.
#pragma once

#include <string_view>
#include <vector>

#include "game/ui/menus/menu_stack.h"

// A line is either chosen or adjusted.
struct ClassicMenuItem {
    std::string_view picture = {};  // empty draws nothing
    char hotKey = 0;
    void (*choose)(int line) = nullptr;
    void (*adjust)(int line, int direction) = nullptr;  // Left gives -1; Right and Enter give 1
    bool enabled = true;
};

// A picture that belongs to no line.
struct MenuPicture {
    std::string_view name;
    int x = 0;
    int y = 0;
};

class ClassicMenu : public Menu {
public:
    static constexpr int LineHeight = 16;

    struct Layout {
        int x = 0;  // of the first line
        int y = 0;
        int firstLine = 0;  // where the cursor starts
        std::vector<MenuPicture> pictures = {};
    };

    ClassicMenu(Layout where, std::vector<ClassicMenuItem> lines)
        : Menu(where.firstLine), layout(std::move(where)), items(std::move(lines)) {}

    void Draw() override;
    void Press(const InputEvent& key) override;

    int LineY(int line) const { return layout.y + line * LineHeight; }

    Layout layout;
    std::vector<ClassicMenuItem> items;

private:
    int LineAfter(int line, int distance) const;
    void MoveCursorTo(int line);
    void Adjust(int direction);
    void Choose();
    void FollowHotKey(char character);
};
