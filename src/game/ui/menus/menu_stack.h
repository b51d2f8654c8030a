// What every menu has in common, and the stack of those that are open.
#pragma once

#include "game/ui/menu.h"

class Menu {
public:
    explicit Menu(int firstLine) : lastOn(firstLine) {}
    virtual ~Menu() = default;

    // The menu comes to the top of the stack, or leaves it.
    virtual void Enter() { cursor = lastOn; }
    virtual void Leave() {}

    virtual void RunTic() {}
    virtual void Draw() = 0;
    virtual void Press(const InputEvent& key) = 0;

    // True for a menu from which no key may be held back, because any key can be bound in it.
    virtual bool WantsEveryKey() const { return false; }

protected:
    // The cursor will start on this line the next time.
    void RememberLine() { lastOn = cursor; }

    int cursor = 0;

private:
    int lastOn;
};

// The top of the stack; the main menu while the stack is empty.
Menu& M_CurrentMenu();
void M_PushMenu(Menu& menu);
// Returns to the menu below, or closes the menus when there is none.
void M_GoBack();
// Empties the stack, which leaves the main menu on show.
void M_ReturnToMainMenu();

// Counts down from 8 and starts again; cursors blink and alternate by it.
inline int SkullAnimCounter = 10;
inline int WhichSkull = 0;

enum class MenuSound { Open, Close, Move, Adjust, Choose, Refuse };
void M_PlaySound(MenuSound sound);

// The body of a console command that opens the menus and goes straight to one of them.
template <void (*Show)()>
void M_MenuCommand() {
    M_Open();
    M_PlaySound(MenuSound::Open);
    Show();
}

// The lower-case character of a key: the one it types or, failing that, the one of its place on the keyboard.
char M_KeyCharacter(const InputEvent& key);
