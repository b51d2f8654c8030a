// Turns the line specials, sector specials and teleport destinations of classic maps into the extended numbering.
#pragma once

#include <cstdint>

struct Line;

// The fields of a classic line record that decide what the line does.
struct ClassicLineSpecial {
    std::uint16_t flags;
    std::int16_t special;
    std::int16_t tag;
};

// Sets the line's flags, special, arguments and identifier.
void P_ConvertLineSpecial(Line& line, const ClassicLineSpecial& classic);

std::int16_t P_ConvertSectorSpecial(int classic);

// Gives each teleport line's destination the line's tag as thing identifier. Runs once the things are spawned.
void P_TagTeleportDestinations();
