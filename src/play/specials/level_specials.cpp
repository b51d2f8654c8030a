/*
 * Turns the specials stored in a map's sectors and lines into running effects and sector
 * properties when a level starts, and does the level-wide work of each tic. Sectors come first,
 * and a kind is erased once its effect has taken it over. Lines then pass friction, gravity,
 * damage, skies, heights and light sources to the sectors they tag, and the opening scripts are
 * launched last. Each tic checks the time limit, advances the picture animations and scrolls both
 * skies.
 */
#include "play/specials/level_specials.h"

#include <algorithm>

#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/math/convert.h"
#include "core/math/tics.h"
#include "play/movement/line_geometry.h"
#include "play/scripts/scripts.h"
#include "play/specials/animations.h"
#include "play/specials/doors.h"
#include "play/specials/lights.h"
#include "play/specials/pushers.h"
#include "play/specials/scrollers.h"
#include "play/specials/tags.h"
#include "play/upcalls.h"
#include "render/view/sky.h"
#include "world/game_state.h"
#include "world/level_state.h"
#include "world/settings.h"

namespace {

enum WaterZone : std::uint8_t { NoWater, MarkedWater, ForcedWater };

// Water that is already marked is left alone, so switching the variable off clears only what it
// had forced.
void ForceWater(Sector& source, bool forced) {
    if (source.waterZone != MarkedWater) source.waterZone = forced ? ForcedWater : NoWater;
}

// Makes every height source's floor a water surface.
FConsoleVariable forcewater("forcewater", "0", CVF_SHAREDINFO, [](FConsoleVariable& self) {
    // Outside a level there is nothing to convert; ApplyTransferLine reads the variable when the
    // next one starts.
    if (GamePhase != GP_Level) return;
    for (const Sector& sector : Sectors) {
        if (sector.heightSource) ForceWater(*sector.heightSource, self.IsOn());
    }
});

constexpr int StrobeBright = 5;  // tics
constexpr int FastStrobeDark = 15;
constexpr int SlowStrobeDark = 35;

// Returns whether the sector's kind is used up by the effect that it has started.
bool StartSectorEffect(Sector& sector) {
    using enum SectorKind;
    const SectorKind kind = KindOfSectorSpecial(sector.special);
    switch (kind) {
        case PhasedLight: P_SpawnPhasedLight(sector); return true;
        case LightChainStart: P_SpawnPhasedChain(sector); return true;
        case FlashingLight: P_SpawnLightFlash(sector); return true;
        case FastStrobe: P_SpawnStrobe(sector, StrobeBright, FastStrobeDark, false); return true;
        case SlowStrobe: P_SpawnStrobe(sector, StrobeBright, SlowStrobeDark, false); return true;
        // The light starts as for FastStrobe, but the kind stays in the sector's special.
        case HurtingStrobe: P_SpawnStrobe(sector, StrobeBright, FastStrobeDark, false); return false;
        case FastStrobeInStep: P_SpawnStrobe(sector, StrobeBright, FastStrobeDark, true); return true;
        case SlowStrobeInStep: P_SpawnStrobe(sector, StrobeBright, SlowStrobeDark, true); return true;
        case GlowingLight: P_SpawnGlow(sector); return true;
        case FireLight: P_SpawnFireFlicker(sector); return true;
        case DoorClosesIn30Seconds: P_SpawnDoorClosing30s(sector); return true;
        case DoorOpensIn5Minutes: P_SpawnDoorRaising5Min(sector); return true;
        case SecondSky: sector.sky = OwnSkyBit; return false;
        default:
            if (kind < FirstConveyor || kind > LastConveyor) return false;
            P_StartConveyor(sector);
            return true;
    }
}

MapDistance RoughLength(const Line& line) { return P_QuickDistance(line.dx, line.dy); }

// An amount of 100 gives about the normal friction; less is mud, more is ice.
FixedPoint FrictionOf(const Line& line) {
    constexpr int MostAmount = 200;
    constexpr FixedPoint Stickiest = 0xD000;
    const int amount =
        line.args[1] != 0 ? std::min<int>(line.args[1], MostAmount) : static_cast<int>(WholeUnits(RoughLength(line)));
    return std::clamp(Stickiest + amount * 7864 / 128, 0, FixedOne);
}

// Feet grip best at the normal friction: both mud and ice make it harder to get going.
FixedPoint MoveFactorFor(FixedPoint friction) {
    constexpr FixedPoint Least = 32;
    const FixedPoint onMud = (friction * 10 - 561160) / 128;
    const FixedPoint onIce = ((65682 - friction) << 10) / 4352 + 568;
    // At a friction of 53248 the mud formula gives -224, so the least factor of 32 is used; at
    // 65535 the ice formula gives 34 + 568 = 602.
    return std::max(friction <= DefaultFriction ? onMud : onIce, Least);
}

void P_StartFriction() {
    for (const Line& line : Lines) {
        if (line.special != LineSpecial::Friction) continue;
        for (Sector& sector : SectorsTagged(line.args[0])) {
            // When several lines tag the same sector, the last one in the map's order decides.
            sector.friction = FrictionOf(line);
            sector.moveFactor = MoveFactorFor(sector.friction);
        }
    }
}

void SetUpSector(Sector& sector, const Line& line) {
    constexpr double NormalGravityLength = Units(100);
    switch (static_cast<SectorSetUpKind>(line.args[1])) {
        case SectorSetUpKind::Gravity:
            sector.gravity = static_cast<float>(RoughLength(line) / NormalGravityLength);
            break;
        case SectorSetUpKind::Damage:
            // A line longer than the field can count gives the most.
            sector.damage = static_cast<std::int16_t>(std::min<std::int64_t>(WholeUnits(RoughLength(line)), INT16_MAX));
            sector.damageKind = 0;
            break;
        case SectorSetUpKind::Sky:
            // Adding 1 keeps the first line apart from the bare OwnSkyBit, which SecondSky sets
            // without naming a line.
            if (line.SideOn(FrontSide)) sector.sky = OwnSkyBit | static_cast<std::uint32_t>(IndexOf(line) + 1);
            break;
        case SectorSetUpKind::Colours: break;  // the loader reads these from the texture names
    }
}

void ApplyTransferLine(const Line& line) {
    const SectorsTagged tagged(line.args[0]);
    if (line.special == LineSpecial::SectorSetUp) {
        // This comes before the test of the front sector because setting up needs only the line
        // and its tag.
        for (Sector& sector : tagged) SetUpSector(sector, line);
    }
    Sector* const source = line.frontSector;
    if (!source) return;
    if (line.special == LineSpecial::HeightSource) {
        for (Sector& sector : tagged) {
            sector.heightSource = source;
            sector.alwaysUseHeightSource = line.args[1] != 0;
        }
        // The variable's own callback runs on a change, so a setting made before the level began
        // has to be applied here.
        if (forcewater.IsOn()) ForceWater(*source, true);
    } else if (line.special == LineSpecial::FloorLightSource) {
        for (Sector& sector : tagged) sector.floorLightSource = source;
    } else if (line.special == LineSpecial::CeilingLightSource) {
        for (Sector& sector : tagged) sector.ceilingLightSource = source;
    }
}

void EnforceTimeLimit() {
    if (!IsDeathmatch() || !timelimit.IsOn()) return;
    // The limit is in minutes and may be a fraction: 0.5 ends the level after half a minute.
    if (LevelTime < FloatToInt(static_cast<double>(timelimit.Number()) * Seconds(60))) return;
    C_Print("Timelimit hit.\n");
    G_LeaveToNextMap(0);
}

// The mask wraps the position within 256 units in both directions: 250 + 10 becomes 4, and 2 - 5
// becomes 253.
void ScrollSky(FixedPoint& position, FixedPoint speed) { position = (position + speed) & (Units(256) - 1); }

}  // namespace

void P_StartLevelSpecials() {
    for (Sector& sector : Sectors) {
        // Secrets are counted here because the flag is separate from the kind, which the next line
        // may erase.
        if (sector.special & SECTOR_Secret) ++TotalSecrets;
        if (StartSectorEffect(sector)) sector.special &= ~SECTOR_KindMask;
    }
    P_StartScrollers();
    P_StartFriction();
    P_StartPushers();
    // A sector kind has already set its sky by now, so a line that names a sky for the same sector
    // replaces it.
    for (const Line& line : Lines) ApplyTransferLine(line);
    P_LaunchOpenScripts();
}

void P_TickLevelSpecials() {
    EnforceTimeLimit();
    P_AdvancePicAnims();
    ScrollSky(PrimarySkyPosition, Level.sky1Speed);
    ScrollSky(SecondarySkyPosition, Level.sky2Speed);
}
