/*
 * Links the menus to the game's loop, passing tics, frames and key presses on to the menu at the
 * top of the stack. A message box takes both the keys and the drawing from that menu, while a text
 * entry takes only the keys. With no menu up, Escape is the key that opens them.
 */
#include "game/ui/menu.h"

#include "core/input_event.h"
#include "game/flow/ticker.h"
#include "game/ui/menus/main_menu.h"
#include "game/ui/menus/menu_stack.h"
#include "game/ui/menus/message_box.h"
#include "game/ui/menus/text_entry.h"
#include "game/ui/menus/video_menu.h"
#include "render/canvas/screen.h"
#include "render/view/border_repaint.h"
#include "render/view/status_bar_area.h"
#include "world/front_end.h"
#include "world/game_state.h"

namespace {

constexpr int CursorFrameTics = 8;

}  // namespace

void M_Init() {
    M_RequireOptionCvars();
    M_RequirePlayerSetupCvars();
    M_InitMainMenu();
    M_InitEpisodeMenu();
    M_InitDepthList();
}

void M_RunTic() {
    // Runs whether or not a menu is up.
    if (--SkullAnimCounter <= 0) {
        WhichSkull ^= 1;
        SkullAnimCounter = CursorFrameTics;
    }
    M_CurrentMenu().RunTic();
}

void M_DrawMenu() {
    if (!MenuActive) return;
    ScreenCanvas->ApplyDim();
    R_RepaintStatusBar();
    R_RepaintBorder();
    if (MessageBox) {
        M_DrawMessageBox();
    } else {
        M_CurrentMenu().Draw();
    }
}

bool M_HandleEvent(const InputEvent& event) {
    if (event.Kind != IE_KeyDown || ChatMode != ChatAudience::Closed) return false;
    if (MessageBox) return M_AnswerMessageBox(event);
    if (TextEntry) {
        M_TypeIntoTextEntry(event);
    } else if (DevParm && event.Key == KeyCode::F1 && !M_CurrentMenu().WantsEveryKey()) {
        G_RequestScreenshot("");
    } else if (MenuActive) {
        M_CurrentMenu().Press(event);
    } else if (event.Key == KeyCode::Escape) {
        // M_Open empties the stack, so the push has to come after it.
        M_Open();
        M_PushMenu(M_MainMenu());
        M_PlaySound(MenuSound::Open);
    } else {
        return false;
    }
    return true;
}
