// Binary angles: a full turn is 2^32, 0 is east, and angles grow anticlockwise.
#pragma once

#include <cstdint>

using BinaryAngle = std::uint32_t;

inline constexpr BinaryAngle Angle45 = 0x20000000;
inline constexpr BinaryAngle Angle90 = 0x40000000;
inline constexpr BinaryAngle Angle180 = 0x80000000;
inline constexpr BinaryAngle Angle270 = 0xC0000000;

// The trigonometric tables divide the turn into "fine angles".
inline constexpr int FineAngles = 8192;
inline constexpr int FineAngleMask = FineAngles - 1;
inline constexpr int FineAngleShift = 19;

constexpr int FineAngle(BinaryAngle angle) { return static_cast<int>(angle >> FineAngleShift); }

// Rounds towards zero; negative angles wrap.
constexpr BinaryAngle Degrees(int degrees) { return static_cast<BinaryAngle>((std::int64_t{degrees} << 32) / 360); }

// An angle given in 256ths of a turn, as special arguments are.
constexpr BinaryAngle ByteAngle(int steps) { return static_cast<BinaryAngle>(steps) << 24; }
