/*
 * Shows errors through SDL's message boxes, which both functions try only after HasRealDisplay has
 * found a screen from the environment.
 */
#include "host/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace host {
namespace {

// An unset variable reads as empty, so callers need no null test.
std::string_view Environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

bool HasRealDisplay() {
    const std::string_view driver = Environment("SDL_VIDEODRIVER");
    // These drivers draw to no screen, so they rule a box out even where DISPLAY is set.
    if (driver == "dummy" || driver == "offscreen") return false;
    return !Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty();
}

}  // namespace

void ShowErrorMessage(const char* title, const char* text) {
    // Written first, so the text is out before the box waits for the user.
    std::fprintf(stderr, "%s: %s\n", title, text);
    if (HasRealDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr);
}

std::optional<int> AskAboutError(const char* title, const char* text, std::span<const char* const> buttons) {
    std::vector<SDL_MessageBoxButtonData> choices;
    for (const char* label : buttons) {
        const Uint32 flags = choices.empty() ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
        // The size before the push is the button's index, which SDL hands back as the choice.
        choices.push_back({flags, static_cast<int>(choices.size()), label});
    }
    // Built after the last push, which could have moved the array that it points to.
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 nullptr,
                                 title,
                                 text,
                                 static_cast<int>(choices.size()),
                                 choices.data(),
                                 nullptr};
    int chosen = -1;
    if (!HasRealDisplay() || SDL_ShowMessageBox(&box, &chosen) != 0) return {};
    return chosen;
}

}  // namespace host
