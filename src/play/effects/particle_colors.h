// The colours of particles, each matched to the palette once at start-up.
#pragma once

enum class ParticleColor {
    Gray,
    LightGray,
    DarkGray,
    PaleGray,
    MidGray,
    Red,
    Green,
    Blue,
    Yellow,
    Black,
    LightRed,
    LightGreen,
    LightBlue,
    LightYellow,
    Purple,
    LightPurple,
    White,
    RailLight,
    RailBlue,
    RailDark,
    RailDarkest,
    Orange,
    Amber,
    DarkRed,
    Flesh,
    DarkFlesh,
};

int P_PaletteIndexOf(ParticleColor color);
