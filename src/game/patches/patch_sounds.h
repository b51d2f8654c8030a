// The numbers by which patch files name sounds.
#pragma once

#include <string_view>

inline constexpr int PatchSoundCount = 109;

// Empty, which means no sound, for 0 and for any number outside the list.
std::string_view DEH_SoundName(int number);
