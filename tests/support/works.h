// A level that keeps every kind of thinker at work: a fight in a hall, among movers, lights, polyobjects and a script.
#pragma once

#include <string>

#include "content/kit/map_builder.h"

// At this tic everything that the script starts is still under way.
inline constexpr int WorksBusyTic = 100;

// The player starts within reach of a switch, whose texture is `lever`. The defaults suit the fixture data.
content::MapBuilder WorksMap(const content::RoomStyle& hall = {}, const std::string& lever = "SW1PLAIN");
