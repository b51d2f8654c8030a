/*
 * Opens, closes and switches the menus by means of a stack of pointers, which does not own them: a
 * menu must outlive its place there. Each switch calls Leave on the current menu before the stack
 * changes, then Enter on the one that takes its place, which resets its cursor.
 */
#include "game/ui/menus/menu_stack.h"

#include <vector>

#include "core/input_event.h"
#include "core/text/strings.h"
#include "game/ui/console.h"
#include "game/ui/menu.h"
#include "game/ui/menus/main_menu.h"
#include "game/ui/menus/message_box.h"
#include "game/ui/menus/text_entry.h"
#include "platform/input.h"
#include "render/view/border_repaint.h"
#include "render/view/status_bar_area.h"
#include "sound/sound.h"
#include "world/game_state.h"

namespace {

constexpr std::size_t DeepestStack = 16;

// By `MenuSound`.
constexpr const char* SoundNames[] = {"switches/normbutn", "switches/exitbutn", "plats/pt1_stop",
                                      "plats/pt1_mid",     "weapons/pistol",    "player/male/grunt1"};

std::vector<Menu*> Stack;

}  // namespace

Menu& M_CurrentMenu() { return Stack.empty() ? M_MainMenu() : *Stack.back(); }

void M_PushMenu(Menu& menu) {
    M_CurrentMenu().Leave();
    // The menu commands push even while menus are up, so the stack could grow without end. When 16
    // are open the oldest is dropped.
    if (Stack.size() == DeepestStack) Stack.erase(Stack.begin());
    Stack.push_back(&menu);
    menu.Enter();
}

void M_GoBack() {
    // With a single menu there is none below to return to.
    if (Stack.size() < 2) {
        M_Close();
        M_PlaySound(MenuSound::Close);
        return;
    }
    Stack.back()->Leave();
    Stack.pop_back();
    Stack.back()->Enter();
    M_PlaySound(MenuSound::Open);
}

void M_ReturnToMainMenu() {
    M_CurrentMenu().Leave();
    Stack.clear();
    M_MainMenu().Enter();
}

void M_Open() {
    // Without this check, a message opened over a menu would empty the stack beneath it.
    if (MenuActive) return;
    MenuActive = true;
    M_ReturnToMainMenu();
    C_DismissConsole();
    I_ReleaseMouse();
}

void M_Close() {
    M_ReturnToMainMenu();
    MessageBox.reset();
    TextEntry.reset();
    MenuActive = false;
    C_DismissConsole();
    I_CaptureMouse();
    R_RepaintBorder();
    R_RepaintStatusBar();
}

void M_PlaySound(MenuSound sound) { S_PlayLocal(EntityChannel::Voice, SoundNames[static_cast<int>(sound)]); }

char M_KeyCharacter(const InputEvent& key) {
    return ToLower(static_cast<char>(key.Value2 != 0 ? key.Value2 : key.Value1));
}
