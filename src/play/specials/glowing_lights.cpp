// The lights that change smoothly: glows, fades and phased pulses.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/archive/object_archive.h"
#include "play/specials/light_effect.h"
#include "play/specials/lights.h"

namespace {

// Swings at a fixed rate, and turns just short of either limit.
class DGlow final : public DLighting {
    RUNTIME_CLASS(DGlow, DLighting);

public:
    // The sector's present level is the upper limit and is not reached again: from 160 with a
    // dimmest neighbour of 100, the light falls to 104, then swings between 104 and 152. If both
    // limits are equal, it only keeps turning and the light stays as it is.
    explicit DGlow(Sector& lit) : DLighting(lit), MinLight(DimmestAround(lit)), MaxLight(Light()) {}

    void RunTic() override {
        const bool rising = GlowDirection == Direction::Up;
        const int next = Light() + (rising ? Rate : -Rate);
        if (rising ? next >= MaxLight : next <= MinLight) {
            GlowDirection = Opposite(GlowDirection);
        } else {
            SetLight(next);
        }
    }

    void Persist(FObjectArchive& archive) override {
        DLighting::Persist(archive);
        archive.Transfer(GlowDirection, MaxLight, MinLight);
    }

private:
    static constexpr int Rate = 8;

    DGlow() = default;

    std::int32_t MinLight = 0;
    std::int32_t MaxLight = 0;
    Direction GlowDirection = Direction::Down;
};

// Goes from one level to another in a given time: once, or back and forth.
class DGlow2 final : public DLighting {
    RUNTIME_CLASS(DGlow2, DLighting);

public:
    DGlow2(Sector& lit, int start, int end, int duration, bool once)
        : DLighting(lit), StartLevel(ClampLight(start)), EndLevel(ClampLight(end)), MaxTics(duration), OneShot(once) {}

    void RunTic() override {
        // This also keeps a time of 0 from reaching the division below. Such a glow stays alive
        // and holds its end level.
        if (MaxTics <= 0 || (OneShot && Tics >= MaxTics)) {
            SetLight(EndLevel);
            if (OneShot) Remove();
            return;
        }
        // From 100 to 60 in 4 tics gives 100, 90, 80, 70, 60. A glow then swaps its ends and goes
        // on at 70, because the count restarts at 1 and so does not show the end level twice.
        if (Tics++ >= MaxTics) {
            std::swap(StartLevel, EndLevel);
            Tics -= MaxTics;
        }
        SetLight(StartLevel + static_cast<int>(std::int64_t{EndLevel - StartLevel} * Tics / MaxTics));
    }

    void Persist(FObjectArchive& archive) override {
        DLighting::Persist(archive);
        archive.Transfer(EndLevel, MaxTics, AsByte(OneShot), StartLevel, Tics);
    }

private:
    DGlow2() = default;

    std::int32_t StartLevel = 0;
    std::int32_t EndLevel = 0;
    std::int32_t MaxTics = 0;
    // The first tic raises this to 0 and so shows the start level itself.
    std::int32_t Tics = -1;
    bool OneShot = false;
};

class DPhased final : public DLighting {
    RUNTIME_CLASS(DPhased, DLighting);

public:
    static constexpr int Cycle = 64;

    DPhased(Sector& lit, int baseLevel, int phase)
        : DLighting(lit), BaseLevel(static_cast<std::uint8_t>(baseLevel)), Phase(static_cast<std::uint8_t>(phase)) {
        // The later sectors of a chain are not cleared by the caller's loop, which clears only the
        // sector that started the effect.
        lit.special &= ~SECTOR_KindMask;
    }

    void RunTic() override {
        // Phases 23 down to 12 rise from 0 to 11, and 11 down to 0 fall again. From 24 up the
        // height would be negative and is held at 0, so the light rests at its base level.
        const int height = std::max(std::min<int>(Phase, 2 * Ramp - 1 - Phase), 0);
        SetLight(BaseLevel + (FullLight - BaseLevel) * height / Ramp);
        Phase = static_cast<std::uint8_t>((Phase + Cycle - 1) % Cycle);
    }

    void Persist(FObjectArchive& archive) override {
        DLighting::Persist(archive);
        archive.Transfer(BaseLevel, Phase);
    }

private:
    static constexpr int Ramp = 12;  // tics of rising, and again of falling

    DPhased() = default;

    std::uint8_t BaseLevel = 0;
    std::uint8_t Phase = 0;  // counts down
};

const FClassEnroller<DGlow> glowClass;
const FClassEnroller<DGlow2> timedGlowClass;
const FClassEnroller<DPhased> phasedClass;

// Follows neighbours of alternating odd and even kinds, and stops when there is none or when the
// chain meets itself. The kinds must still be in place here, so no DPhased may be made before the
// walk is over.
std::vector<Sector*> LightChainFrom(Sector& first) {
    std::vector<Sector*> chain;
    for (Sector* sector = &first; sector && std::ranges::find(chain, sector) == chain.end();) {
        const Sector* const previous = chain.empty() ? nullptr : chain.back();
        chain.push_back(sector);
        const bool onOdd = KindOfSectorSpecial(sector->special) == SectorKind::LightChainOdd;
        sector =
            P_NeighbourWithSpecial(*sector, onOdd ? SectorKind::LightChainEven : SectorKind::LightChainOdd, previous);
    }
    return chain;
}

}  // namespace

void P_SpawnGlow(Sector& sector) { new DGlow(sector); }

void P_SpawnPhasedLight(Sector& sector) {
    constexpr int BaseLevel = 48;
    constexpr int LastPhase = DPhased::Cycle - 1;
    // The low six bits of the light level only set the phase: a level of 80 leaves 16 and starts
    // at 47.
    new DPhased(sector, BaseLevel, LastPhase - (sector.lightLevel & LastPhase));
}

void P_SpawnPhasedChain(Sector& first) {
    const std::vector<Sector*> chain = LightChainFrom(first);
    const int length = static_cast<int>(chain.size());
    int baseLevel = 0;
    for (int index = 0; index < length; ++index) {
        Sector& sector = *chain[index];
        // A sector with a light level of 0 takes over the base level of the one before it.
        if (sector.lightLevel != 0) baseLevel = sector.lightLevel;
        // Four sectors start at 48, 32, 16 and 0. As phases count down, each peaks 16 tics after
        // its successor, and the pulse runs towards the first sector.
        new DPhased(sector, baseLevel, (length - index - 1) * DPhased::Cycle / length);
    }
}

void EV_StartFade(int tag, int level, int tics) {
    ForUnclaimedSectors(tag, [&](Sector& sector) {
        if (sector.lightLevel != level) new DGlow2(sector, sector.lightLevel, level, tics, true);
    });
}

void EV_StartGlow(int tag, int oneLevel, int otherLevel, int tics) {
    ForUnclaimedSectors(tag, [&](Sector& sector) {
        // The brighter level comes first whatever the order of the arguments, and the first tic
        // sets it regardless of the sector's present light.
        new DGlow2(sector, std::max(oneLevel, otherLevel), std::min(oneLevel, otherLevel), tics, false);
    });
}
