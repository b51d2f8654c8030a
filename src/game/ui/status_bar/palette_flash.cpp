/*
 * Folds the washes over the view into one colour and one opacity, and hands these to
 * V_RequestBlend. ST_UpdatePalette starts from an empty Blend and adds the place's tint, the suit,
 * the pickup flash and the red in that order, which matters because a later colour shows only
 * through what the earlier ones leave open. Nothing is kept from one update to the next.
 */
#include "game/ui/status_bar/palette_flash.h"

#include <algorithm>

#include "render/palette/palette.h"
#include "world/player.h"

namespace {

// The strength of the red flash, by damage count.
// clang-format off
constexpr std::array<std::uint8_t, 114> DamageFlashTable{
      0,   8,  16,  23,  30,  36,  42,  47,  53,  58,  62,  67,  71,  75,  79,  83,  87,  90,  94,
     97, 100, 103, 107, 109, 112, 115, 118, 120, 123, 125, 128, 130, 133, 135, 137, 139, 141, 143,
    145, 147, 149, 151, 153, 155, 157, 159, 160, 162, 164, 165, 167, 169, 170, 172, 173, 175, 176,
    178, 179, 181, 182, 183, 185, 186, 187, 189, 190, 191, 192, 194, 195, 196, 197, 198, 200, 201,
    202, 203, 204, 205, 206, 207, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221,
    221, 222, 223, 224, 225, 226, 227, 228, 229, 229, 230, 231, 232, 233, 234, 235, 235, 236, 237,
};
// clang-format on
constexpr int StrongestRed = 228;

constexpr FloatColor SuitColor{0, 1, 0};
constexpr FloatColor BonusColor{0.8431f, 0.7294f, 0.2706f};
constexpr FloatColor PainColor{1, 0, 0};
constexpr float SuitAlpha = 0.125f;
constexpr int SuitBlinkTics = 128;  // it blinks for so long before it runs out
constexpr int SuitBlinkBit = 8;

struct Blend {
    FloatColor color;
    float alpha = 0;

    // Lays another colour under those added so far.
    void Add(const FloatColor& added, float addedAlpha) {
        // Also keeps the division below from meeting a total of zero.
        if (addedAlpha <= 0) return;
        // The new colour fills its share of what is still open: 0.5 added to 0.5 gives 0.75, of
        // which the old colour keeps two thirds. The first colour added is taken over whole, since
        // alpha is then 0.
        const float total = alpha + addedAlpha * (1 - alpha);
        const float kept = alpha / total;
        const auto mix = [kept](float old, float fresh) { return kept * old + (1 - kept) * fresh; };
        color = {mix(color.red, added.red), mix(color.green, added.green), mix(color.blue, added.blue)};
        alpha = total;
    }
};

float Fraction(int byte) { return static_cast<float>(byte) / 255; }

// Steady above 128 tics, then eight tics off and eight on: 128 is off, 127 to 120 on, 119 to 112
// off. The last eight, 7 to 0, are off, so a suit that has run out shows nothing.
bool SuitShows(int ticsLeft) { return ticsLeft > SuitBlinkTics || (ticsLeft & SuitBlinkBit) != 0; }

float BonusAlpha(int count) { return count > 16 ? 0.5f : Fraction(8 * std::max(count, 0)); }

// The stronger of the two counts, not their sum: a damage count of 10 gives 62, a berserk counter
// of 300 gives 96, and the result is 96. From 1024 on, berserk adds nothing.
int RedStrength(const PlayerRecord& player) {
    int strength = DamageFlashTable[std::clamp<int>(player.damageCount, 0, DamageFlashTable.size() - 1)];
    // Berserk's counter runs upward, and its haze fades in four steps.
    if (const int berserk = player.powers[Power::Strength]) strength = std::max(strength, 128 - 32 * (berserk >> 8));
    return std::min(strength, StrongestRed);
}

}  // namespace

void ST_ClearPalette() { V_RequestBlend(0, 0, 0, 0); }

void ST_UpdatePalette(const PlayerRecord& player) {
    Blend blend;
    const Rgb tint = SceneTint.color;
    blend.Add({Fraction(RedOf(tint)), Fraction(GreenOf(tint)), Fraction(BlueOf(tint))}, SceneTint.alpha);
    if (SuitShows(player.powers[Power::RadiationSuit])) blend.Add(SuitColor, SuitAlpha);
    blend.Add(BonusColor, BonusAlpha(player.bonusCount));
    blend.Add(PainColor, Fraction(RedStrength(player)));
    // Channels go out in 255ths but the opacity in 256ths, so 0.5 becomes 128.
    V_RequestBlend(static_cast<int>(blend.color.red * 255), static_cast<int>(blend.color.green * 255),
                   static_cast<int>(blend.color.blue * 255), static_cast<int>(blend.alpha * 256));
}
