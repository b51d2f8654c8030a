// Screenshots, written as PCX files.
#pragma once

#include <string_view>

// Writes the screen to that file or, without a name, to the first free "VARNnnnn.pcx", and says how it went.
void M_ScreenShot(std::string_view path = {});
