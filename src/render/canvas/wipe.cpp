#include "render/canvas/wipe.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "core/console/cvar.h"
#include "core/math/random.h"
#include "render/canvas/fire.h"
#include "render/canvas/screen.h"
#include "render/palette/translucency.h"

namespace {

FConsoleVariable wipetype("wipetype", "1", CVF_CONFIG);

// The two pictures, in packed rows. Each effect draws the whole screen from them, so nothing that was laid over the
// last step stays behind.
struct Screens {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> before;
    std::vector<std::uint8_t> after;

    // A mode change leaves the pictures of another screen, which must not be drawn on this one.
    bool Fits(const DCanvas& screen) const {
        return screen.Width == width && screen.Height == height && screen.IsIndexed;
    }

    // Sets each pixel of the screen to `pixelAt(x, y, offset into the pictures)`.
    template <typename PixelAt>
    void Compose(PixelAt pixelAt) const {
        for (int y = 0; y < height; ++y) {
            std::uint8_t* row = ScreenCanvas->Row(y);
            for (int x = 0; x < width; ++x) row[x] = pixelAt(x, y, y * width + x);
        }
    }
};

// Each effect's `Step` returns true when it is over.

// Strips of the old picture, two pixels wide, slide down at staggered times.
class Melt {
public:
    explicit Melt(int width) : drops((width + 1) / 2) {
        drops[0] = -(M_PresentationRandom() & LongestDelay);
        for (std::size_t i = 1; i < drops.size(); ++i) {
            drops[i] = std::clamp(drops[i - 1] + M_PresentationRandom() % 3 - 1, -LongestDelay, 0);
        }
    }

    bool Step(const Screens& screens, int tics) {
        for (int& drop : drops) {
            for (int tic = 0; tic < tics && drop < screens.height; ++tic) drop += Progress(drop, screens.height);
        }
        screens.Compose([&](int x, int y, int offset) {
            const int drop = std::max(drops[x / 2], 0);
            return y < drop ? screens.after[offset] : screens.before[offset - drop * screens.width];
        });
        return std::ranges::min(drops) >= screens.height;
    }

private:
    static constexpr int LongestDelay = 15;
    static constexpr int RowsOfSpeedingUp = 16;
    static constexpr int SteadySpeed = 8;

    static int Progress(int drop, int height) {
        if (drop < 0) return 1;
        return (drop < RowsOfSpeedingUp ? drop + 1 : SteadySpeed) * height / VirtualHeight;
    }

    std::vector<int> drops;  // rows fallen or, below 0, tics still to wait
};

// A fire rises over the screen, and the new picture shows where it is hot.
class Burn {
public:
    bool Step(const Screens& screens, int tics) {
        elapsed += tics;
        if (elapsed > LongestBurn) return true;
        for (int round = 0; round < 2 * tics; ++round) {
            Feed();
            fire.Rise();
        }
        const int columnStep = (Side << 16) / screens.width;
        const int rowStep = (Side << 16) / screens.height;
        bool allNew = true;
        screens.Compose([&](int x, int y, int offset) {
            const int heat = fire.At(x * columnStep >> 16, y * rowStep >> 16);
            if (heat >= FullHeat) return screens.after[offset];
            allNew = false;
            const std::uint8_t old = screens.before[offset];
            return heat < 2 ? old : V_BlendIndexes(screens.after[offset], old, heat / 2);
        });
        return allNew;
    }

private:
    static constexpr int Side = 64;  // the part of the fire that covers the screen; five more rows feed it
    static constexpr int FullHeat = 126;
    static constexpr int LongestBurn = 40;
    static constexpr int DensityGrowth = 10;
    static constexpr int GreatestDensity = 448;

    void Feed() {
        for (int spark = 0; spark < density / 8; ++spark) {
            const int x = (spark + firstSpark) % Side;
            const int roll = M_PresentationRandom();
            const int heat = fire.At(x, Side) + 4 + (roll & 15) + (roll >> 3) + (M_PresentationRandom() & 31);
            fire.At(x, Side) = fire.At((x + Side / 2) % Side, Side + 2) =
                static_cast<std::uint8_t>(std::min(heat, 255));
        }
        firstSpark += density / 3;
        density = std::min(density + DensityGrowth, GreatestDensity);
    }

    Fire fire{Side, Side + 5};
    int density = 4;
    int firstSpark = 0;
    int elapsed = 0;
};

class Crossfade {
public:
    bool Step(const Screens& screens, int tics) {
        level += tics;
        if (level > OpaqueLevel) return true;
        screens.Compose(
            [&](int, int, int offset) { return V_BlendIndexes(screens.after[offset], screens.before[offset], level); });
        ++level;
        return false;
    }

private:
    int level = 0;
};

// The values of `wipetype`.
enum WipeKind { NoWipe, MeltWipe, BurnWipe, CrossfadeWipe };

struct RunningWipe {
    std::variant<Crossfade, Burn, Melt> effect;
    Screens screens;
};

std::optional<RunningWipe> Wipe;

}  // namespace

void Wipe_CaptureOld() {
    Wipe.reset();
    DCanvas& screen = *ScreenCanvas;
    const int kind = std::clamp<int>(wipetype.Int(), NoWipe, CrossfadeWipe);
    if (kind == NoWipe || !screen.IsIndexed) return;

    Wipe = RunningWipe{Crossfade(), {screen.Width, screen.Height, V_GetBlock(screen, screen.Bounds()), {}}};
    if (kind == MeltWipe) Wipe->effect = Melt(screen.Width);
    if (kind == BurnWipe) Wipe->effect = Burn();
}

void Wipe_CaptureNew() {
    if (!Wipe) return;
    DCanvas& screen = *ScreenCanvas;
    if (!Wipe->screens.Fits(screen)) {
        Wipe.reset();
        return;
    }
    Wipe->screens.after = V_GetBlock(screen, screen.Bounds());
    screen.DrawBlock(screen.Bounds(), Wipe->screens.before);
}

bool Wipe_Advance(int tics) {
    if (!Wipe) return true;
    DCanvas& screen = *ScreenCanvas;
    const CanvasLock lock(screen);
    V_AddDirtyRect(0, 0, screen.Width, screen.Height);
    if (!Wipe->screens.Fits(screen)) {
        Wipe.reset();
        return true;
    }
    if (!std::visit([tics](auto& effect) { return effect.Step(Wipe->screens, tics); }, Wipe->effect)) return false;
    screen.DrawBlock(screen.Bounds(), Wipe->screens.after);
    Wipe.reset();
    return true;
}
