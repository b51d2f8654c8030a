// A thing as a map places it; every actor that came from one keeps a copy.
#pragma once

#include <array>
#include <cstdint>

#include "core/flags.h"
#include "core/math/angle.h"
#include "core/math/fixed.h"

enum class ThingFlag : std::uint16_t {
    Easy = 0x1,
    Medium = 0x2,
    Hard = 0x4,
    Ambush = 0x8,
    Dormant = 0x10,
    AllClasses = 0xE0,
    SinglePlayer = 0x100,
    Cooperative = 0x200,
    Deathmatch = 0x400,
};

template <>
inline constexpr bool IsFlagEnum<ThingFlag> = true;

struct MapThing {
    std::int16_t tid = 0;
    std::int16_t x = 0;  // map units, like y and z
    std::int16_t y = 0;
    std::int16_t z = 0;      // above the floor, or below the ceiling for what hangs
    std::int16_t angle = 0;  // degrees
    std::int16_t type = 0;   // editor number; 0 marks a spot that does not exist
    Flags<ThingFlag> flags;
    std::uint8_t special = 0;
    std::array<std::uint8_t, 5> args{};

    bool Exists() const { return type != 0; }
    FixedPoint X() const { return Units(x); }
    FixedPoint Y() const { return Units(y); }

    // Things face one of eight directions.
    BinaryAngle Facing() const { return static_cast<BinaryAngle>(angle / 45) << 29; }
};
