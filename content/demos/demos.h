// The demos that play between the title pages.
//
// Each is a script of what the player does, beat by beat. They follow the game blindly, so a change to their levels
// or to the rules calls for new ones: see `DISABLED_WriteNewScripts` in tests/content/attract_demos_test.cpp.
#pragma once

#include "content/kit/wad_file.h"

namespace content {

constexpr int TicsPerBeat = 3;
constexpr int TurnUnit = 128;  // of a tic command's 65536 to the full turn
constexpr std::uint32_t DemoSeed = 1;

// What is held during one beat.
struct Beat {
    int forward = 0;  // 50 is a run
    int side = 0;     // to the right
    int turn = 0;     // to the left, each tic
    int buttons = 0;
    int impulse = 0;
};

// Adds "DEMO1" to "DEMO3".
void AddDemos(WadFile& wad);

}  // namespace content
