#include "play/monsters/fast_monsters.h"

#include "world/actor_state.h"
#include "world/actor_type.h"
#include "world/settings.h"

namespace {

constexpr std::array FastMissiles{ActorType::ColossusBolt, ActorType::BrinekinBall, ActorType::DrifterBall};
constexpr FixedPoint FastMissileSpeed = Units(20);

constexpr int FirstFastState = static_cast<int>(StateId::FirstFast);
constexpr int FastStateCount = static_cast<int>(StateId::LastFast) - FirstFastState + 1;

// The values that the tables had before they were made fast.
std::array<std::int32_t, FastStateCount> NormalTics;
std::array<FixedPoint, FastMissiles.size()> NormalSpeeds;

// A state that lasts at all goes on doing so: at no duration a monster's cycle would never end its tic.
std::int32_t Halved(std::int32_t tics) { return tics > 1 ? tics / 2 : tics; }

}  // namespace

void P_SetFastMonsters(bool fast) {
    if (fast == FastMonsters) return;
    FastMonsters = fast;

    for (int i = 0; i < FastStateCount; ++i) {
        std::int32_t& tics = ActorStateTable[FirstFastState + i].tics;
        if (fast) NormalTics[i] = tics;
        tics = fast ? Halved(tics) : NormalTics[i];
    }
    for (std::size_t i = 0; i < FastMissiles.size(); ++i) {
        FixedPoint& speed = ActorTypeInfoTable[FastMissiles[i]].speed;
        if (fast) NormalSpeeds[i] = speed;
        speed = fast ? FastMissileSpeed : NormalSpeeds[i];
    }
}
