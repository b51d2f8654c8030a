#include "play/specials/lights.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/archive/object_archive.h"
#include "core/math/random.h"
#include "play/specials/neighbours.h"
#include "play/specials/sector_effect.h"
#include "play/specials/tags.h"

namespace {

constexpr int FullLight = 255;

std::int16_t ClampLight(std::int64_t level) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(level, 0, FullLight));
}

int DimmestAround(const Sector& sector) { return P_DimmestNeighbourLight(sector, sector.lightLevel); }

// At least one tic; the mask picks the bits of the roll that are added.
int RandomTics(RandomStream stream, int mask) { return (M_NextRandom(stream) & mask) + 1; }

class DLighting : public DSectorEffect {
    RUNTIME_CLASS(DLighting, DSectorEffect);

protected:
    using DSectorEffect::DSectorEffect;

    int Light() const { return sector->lightLevel; }
    void SetLight(int level) { sector->lightLevel = static_cast<std::int16_t>(level); }
};

class DFireFlicker final : public DLighting {
    RUNTIME_CLASS(DFireFlicker, DLighting);

public:
    explicit DFireFlicker(Sector& lit) : DLighting(lit), MaxLight(Light()), MinLight(DimmestAround(lit) + Shade) {}

    void RunTic() override {
        if (--Count != 0) return;
        const int amount = (M_NextRandom(RandomStream::FireFlicker) & 3) * Shade;
        SetLight(Light() - amount < MinLight ? MinLight : MaxLight - amount);
        Count = Period;
    }

    void Persist(FObjectArchive& archive) override {
        DLighting::Persist(archive);
        archive.Transfer(Count, MaxLight, MinLight);
    }

private:
    static constexpr int Period = 4;
    static constexpr int Shade = 16;

    DFireFlicker() = default;

    std::int32_t Count = Period;
    std::int32_t MaxLight = 0;
    std::int32_t MinLight = 0;
};

class DFlicker final : public DLighting {
    RUNTIME_CLASS(DFlicker, DLighting);

public:
    DFlicker(Sector& lit, int upper, int lower)
        : DLighting(lit), Count(RandomTics(RandomStream::General, FirstMask)), MaxLight(upper), MinLight(lower) {
        SetLight(upper);
    }

    void RunTic() override {
        if (Count != 0) {
            --Count;
            return;
        }
        const bool darken = Light() == MaxLight;
        SetLight(darken ? MinLight : MaxLight);
        Count = RandomTics(RandomStream::General, darken ? DarkMask : BrightMask);
    }

    void Persist(FObjectArchive& archive) override {
        DLighting::Persist(archive);
        archive.Transfer(Count, MaxLight, MinLight);
    }

private:
    static constexpr int FirstMask = 64;
    static constexpr int DarkMask = 7;
    static constexpr int BrightMask = 31;

    DFlicker() = default;

    std::int32_t Count = 0;
    std::int32_t MaxLight = 0;
    std::int32_t MinLight = 0;
};

class DLightFlash final : public DLighting {
    RUNTIME_CLASS(DLightFlash, DLighting);

public:
    explicit DLightFlash(Sector& lit) : DLighting(lit), MaxLight(Light()), MinLight(DimmestAround(lit)) {
        Count = RandomTics(RandomStream::LightFlashStart, MaxTime);
    }

    void RunTic() override {
        if (--Count != 0) return;
        const bool darken = Light() == MaxLight;
        SetLight(darken ? MinLight : MaxLight);
        Count = RandomTics(RandomStream::LightFlash, darken ? MinTime : MaxTime);
    }

    void Persist(FObjectArchive& archive) override {
        DLighting::Persist(archive);
        archive.Transfer(Count, MaxLight, MaxTime, MinLight, MinTime);
    }

private:
    DLightFlash() = default;

    std::int32_t Count = 0;
    std::int32_t MaxLight = 0;
    std::int32_t MinLight = 0;
    std::int32_t MaxTime = 64;  // both are masks
    std::int32_t MinTime = 7;
};

class DStrobe final : public DLighting {
    RUNTIME_CLASS(DStrobe, DLighting);

public:
    DStrobe(Sector& lit, int upper, int lower, int brightTics, int darkTics, int firstWait)
        : DLighting(lit),
          Count(firstWait),
          MinLight(lower),
          MaxLight(upper),
          DarkTime(darkTics),
          BrightTime(brightTics) {}

    void RunTic() override {
        if (--Count != 0) return;
        const bool brighten = Light() == MinLight;
        SetLight(brighten ? MaxLight : MinLight);
        Count = brighten ? BrightTime : DarkTime;
    }

    void Persist(FObjectArchive& archive) override {
        DLighting::Persist(archive);
        archive.Transfer(Count, MaxLight, MinLight, DarkTime, BrightTime);
    }

private:
    DStrobe() = default;

    std::int32_t Count = 0;
    std::int32_t MinLight = 0;
    std::int32_t MaxLight = 0;
    std::int32_t DarkTime = 0;
    std::int32_t BrightTime = 0;
};

// Swings at a fixed rate, and turns just short of either limit.
class DGlow final : public DLighting {
    RUNTIME_CLASS(DGlow, DLighting);

public:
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
        if (MaxTics <= 0 || (OneShot && Tics >= MaxTics)) {
            SetLight(EndLevel);
            if (OneShot) Remove();
            return;
        }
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
    std::int32_t Tics = -1;
    bool OneShot = false;
};

class DPhased final : public DLighting {
    RUNTIME_CLASS(DPhased, DLighting);

public:
    static constexpr int Cycle = 64;

    DPhased(Sector& lit, int baseLevel, int phase)
        : DLighting(lit), BaseLevel(static_cast<std::uint8_t>(baseLevel)), Phase(static_cast<std::uint8_t>(phase)) {
        lit.special &= ~SECTOR_KindMask;
    }

    void RunTic() override {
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

const FClassEnroller<DFireFlicker> fireFlickerClass;
const FClassEnroller<DFlicker> flickerClass;
const FClassEnroller<DLightFlash> lightFlashClass;
const FClassEnroller<DStrobe> strobeClass;
const FClassEnroller<DGlow> glowClass;
const FClassEnroller<DGlow2> timedGlowClass;
const FClassEnroller<DPhased> phasedClass;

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

void ForUnclaimedSectors(int tag, FunctionRef<void(Sector&)> start) {
    for (Sector& sector : SectorsTagged(tag)) {
        if (!sector.lightingEffect) start(sector);
    }
}

}  // namespace

void P_SpawnFireFlicker(Sector& sector) { new DFireFlicker(sector); }

void P_SpawnLightFlash(Sector& sector) { new DLightFlash(sector); }

void P_SpawnGlow(Sector& sector) { new DGlow(sector); }

void P_SpawnStrobe(Sector& sector, int brightTics, int darkTics, bool inStep) {
    constexpr int StaggerMask = 7;
    const int dimmest = DimmestAround(sector);
    new DStrobe(sector, sector.lightLevel, dimmest == sector.lightLevel ? 0 : dimmest, brightTics, darkTics,
                inStep ? 1 : RandomTics(RandomStream::StrobeStart, StaggerMask));
}

void P_SpawnPhasedLight(Sector& sector) {
    constexpr int BaseLevel = 48;
    constexpr int LastPhase = DPhased::Cycle - 1;
    new DPhased(sector, BaseLevel, LastPhase - (sector.lightLevel & LastPhase));
}

void P_SpawnPhasedChain(Sector& first) {
    const std::vector<Sector*> chain = LightChainFrom(first);
    const int length = static_cast<int>(chain.size());
    int baseLevel = 0;
    for (int index = 0; index < length; ++index) {
        Sector& sector = *chain[index];
        if (sector.lightLevel != 0) baseLevel = sector.lightLevel;
        new DPhased(sector, baseLevel, (length - index - 1) * DPhased::Cycle / length);
    }
}

void EV_LightChange(int tag, int amount) {
    for (Sector& sector : SectorsTagged(tag)) sector.lightLevel = ClampLight(std::int64_t{sector.lightLevel} + amount);
}

void EV_LightSet(int tag, int level) {
    for (Sector& sector : SectorsTagged(tag)) sector.lightLevel = ClampLight(level);
}

void EV_LightToLowest(int tag) {
    for (Sector& sector : SectorsTagged(tag)) sector.lightLevel = ClampLight(DimmestAround(sector));
}

void EV_LightToBrightest(int tag) {
    for (Sector& sector : SectorsTagged(tag)) sector.lightLevel = ClampLight(P_BrightestNeighbourLight(sector));
}

void EV_StartFade(int tag, int level, int tics) {
    ForUnclaimedSectors(tag, [&](Sector& sector) {
        if (sector.lightLevel != level) new DGlow2(sector, sector.lightLevel, level, tics, true);
    });
}

void EV_StartGlow(int tag, int oneLevel, int otherLevel, int tics) {
    ForUnclaimedSectors(tag, [&](Sector& sector) {
        new DGlow2(sector, std::max(oneLevel, otherLevel), std::min(oneLevel, otherLevel), tics, false);
    });
}

void EV_StartFlicker(int tag, int upper, int lower) {
    for (Sector& sector : SectorsTagged(tag)) new DFlicker(sector, upper, lower);
}

void EV_StartStrobe(int tag, int upper, int lower, int brightTics, int darkTics) {
    ForUnclaimedSectors(tag, [&](Sector& sector) {
        new DStrobe(sector, ClampLight(upper), ClampLight(lower), brightTics, darkTics, 1);
    });
}

void EV_StartOwnStrobe(int tag, int brightTics, int darkTics) {
    ForUnclaimedSectors(tag, [&](Sector& sector) { P_SpawnStrobe(sector, brightTics, darkTics, false); });
}
