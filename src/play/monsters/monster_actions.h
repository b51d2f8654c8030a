// The actions of monsters and their missiles, under the names by which patch files know them.
#pragma once

#include <string_view>

#include "core/math/angle.h"
#include "core/math/fixed.h"
#include "play/movement/line_geometry.h"

class AActor;

// Spawns a Wisp beside the actor and sends it at the actor's target.
void P_SpitSkull(AActor& actor, BinaryAngle angle);

// A fading monster starts to show itself; others are left alone.
void P_FadeIn(AActor& actor);

// Aim wavers against a partly invisible target, and only against such a one.
BinaryAngle P_AimError(const AActor& target);

// Turns the monster toward something, as well as it can aim.
void P_Face(AActor& actor, const AActor& other);

// Turns the monster toward its target and returns it; null when it has none.
AActor* P_FaceTarget(AActor& actor);

// The tics it takes to cover a distance; at least 1, whatever the speed.
int P_FlightTics(MapDistance distance, FixedPoint speed);

// Plays an alert or death sound. A name that ends in 1 stands for one of up to three variants.
void P_PlayVoice(AActor& actor, std::string_view sound);

// Ends the level on a boss's death, unless the rules forbid exits.
void P_EndLevelByBoss();

namespace action {

// Waking and walking.
void Look(AActor& actor);
void Chase(AActor& actor);
void FaceTarget(AActor& actor);
void Hoof(AActor& actor);
void Metal(AActor& actor);
void BabyMetal(AActor& actor);

// Bullets and the rail.
void PosAttack(AActor& actor);
void SPosAttack(AActor& actor);
void CPosAttack(AActor& actor);
void CPosRefire(AActor& actor);
void SpidRefire(AActor& actor);
void MonsterRail(AActor& actor);

// Blows and missiles.
void TroopAttack(AActor& actor);
void SargAttack(AActor& actor);
void HeadAttack(AActor& actor);
void BruisAttack(AActor& actor);
void SkelWhoosh(AActor& actor);
void SkelFist(AActor& actor);
void SkelMissile(AActor& actor);
void Tracer(AActor& actor);
void BspiAttack(AActor& actor);
void CyberAttack(AActor& actor);
void FatRaise(AActor& actor);
void FatAttack1(AActor& actor);
void FatAttack2(AActor& actor);
void FatAttack3(AActor& actor);

// The Mender and its flame.
void VileChase(AActor& actor);
void VileStart(AActor& actor);
void VileTarget(AActor& actor);
void VileAttack(AActor& actor);
void StartFire(AActor& actor);
void Fire(AActor& actor);
void FireCrackle(AActor& actor);

// The Wisp and the Hive.
void SkullAttack(AActor& actor);
void PainAttack(AActor& actor);
void PainDie(AActor& actor);

// Pain and death.
void Pain(AActor& actor);
void Scream(AActor& actor);
void XScream(AActor& actor);
void PlayerScream(AActor& actor);
void Fall(AActor& actor);
void Die(AActor& actor);
void Detonate(AActor& actor);
void Explode(AActor& actor);
void Mushroom(AActor& actor);
void VoskDie(AActor& actor);
void BossDeath(AActor& actor);

}  // namespace action
