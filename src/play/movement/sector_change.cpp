/*
 * Refits the actors that touch a sector whose planes have moved, and grinds, removes or hurts
 * those left without room. Dealing with one actor may change the sector's list, so actors wait on
 * a stack and the list is read again after each one. The marks on the nodes, cleared at the start
 * of each call, keep a linked node from being stacked twice.
 */
#include "play/movement/sector_change.h"

#include <algorithm>

#include "core/math/random.h"
#include "core/scratch_list.h"
#include "play/actors/impacts.h"
#include "play/actors/states.h"
#include "play/combat/damage.h"
#include "play/movement/position.h"
#include "world/actor.h"
#include "world/level_state.h"

namespace {

constexpr int CrushPeriod = 4;  // tics between blows
constexpr FixedPoint BloodSpeedPerRoll = FixedOne / 16;

void GrindToGibs(AActor& corpse) {
    P_EnterActorState(corpse, StateId::Gibs);
    corpse.flags.Clear(ActorFlag::SOLID);
    corpse.height = 0;
    corpse.radius = 0;
}

void Crush(AActor& actor, int damage) {
    P_InflictDamage(actor, nullptr, nullptr, damage, MeansOfDeath::Crushing);
    if (actor.Has(ActorFlag::NOBLOOD) || actor.Has(ActorFlag2::INVULNERABLE)) return;

    AActor& blood = *new AActor(actor.x, actor.y, actor.z + actor.height / 2, ActorType::Blood);
    blood.velX = M_RandomSpread(RandomStream::CrushBlood) * BloodSpeedPerRoll;
    blood.velY = M_RandomSpread(RandomStream::CrushBlood) * BloodSpeedPerRoll;
    P_PresentBlood(blood, ByteAngle(M_PresentationRandom()) + Angle180);
}

// Returns whether the actor holds the plane up.
bool Squeeze(AActor& actor, int crushDamage) {
    // Refitting may itself remove the actor, so whether it is live is asked afterwards.
    if (P_ThingHeightClip(actor) || !actor.IsLive()) return false;
    if (actor.health <= 0) {
        GrindToGibs(actor);
    } else if (actor.Has(ActorFlag::DROPPED)) {
        actor.Remove();
    } else if (actor.Has(ActorFlag::SHOOTABLE)) {
        // Blows fall when LevelTime is 0, 4, 8 and so on, but the plane is held up on the tics
        // between as well.
        if (crushDamage > 0 && LevelTime % CrushPeriod == 0) Crush(actor, crushDamage);
        return true;
    }
    return false;
}

// New nodes join at the head of the sector's list, so the unvisited ones always come first. They are stacked so as to
// come off in the list's order.
void StackNewcomers(const Sector& sector, std::vector<AActor*>& waiting) {
    const auto known = std::ssize(waiting);
    for (SectorTouchNode* node = sector.touchingThings; node && !node->visited; node = node->nextOfSector) {
        // Marked even when it is not stacked, or the next reading would meet it again.
        node->visited = true;
        if (!node->actor->Has(ActorFlag::NOBLOCKMAP)) waiting.push_back(node->actor);
    }
    // With A waiting and C, B found at the head, the stack becomes A, B, C, so C comes off first.
    std::reverse(waiting.begin() + known, waiting.end());
}

}  // namespace

bool P_SectorHeightChanged(Sector& sector, int crushDamage) {
    for (SectorTouchNode* node = sector.touchingThings; node; node = node->nextOfSector) node->visited = false;

    bool noFit = false;
    ScratchList<AActor*> waiting;
    for (StackNewcomers(sector, *waiting); !waiting->empty(); StackNewcomers(sector, *waiting)) {
        AActor& actor = *waiting->back();
        waiting->pop_back();
        if (actor.IsLive() && Squeeze(actor, crushDamage)) noFit = true;
    }
    return noFit;
}
