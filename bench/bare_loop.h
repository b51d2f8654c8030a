// The least that drawing a frame of palette indices can cost: every pixel written once, row by row, with one texel
// and one light look-up, and nothing else. Figures of whole frames are given as multiples of it.
#pragma once

namespace bench {

// The best of 300 frames, in milliseconds.
double BareLoopMilliseconds(int width, int height);

}  // namespace bench
