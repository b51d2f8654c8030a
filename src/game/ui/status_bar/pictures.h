// The pictures from which both status displays are made.
#pragma once

#include <array>

#include "game/ui/status_bar/face.h"
#include "render/canvas/picture.h"

// Three cards, three skull keys, and three for holding both of a colour.
inline constexpr int KeyColorCount = 3;
inline constexpr int KeyIconCount = 3 * KeyColorCount;

// The arms panel lists six weapons, under the numbers of their keys.
inline constexpr int ArmsCount = 6;
inline constexpr int FirstArmsNumber = 2;

using DigitPictures = std::array<const Picture*, 10>;

struct BarPictures {
    DigitPictures largeDigits{};
    DigitPictures smallDigits{};
    std::array<const Picture*, ArmsCount> missingArms{};
    std::array<const Picture*, KeyIconCount> keys{};
    std::array<const Picture*, FacePictureCount> faces{};
    const Picture* percent = nullptr;
    const Picture* minus = nullptr;
    const Picture* armsPanel = nullptr;
    const Picture* faceBackground = nullptr;
    const Picture* bar = nullptr;
};

// Every picture is required. The faces that the skin lacks are the standard ones.
BarPictures ST_LoadPictures(int skin);
