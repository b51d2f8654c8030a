// What comes with the sample game to show how it can be changed: a skin and a patch.
#pragma once

#include <string_view>

#include "content/kit/wad_file.h"

namespace content {

// A file for the "skins" folder; players choose it with `skin crewman`.
WadFile CrewmanSkin();

// A file for "-deh".
std::string_view ExamplePatch();

}  // namespace content
