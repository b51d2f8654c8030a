#include "host/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace host {
namespace {

std::string_view Environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

bool HasRealDisplay() {
    const std::string_view driver = Environment("SDL_VIDEODRIVER");
    if (driver == "dummy" || driver == "offscreen") return false;
    return !Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty();
}

}  // namespace

void ShowErrorMessage(const char* title, const char* text) {
    std::fprintf(stderr, "%s: %s\n", title, text);
    if (HasRealDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr);
}

}  // namespace host
