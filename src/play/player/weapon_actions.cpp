/*
 * Holds the actions that weapon states run while a weapon is raised, held ready, fired and
 * lowered. WeaponReady starts an attack, a firing action spends ammunition and sends out the
 * shots, and ReFire either repeats the attack or ends the burst. A weapon change travels from
 * pendingWeapon through Lower, which swaps the weapons, to Raise. Shots draw on named random
 * streams, so the number and order of the draws must stay the same for demos and network games to
 * agree.
 */
#include "play/player/weapon_actions.h"

#include <algorithm>
#include <utility>

#include "core/math/random.h"
#include "core/math/trig.h"
#include "core/scoped_value.h"
#include "play/actors/missiles.h"
#include "play/actors/states.h"
#include "play/combat/attacks.h"
#include "play/combat/dice.h"
#include "play/combat/obituaries.h"
#include "play/player/weapon_sprites.h"
#include "sound/sound.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

// Kept so that configuration files and peers that set it are understood; it has no effect.
FConsoleVariable nobfgaim("nobfgaim", "1", CVF_SHAREDINFO);

// An action is only run for a player who has a body. One that goes on after hurting something holds on to the body
// first, since the player may lose it on the way.
namespace {

constexpr FixedPoint RaiseSpeed = Units(6);
// A roll of 64 turns the shot by 64 << 18, which is 2^24 or about 1.4 degrees of the full 2^32
// circle. Negative rolls wrap round to the other side.
constexpr BinaryAngle BulletSpread = 1 << 18;  // for each point of a spread roll
constexpr int RailSideOffset = 10;

const WeaponTypeInfo& ReadyInfo(const PlayerRecord& player) { return WeaponTypeInfoTable[player.readyWeapon]; }
bool HoldsAttack(const PlayerRecord& player) { return (player.command.buttons & BT_Attack) != 0; }

void Play(const AActor& body, std::string_view sound) {
    if (body.IsLive()) S_PlayFromActor(body, EntityChannel::Weapon, sound);
}

// P_ReadyAmmo gives null for a weapon that uses no ammunition, and then nothing is taken. The
// amount never falls below 0, even if a shot costs more than is left.
void TakeAmmoRegardless(PlayerRecord& player, int amount) {
    if (std::int32_t* const ammo = P_ReadyAmmo(player)) *ammo = std::max(*ammo - amount, 0);
}

void TakeAmmo(PlayerRecord& player, int amount) {
    if (!DmFlags.Has(DmFlag::InfiniteAmmo)) TakeAmmoRegardless(player, amount);
}

// The variant is added to the state number, so the flash states of a weapon must lie next to each
// other.
void Flash(PlayerRecord& player, int variant = 0) {
    P_SetWeaponSprite(player, WeaponLayer::Flash, ReadyInfo(player).flashState + variant);
}

void RandomFlash(PlayerRecord& player) { Flash(player, M_NextRandom(RandomStream::MuzzleFlash) & 1); }

// The pose and the flash of a gun going off. Returns the slope for its bullets.
FixedPoint Discharge(PlayerRecord& player, AActor& body, int flashVariant = 0) {
    P_EnterActorState(body, StateId::PlayerAttackFlash);
    Flash(player, flashVariant);
    return P_AutoaimSlope(body);
}

void Bob(const PlayerRecord& player, WeaponSprite& sprite) {
    constexpr int FineAnglesPerTic = 128;
    const int phase = (LevelTime * FineAnglesPerTic) & FineAngleMask;
    sprite.x = FixedOne + FixedProduct(player.bob, CosineTable[phase]);
    // The phase is folded into the first half circle, where the sine is not negative. The weapon
    // thus dips below WeaponTop and comes back, but never rises above it, while x swings to both
    // sides.
    sprite.y = WeaponTop + FixedProduct(player.bob, SineTable[phase % (FineAngles / 2)]);
}

// Returns what the blow was aimed at, if anything.
const AActor* Swing(AActor& body, RandomStream stream, FixedPoint range, int multiplier) {
    // The damage is rolled before the spread, and both come from the same stream, so swapping the
    // two lines would change the outcome of recorded games. Aim and blow share one angle, which
    // makes the returned target the one that was struck at.
    const int damage = RollDie(stream, 10) * multiplier;
    const BinaryAngle angle = body.angle + M_RandomSpread(stream) * BulletSpread;
    const AimTarget target = P_AimHitscan(body, angle, range);
    P_FireHitscan(body, angle, range, target.slope, damage);
    return target.actor;
}

// The saw drags its owner round to the victim, and judders once it is there.
BinaryAngle DraggedAngle(BinaryAngle angle, BinaryAngle toVictim) {
    constexpr BinaryAngle Judder = Angle90 / 20;
    constexpr BinaryAngle Lag = Angle90 / 21;
    const BinaryAngle turn = toVictim - angle;
    // Judder is 4.5 degrees and Lag about 4.3. Facing 0 with the victim at 30, the saw first turns
    // to 25.7. The remaining 4.3 is within the judder, so it goes on to 30.2, just past the
    // victim, and from there the mirrored case below takes it back to 25.7.
    if (turn <= Angle180) return turn <= Judder ? angle + Judder : toVictim - Lag;
    return turn >= 0 - Judder ? angle - Judder : toVictim + Lag;
}

void FireRail(PlayerRecord& player, int railOffset) {
    constexpr int AmmoPerRail = 10;
    constexpr int Damage = 150;
    constexpr int DeathmatchDamage = 100;
    std::int32_t* const ammo = P_ReadyAmmo(player);
    if (ammo && *ammo < AmmoPerRail) {
        // The usual check would be content with a single round.
        const int kept = std::exchange(*ammo, 0);
        // Called for its effect on the player, not for its answer. With 7 rounds left it sees 0
        // and treats the weapon as empty; the 7 are put back afterwards.
        P_HasAmmoForWeapon(player);
        *ammo = kept;
        return;
    }
    AActor& body = *player.body;
    TakeAmmo(player, AmmoPerRail);
    RandomFlash(player);
    P_FireRail(body, IsDeathmatch() ? DeathmatchDamage : Damage, railOffset);
}

}  // namespace

FixedPoint P_AutoaimSlope(AActor& shooter) { return P_Autoaim(shooter).slope; }

void P_FireBullet(AActor& shooter, FixedPoint bulletSlope, bool accurate) {
    const int damage = RollDie(RandomStream::Bullet, 3) * 5;
    BinaryAngle angle = shooter.angle;
    // An accurate shot skips the draw altogether, so it moves the Bullet stream on by less than a
    // spread one.
    if (!accurate) angle += M_RandomSpread(RandomStream::Bullet) * BulletSpread;
    P_FireHitscan(shooter, angle, HitscanRange, bulletSlope, damage);
}

void P_FireSuperShotgunPellets(AActor& shooter, FixedPoint bulletSlope) {
    constexpr int Pellets = 20;
    constexpr FixedPoint SlopeSpread = 32;
    for (int i = 0; i < Pellets; ++i) {
        const int damage = RollDie(RandomStream::SuperShotgun, 3) * 5;
        // Twice the sideways spread of a bullet: a roll of 64 turns the pellet about 2.8 degrees.
        // Each pellet also gets a slope of its own, so the pattern spreads up and down as well.
        const BinaryAngle angle = shooter.angle + M_RandomSpread(RandomStream::SuperShotgun) * 2 * BulletSpread;
        const FixedPoint slope = bulletSlope + M_RandomSpread(RandomStream::SuperShotgun) * SlopeSpread;
        P_FireHitscan(shooter, angle, HitscanRange, slope, damage);
    }
}

namespace action {

void WeaponReady(PlayerRecord& player, WeaponSprite& sprite) {
    AActor& body = *player.body;
    const StateId pose = IdOf(*body.state);
    // The attack poses do not have to end by themselves; the body returns to standing once the
    // weapon is ready again.
    if (pose == StateId::PlayerAttack || pose == StateId::PlayerAttackFlash) {
        P_EnterActorState(body, StateId::PlayerStand);
    }
    if (player.readyWeapon == Weapon::Chainsaw && sprite.state == &ActorStateTable[StateId::ChainsawReady]) {
        Play(body, "weapons/sawidle");
    }
    // A weapon change or death goes before the trigger, so a held attack button cannot delay it.
    if (player.pendingWeapon != Weapon::NoChange || player.health <= 0) {
        P_LowerWeapon(player);
        return;
    }

    // The dangerous weapons want a fresh press.
    const bool dangerous = player.readyWeapon == Weapon::RocketLauncher || player.readyWeapon == Weapon::BlastCannon;
    // Reads attackDown from the previous time, so it must come before the update below. If the
    // button was held while a rocket launcher came up, nothing is fired until it has been released
    // and pressed again; other weapons fire at once.
    const bool fires = HoldsAttack(player) && !(player.attackDown && dangerous);
    player.attackDown = HoldsAttack(player);
    if (fires) {
        P_TriggerWeapon(player);
    } else {
        Bob(player, sprite);
    }
}

// refire counts the repeats of a burst. The pistol and the chaingun shoot straight only while it
// is 0, so letting go of the button restores their aim.
void ReFire(PlayerRecord& player, WeaponSprite&) {
    if (HoldsAttack(player) && player.pendingWeapon == Weapon::NoChange && player.health != 0) {
        ++player.refire;
        P_TriggerWeapon(player);
    } else {
        player.refire = 0;
        P_HasAmmoForWeapon(player);
    }
}

void CheckReload(PlayerRecord& player, WeaponSprite&) { P_HasAmmoForWeapon(player); }

void Lower(PlayerRecord& player, WeaponSprite& sprite) {
    // The sprite's y grows downwards. At the bottom there are three cases: a dead player's weapon
    // stays parked there, one whose health is gone but whose state is not yet Dead loses the
    // sprite, and a living one gets the pending weapon raised.
    sprite.y += RaiseSpeed;
    if (sprite.y < WeaponBottom) return;
    if (player.playerState == PlayerState::Dead) {
        sprite.y = WeaponBottom;
    } else if (player.health <= 0) {
        P_SetWeaponSprite(player, WeaponLayer::Weapon, StateId::None);
    } else {
        if (player.pendingWeapon != Weapon::NoChange) player.readyWeapon = player.pendingWeapon;
        P_RaiseNewWeapon(player);
    }
}

void Raise(PlayerRecord& player, WeaponSprite& sprite) {
    sprite.y -= RaiseSpeed;
    if (sprite.y > WeaponTop) return;
    // The last step may overshoot, so the height is set exactly before the ready state takes over
    // and begins to bob from it.
    sprite.y = WeaponTop;
    P_SetWeaponSprite(player, WeaponLayer::Weapon, ReadyInfo(player).readyState);
}

void GunFlash(PlayerRecord& player, WeaponSprite&) {
    P_EnterActorState(*player.body, StateId::PlayerAttackFlash);
    Flash(player);
}

void Light0(PlayerRecord& player, WeaponSprite&) { player.extraLight = 0; }
void Light1(PlayerRecord& player, WeaponSprite&) { player.extraLight = 1; }
void Light2(PlayerRecord& player, WeaponSprite&) { player.extraLight = 2; }

void Punch(PlayerRecord& player, WeaponSprite&) {
    AActor& body = *player.body;
    // A roll of 7 does 14 points of damage, or 140 with the strength power.
    const int multiplier = player.powers[Power::Strength] != 0 ? 20 : 2;
    if (const AActor* const victim = Swing(body, RandomStream::Punch, MeleeRange, multiplier)) {
        Play(body, "*fist");
        // Swing has dealt the damage already. The turn only makes the body face the victim
        // squarely, since the blow went out at a random angle.
        body.angle = R_AngleBetweenPoints(body.x, body.y, victim->x, victim->y);
    }
}

void Saw(PlayerRecord& player, WeaponSprite&) {
    // A hair longer than a blow, so that it strikes the sparks of a shot.
    constexpr FixedPoint SawRange = MeleeRange + 1;
    AActor& body = *player.body;
    const AActor* const victim = Swing(body, RandomStream::Saw, SawRange, 2);
    Play(body, victim ? "weapons/sawhit" : "weapons/sawfull");
    if (!victim) return;
    body.angle = DraggedAngle(body.angle, R_AngleBetweenPoints(body.x, body.y, victim->x, victim->y));
    // P_RunPlayerTic finds this flag on the player's next tic and turns the command into a lunge
    // forward. A miss has returned above and leaves the player free to move.
    body.flags.Set(ActorFlag::JUSTATTACKED);
}

void FirePistol(PlayerRecord& player, WeaponSprite&) {
    AActor& body = *player.body;
    Play(body, "weapons/pistol");
    TakeAmmo(player, 1);
    const FixedPoint slope = Discharge(player, body);
    P_FireBullet(body, slope, player.refire == 0);
}

void FireShotgun(PlayerRecord& player, WeaponSprite&) {
    constexpr int Pellets = 7;
    AActor& body = *player.body;
    Play(body, "weapons/shotgf");
    TakeAmmo(player, 1);
    const FixedPoint slope = Discharge(player, body);
    // The pellets share one slope and never count as accurate, so they spread sideways only.
    for (int i = 0; i < Pellets; ++i) P_FireBullet(body, slope, false);
}

void FireShotgun2(PlayerRecord& player, WeaponSprite&) {
    AActor& body = *player.body;
    Play(body, "weapons/sshotf");
    TakeAmmoRegardless(player, 2);
    P_FireSuperShotgunPellets(body, Discharge(player, body));
}

void OpenShotgun2(PlayerRecord& player, WeaponSprite&) { Play(*player.body, "weapons/sshoto"); }
void LoadShotgun2(PlayerRecord& player, WeaponSprite&) { Play(*player.body, "weapons/sshotl"); }

void CloseShotgun2(PlayerRecord& player, WeaponSprite& sprite) {
    Play(*player.body, "weapons/sshotc");
    ReFire(player, sprite);
}

void FireCGun(PlayerRecord& player, WeaponSprite& sprite) {
    AActor& body = *player.body;
    Play(body, "weapons/chngun");
    // One pull of the trigger can lead through more than one firing state, so a later one may find
    // the last round gone. It then makes its sound but fires nothing.
    if (const std::int32_t* const ammo = P_ReadyAmmo(player); ammo && *ammo == 0) return;
    TakeAmmo(player, 1);
    // Each of the firing states has a flash of its own.
    const auto barrel = static_cast<int>(sprite.state - &ActorStateTable[StateId::ChaingunAttack]);
    // The barrel is the distance of the current state from ChaingunAttack: 0 in the first firing
    // state, 1 in the next. This action must therefore run only in states that start there and
    // have matching flashes.
    const FixedPoint slope = Discharge(player, body, barrel);
    P_FireBullet(body, slope, player.refire == 0);
}

void FireMissile(PlayerRecord& player, WeaponSprite&) {
    TakeAmmo(player, 1);
    P_LaunchPlayerMissile(*player.body, ActorType::Rocket);
}

void FirePlasma(PlayerRecord& player, WeaponSprite&) {
    AActor& body = *player.body;
    TakeAmmo(player, 1);
    RandomFlash(player);
    P_LaunchPlayerMissile(body, ActorType::PlasmaBall);
}

void BFGsound(PlayerRecord& player, WeaponSprite&) { Play(*player.body, "weapons/bfgf"); }

void FireBFG(PlayerRecord& player, WeaponSprite&) {
    TakeAmmoRegardless(player, Misc.bfgCellsPerShot);
    P_LaunchPlayerMissile(*player.body, ActorType::BlastBall);
}

void FireRailgun(PlayerRecord& player, WeaponSprite&) { FireRail(player, 0); }
void FireRailgunLeft(PlayerRecord& player, WeaponSprite&) { FireRail(player, -RailSideOffset); }
void FireRailgunRight(PlayerRecord& player, WeaponSprite&) { FireRail(player, RailSideOffset); }
void RailWait(PlayerRecord&, WeaponSprite&) {}

// The rays fan out from the shooter, not from the ball, in the direction in which the ball flew.
void BFGSpray(AActor& ball) {
    constexpr int Rays = 40;
    constexpr int DicePerRay = 15;
    // Set for as long as the rays strike, and put back on the way out of the function, however it
    // is left.
    const ScopedValue<bool> striking(BlastRaysStriking, true);
    // The ball's target is the one who fired it. It is tested again before each ray because the
    // damage from an earlier ray may have removed the shooter.
    for (int ray = 0; ray < Rays && ball.target; ++ray) {
        AActor& shooter = *ball.target;
        // The 40 rays lie 2.25 degrees apart, from 45 degrees to one side up to 42.75 on the
        // other. Each is aimed separately, so a large or close victim can be struck by several.
        const BinaryAngle angle = ball.angle - Angle45 + ray * (Angle90 / Rays);
        AActor* const victim = P_AimHitscan(shooter, angle, AutoaimRange).actor;
        if (!victim) continue;

        // Spawned before the damage is dealt, while the victim's position and height can still be
        // relied on.
        new AActor(victim->x, victim->y, victim->z + victim->height / 4, ActorType::BlastSpray);
        int damage = 0;
        // Fifteen separate dice rather than one roll multiplied, so the totals gather round the
        // middle and extremes are rare.
        for (int die = 0; die < DicePerRay; ++die) damage += RollDie(RandomStream::BFGSpray, 8);
        P_InflictDamage(*victim, &shooter, &shooter, damage);
    }
}

}  // namespace action
