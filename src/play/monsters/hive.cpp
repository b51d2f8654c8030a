// The Wisp, which hurls itself at its target, and the Hive, which spits Wisps.

#include "core/math/trig.h"
#include "play/combat/damage.h"
#include "play/monsters/monster_actions.h"
#include "play/movement/line_geometry.h"
#include "play/movement/position.h"
#include "play/movement/velocity.h"
#include "sound/sound.h"

namespace {

// True from the 21st Wisp on, so with 20 in the level one more may still be spat.
bool TooManyWisps() {
    constexpr int Limit = 20;
    int count = 0;
    for (const AActor& actor : FActorScan()) {
        if (actor.type == ActorType::Wisp && ++count > Limit) return true;
    }
    return false;
}

bool HasRoom(AActor& wisp) {
    const Sector& sector = wisp.CurrentSector();
    return wisp.z >= sector.floorHeight && wisp.Top() <= sector.ceilingHeight && P_ProbePosition(wisp, wisp.x, wisp.y);
}

}  // namespace

void P_SpitSkull(AActor& actor, BinaryAngle angle) {
    if (TooManyWisps()) return;
    // One and a half times both radii and 4 units more keeps the two apart: radii of 30 and 16
    // give 4 + 69 = 73 units.
    const FixedPoint distance = Units(4) + 3 * (actor.info->radius + ActorTypeInfoTable[ActorType::Wisp].radius) / 2;
    const FixedPoint x = actor.x + FixedProduct(distance, Cosine(angle));
    const FixedPoint y = actor.y + FixedProduct(distance, Sine(angle));
    // Asked before the Wisp exists, so that none appears beyond a wall.
    if (P_LineBlocksPath(actor, x, y)) return;

    AActor& wisp = *new AActor(x, y, actor.z + Units(8), ActorType::Wisp);
    if (HasRoom(wisp)) {
        wisp.target = actor.target;
        action::SkullAttack(wisp);
    } else {
        // A Wisp that does not fit takes telefrag damage at once, with the spitter as the source.
        P_InflictDamage(wisp, &actor, &actor, TelefragDamage);
    }
}

namespace action {

void SkullAttack(AActor& actor) {
    constexpr FixedPoint ChargeSpeed = Units(20);
    const AActor* const target = P_FaceTarget(actor);
    if (!target) return;
    actor.flags.Set(ActorFlag::SKULLFLY);
    if (!actor.info->attackSound.empty()) S_PlayFromActor(actor, EntityChannel::Voice, actor.info->attackSound);
    P_SetCourse(actor, actor.angle, ChargeSpeed);
    const int tics = P_FlightTics(P_QuickDistance(*target, actor), ChargeSpeed);
    // Spreads the climb to the target's middle over the flight: 40 units in 10 tics make 4 a tic.
    actor.velZ = (target->z + target->height / 2 - actor.z) / tics;
}

void PainAttack(AActor& actor) {
    if (P_FaceTarget(actor)) P_SpitSkull(actor, actor.angle);
}

void PainDie(AActor& actor) {
    Fall(actor);
    // To the left, behind and to the right. Each call counts the Wisps anew, so the later ones may
    // be refused.
    for (const BinaryAngle turn : {Angle90, Angle180, Angle270}) P_SpitSkull(actor, actor.angle + turn);
}

}  // namespace action
