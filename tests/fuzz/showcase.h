// Small levels with a bit of everything, which between them hold every line special, sector kind and actor type.
#pragma once

#include <string>

#include "content/kit/map_builder.h"

inline constexpr int ShowcaseCount = 32;

// The tag of some sectors, and the identifier of a line, some things, the polyobject and a script.
inline constexpr int ShowcaseTag = 1;

// Its script that starts with the level loops for ever.
content::MapBuilder Showcase(int number);
content::MapBuilder ClassicShowcase(int number);

// From "MAP02" on.
std::string ShowcaseName(int number);
