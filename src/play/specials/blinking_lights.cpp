// The lights that jump between levels: fire, flickers, flashes and strobes.
#include "core/archive/object_archive.h"
#include "core/math/random.h"
#include "play/specials/light_effect.h"
#include "play/specials/lights.h"

namespace {

// At least one tic; the mask picks the bits of the roll that are added.
int RandomTics(RandomStream stream, int mask) { return (M_NextRandom(stream) & mask) + 1; }

// Every fourth tic the level becomes MaxLight less 0 to 3 shades of 16, with a lower bound one
// shade above what DimmestAround returns.
class DFireFlicker final : public DLighting {
    RUNTIME_CLASS(DFireFlicker, DLighting);

public:
    explicit DFireFlicker(Sector& lit) : DLighting(lit), MaxLight(Light()), MinLight(DimmestAround(lit) + Shade) {}

    void RunTic() override {
        if (--Count != 0) return;
        const int amount = (M_NextRandom(RandomStream::FireFlicker) & 3) * Shade;
        // The test starts from the current level, but the result is measured from MaxLight. With
        // MaxLight 160 and MinLight 112, a sector at 112 stays there on a roll of 1, since 96 is
        // below 112, and gets back to 160 only on a roll of 0.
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
    // The mask 64 keeps a single bit of the roll, so the first wait is either 1 or 65. The sector
    // goes to upper at once, and the first change darkens it if it still has that level by then.
    DFlicker(Sector& lit, int upper, int lower)
        : DLighting(lit), Count(RandomTics(RandomStream::General, FirstMask)), MaxLight(upper), MinLight(lower) {
        SetLight(upper);
    }

    void RunTic() override {
        // Testing before decrementing makes a Count of n last n + 1 tics: a dark spell drawn as 1
        // to 8 takes 2 to 9, a bright one drawn as 1 to 32 takes 2 to 33. The other lights here
        // decrement first.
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
        // Count is set in the body because members are initialised in the order of their
        // declaration: in the initialiser list it would read MaxTime before that has its value.
        Count = RandomTics(RandomStream::LightFlashStart, MaxTime);
    }

    void RunTic() override {
        if (--Count != 0) return;
        const bool darken = Light() == MaxLight;
        SetLight(darken ? MinLight : MaxLight);
        // The wait belongs to the level just set: 1 to 8 tics of darkness, but either 1 or 65 of
        // brightness, as 64 is a single bit.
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
    // The first wait and both times must be at least 1, because RunTic decrements before it
    // compares with 0. The sector keeps its present level until the first wait is over.
    DStrobe(Sector& lit, int upper, int lower, int brightTics, int darkTics, int firstWait)
        : DLighting(lit),
          Count(firstWait),
          MinLight(lower),
          MaxLight(upper),
          DarkTime(darkTics),
          BrightTime(brightTics) {}

    void RunTic() override {
        if (--Count != 0) return;
        // A level other than MinLight counts as bright, so a sector that starts between the two
        // levels first drops to MinLight.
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

const FClassEnroller<DFireFlicker> fireFlickerClass;
const FClassEnroller<DFlicker> flickerClass;
const FClassEnroller<DLightFlash> lightFlashClass;
const FClassEnroller<DStrobe> strobeClass;

}  // namespace

void P_SpawnFireFlicker(Sector& sector) { new DFireFlicker(sector); }

void P_SpawnLightFlash(Sector& sector) { new DLightFlash(sector); }

void P_SpawnStrobe(Sector& sector, int brightTics, int darkTics, bool inStep) {
    constexpr int StaggerMask = 7;
    const int dimmest = DimmestAround(sector);
    // If the surroundings are no darker than the sector, the strobe swings down to 0 instead.
    // Strobes in step change on their first tic and, given equal times, stay together; the others
    // first wait 1 to 8 tics.
    new DStrobe(sector, sector.lightLevel, dimmest == sector.lightLevel ? 0 : dimmest, brightTics, darkTics,
                inStep ? 1 : RandomTics(RandomStream::StrobeStart, StaggerMask));
}

void EV_StartFlicker(int tag, int upper, int lower) {
    for (Sector& sector : SectorsTagged(tag)) new DFlicker(sector, upper, lower);
}

void EV_StartStrobe(int tag, int upper, int lower, int brightTics, int darkTics) {
    ForUnclaimedSectors(tag, [&](Sector& sector) {
        // RunTic knows the dark phase by comparing the sector's level with MinLight, so the stored
        // levels must be ones that a sector can have.
        new DStrobe(sector, ClampLight(upper), ClampLight(lower), brightTics, darkTics, 1);
    });
}

void EV_StartOwnStrobe(int tag, int brightTics, int darkTics) {
    ForUnclaimedSectors(tag, [&](Sector& sector) { P_SpawnStrobe(sector, brightTics, darkTics, false); });
}
