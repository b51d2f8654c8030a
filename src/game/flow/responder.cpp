/*
 * Passes each input event down a chain until someone takes it: console, menu, on-screen displays,
 * key bindings, and last the automap drawn over the view. Motion is not acted on here but stored
 * for the next tic command. While a demo or the title pages run, a separate path lets a few
 * bindings through and answers other key presses with the menu.
 */
#include "game/flow/responder.h"

#include <algorithm>

#include "core/console/bindings.h"
#include "core/text/strings.h"
#include "game/flow/command_builder.h"
#include "game/ui/automap.h"
#include "game/ui/chat.h"
#include "game/ui/console.h"
#include "game/ui/finale.h"
#include "game/ui/menu.h"
#include "game/ui/status_bar.h"
#include "platform/tic_clock.h"
#include "sound/sound.h"
#include "world/front_end.h"
#include "world/level_state.h"

namespace {

// What a spectator may do without bringing up the menu.
constexpr std::string_view AttractModeBindings[] = {
    "toggleconsole", "sizeup", "sizedown",    "togglemap", "spynext",
    "spyprev",       "chase",  "+showscores", "bumpgamma", "screenshot",
};

bool RunBinding(const InputEvent& event) { return C_RunKeyBinding(event, LevelTime, ChatMode != ChatAudience::Closed); }

bool WorksInAttractMode(std::string_view binding) {
    return StartsWithNoCase(binding, "menu_") ||
           std::ranges::any_of(AttractModeBindings, [&](std::string_view name) { return EqualsNoCase(binding, name); });
}

bool HandleInAttractMode(const InputEvent& event) {
    // Only a binding with '+' has a release to act on, such as letting go of "+showscores".
    if (event.Kind == IE_KeyUp) return C_BindingOfKey(event.Key).starts_with('+') && RunBinding(event);
    if (event.Kind != IE_KeyDown) return false;
    if (WorksInAttractMode(C_BindingOfKey(event.Key))) return RunBinding(event);

    S_PlayLocal(EntityChannel::Voice, "switches/normbutn");
    M_Open();
    return true;
}

// Those who see an event before the bindings do. Of the automap's forms only the full-screen one does.
bool HandleOnScreen(const InputEvent& event) {
    if (GamePhase == GP_Finale) return F_HandleEvent(event);
    if (GamePhase != GP_Level) return false;
    // An active view means the automap is not full-screen; it then gets its turn after the
    // bindings, in G_HandleEvent.
    return Chat_HandleEvent(event) || ST_HandleEvent(event) || (!ViewActive && AM_HandleEvent(event));
}

}  // namespace

bool G_HandleEvent(const InputEvent& event) {
    // With an action pending the normal path is used, even during a demo or the title pages.
    if (PendingAction == PA_None && (DemoPlayback || GamePhase == GP_TitlePages)) return HandleInAttractMode(event);
    if (HandleOnScreen(event)) return true;

    switch (event.Kind) {
        case IE_KeyDown:
            if (RunBinding(event)) return true;
            break;
        // The result is dropped, so that the automap sees the release as well and cannot be left
        // with a key it believes held.
        case IE_KeyUp: RunBinding(event); break;
        case IE_Mouse: G_SetMouseMotion(event.Value1, event.Value2); break;
        case IE_Joystick: G_SetJoystickPosition(event.Value1, event.Value2); break;
    }
    if (GamePhase == GP_Level && ViewActive) return AM_HandleEvent(event);
    return event.Kind != IE_KeyUp;
}

void D_DispatchEvents() {
    Chat_CloseUnlessPlaying();
    // During a mode test no event is taken from the queue, including on the call that ends the
    // test.
    if (ModeTestEndTic != 0) {
        if (I_TicCount() >= ModeTestEndTic) M_EndModeTest();
        return;
    }
    while (const std::optional<InputEvent> event = D_TakeEvent()) {
        if (!C_ConsoleEvent(*event) && !M_HandleEvent(*event)) G_HandleEvent(*event);
    }
}
