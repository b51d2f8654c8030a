// The noises that the sound effects and the drums are put together from.
#pragma once

#include "content/kit/wave.h"

namespace content {

Wave Thud(float length, float pitch);
Wave Click(float pitch);
Wave Clang(float length, float pitch);
Wave Chime(float length, float pitch);
Wave Bang(float length, float brightness);  // a gun
Wave Boom(float length, float depth);       // an explosion; a lower depth is a bigger one
Wave Whoosh(float length, Glide pitch);
Wave Zap(float length, Glide pitch);
Wave Bubbling(float length, float pitch);
Wave Clatter(float length, float pitch);  // metal pieces falling
Wave Motor(float length, Glide pitch);
Wave Whistle(float length, Glide pitch);  // steam

// A throat whose vowel moves from `vowel.from` to `vowel.to`, its first resonance in hertz.
Wave Cry(float length, Glide pitch, Glide vowel, float roughness);

// Chimes one after another, so many semitones above `pitch`.
Wave Jingle(float pitch, float interval, std::initializer_list<int> semitones);

}  // namespace content
