/*
 * Runs one tic of one player and works out falling damage. P_RunPlayerTic first lets cheats and a
 * biting chainsaw alter the body's flags and the command, then follows either the living or the
 * dead path. The living path turns the command into look, movement, view, sector effects, buttons,
 * weapon and powers, in that order; the dead path sinks the eye and waits for a request to be
 * reborn. The steps speak to each other through the player record, whose command earlier steps may
 * rewrite for later ones.
 */
#include "play/player/player_think.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/console/print.h"
#include "core/errors.h"
#include "core/math/convert.h"
#include "core/math/tics.h"
#include "core/math/trig.h"
#include "play/actors/states.h"
#include "play/actors/teams.h"
#include "play/bots/capture_the_flag.h"
#include "play/combat/damage.h"
#include "play/movement/velocity.h"
#include "play/player/use_lines.h"
#include "play/player/weapon_sprites.h"
#include "play/specials/sector_hazards.h"
#include "world/bot_record.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

void CountDown(std::int32_t& counter) {
    if (counter != 0) --counter;
}

void JoinAFlagTeam(UserInfo& info) {
    if (info.team == RedTeam || info.team == BlueTeam) return;
    C_Print("Your team changed to red\n");
    info.team = RedTeam;
}

// The body's flags mirror the cheats on each tic, before any movement, so a cheat that is switched
// off stops working at the next tic.
void ApplyCheats(const PlayerRecord& player, AActor& body) {
    body.flags.Set(ActorFlag::NOCLIP, player.cheats.Has(Cheat::NoClip));
    body.flags.Set(ActorFlag::NOGRAVITY, player.cheats.Has(Cheat::Fly));
    body.flags2.Set(ActorFlag2::FLY, player.cheats.Has(Cheat::Fly));
}

// A chainsaw that bites pulls its bearer along.
void Lunge(PlayerCommand& command, AActor& body) {
    constexpr std::int16_t LungeMove = 100;
    // The player's own turning and sidestepping are overridden for this tic. Clearing the flag
    // below ends the pull after one tic, until the next hit of the saw sets it again.
    command.yaw = command.side = 0;
    command.forward = LungeMove;
    body.flags.Clear(ActorFlag::JUSTATTACKED);
}

void Look(const PlayerCommand& command, AActor& body) {
    if (DmFlags.Has(DmFlag::NoFreeLook) || command.pitch == CenterViewPitch) {
        body.pitch = 0;
    } else if (command.pitch != 0) {
        // Up is negative, so a positive command lowers the value. From level, a command of 0x1000
        // gives -0x10000000; a second one would give -0x20000000 and is clamped to
        // HighestLookPitch. The sum is done in 64 bits because it can leave the 32-bit range
        // before the clamp.
        const std::int64_t pitch = std::int64_t{body.pitch} - (command.pitch << 16);
        body.pitch = static_cast<std::int32_t>(std::clamp<std::int64_t>(pitch, HighestLookPitch, LowestLookPitch));
    }
}

bool IsSwimming(const AActor& body) { return body.waterLevel >= WaterLevel::Waist; }

// Swimming and flying set the vertical speed anew on each tic the button is held, while a jump
// from the ground adds to it. LivePlayerTic counts jumpTics down before it moves the body, so
// after a jump in tic 100 the next can come in tic 118 at the earliest.
void Jump(PlayerRecord& player, AActor& body) {
    constexpr FixedPoint SwimUpSpeed = Units(4);
    constexpr FixedPoint FlyUpSpeed = Units(3);
    constexpr FixedPoint JumpSpeed = Units(8);
    constexpr int JumpDelay = 18;
    if (IsSwimming(body)) {
        body.velZ = SwimUpSpeed;
    } else if (body.Has(ActorFlag2::FLY)) {
        body.velZ = FlyUpSpeed;
    } else if (!DmFlags.Has(DmFlag::NoJump) && body.OnGround() && player.jumpTics == 0) {
        body.velZ += JumpSpeed;
        body.flags2.Clear(ActorFlag2::ONMOBJ);
        player.jumpTics = JumpDelay;
    }
}

void P_ApplyPlayerCommand(PlayerRecord& player, AActor& body) {
    constexpr FixedPoint ThrustPerMove = 8;
    const PlayerCommand& command = player.command;
    // The turn comes first, so that the thrust below already follows the new direction. A yaw of
    // 0x4000 becomes 0x40000000, a quarter circle, and a negative yaw wraps round to a turn the
    // other way. A frozen player can still turn, but gets no further than this.
    body.angle += static_cast<BinaryAngle>(command.yaw) << 16;
    if (player.cheats.Has(Cheat::Frozen)) return;

    if (body.OnGround()) {
        P_ThrustPlayer(player, body.angle, command.forward * ThrustPerMove);
        P_ThrustPlayer(player, body.angle - Angle90, command.side * ThrustPerMove);
    }
    if (player.WantsToWalk() && IdOf(*body.state) == StateId::PlayerStand) P_EnterActorState(body, StateId::PlayerRun);
    if (player.cheats.Has(Cheat::ResetCamera)) {
        player.cheats.Clear(Cheat::ResetCamera);
        player.camera = &body;
    }
}

void Move(PlayerRecord& player, AActor& body) {
    constexpr FixedPoint SpeedPerUpMove = 256;
    if (body.reactionTime != 0) {
        --body.reactionTime;  // held for a moment after a teleport
        return;
    }
    const PlayerCommand& command = player.command;
    if ((command.buttons & BT_Jump) == BT_Jump) Jump(player, body);
    // Comes after Jump, so an explicit upward or downward move replaces the speed the jump button
    // has just set.
    if (command.up != 0 && (IsSwimming(body) || body.Has(ActorFlag2::FLY))) body.velZ = command.up * SpeedPerUpMove;
    P_ApplyPlayerCommand(player, body);
}

// The buttons have room for eight weapons only, so two numbers stand for two weapons each.
Weapon WeaponOfButtons(const PlayerRecord& player) {
    const Weapon weapon{(player.command.buttons & BT_WeaponMask) >> WeaponButtonShift};
    if (weapon == Weapon::Fist && player.weaponOwned[Weapon::Chainsaw]) {
        // The first number prefers the chainsaw. Only a player who already holds it and has the
        // strength power gets the fist, so for him the number switches back and forth between the
        // two.
        const bool wantsStrongFist = player.readyWeapon == Weapon::Chainsaw && player.powers[Power::Strength] != 0;
        return wantsStrongFist ? Weapon::Fist : Weapon::Chainsaw;
    }
    // With the super shotgun already in hand this is skipped and the plain shotgun is returned, so
    // pressing the number again switches between the two.
    if (weapon == Weapon::Shotgun && player.weaponOwned[Weapon::SuperShotgun] &&
        player.readyWeapon != Weapon::SuperShotgun) {
        return Weapon::SuperShotgun;
    }
    return weapon;
}

// An impulse names its weapon directly and wins over the buttons. The Has test must precede the
// lookup, since an impulse can yield a number outside the table. Only pendingWeapon is set here;
// the weapon actions lower the old weapon and make the change once it is out of sight.
void ChooseWeapon(PlayerRecord& player) {
    const bool byImpulse = player.command.impulse >= FirstWeaponImpulse;
    if (!byImpulse && !(player.command.buttons & BT_ChangeWeapon)) return;
    const Weapon weapon = byImpulse ? Weapon{player.command.impulse - FirstWeaponImpulse} : WeaponOfButtons(player);
    if (player.weaponOwned.Has(weapon) && player.weaponOwned[weapon] && weapon != player.readyWeapon) {
        player.pendingWeapon = weapon;
    }
}

void PressButtons(PlayerRecord& player) {
    // With BT_Special set, the other bits are not to be read as buttons. Wiping them here also
    // keeps the weapon actions, which run later in the tic, from seeing an attack.
    if (player.command.buttons & BT_Special) player.command.buttons = 0;
    ChooseWeapon(player);

    const bool use = (player.command.buttons & BT_Use) != 0;
    // Only a fresh press works a line; useDown remembers the button between tics, so holding it
    // down does not set off a switch over and over.
    if (use && !player.useDown) P_UseLinesInFront(player);
    player.useDown = use;
}

// A power that is about to run out blinks.
bool Shows(std::int32_t power) {
    constexpr int BlinkTics = 128;
    constexpr int BlinkBit = 8;
    // Above 128 tics the power shows steadily. Below that it alternates every eight tics: on from
    // 127 to 120, off from 119 to 112, and so on. At 0 the result is false, so callers need not
    // test for an absent power.
    return power > BlinkTics || (power & BlinkBit) != 0;
}

ForcedColormap ColormapOfPowers(const PlayerRecord& player) {
    // Invulnerability hides the light visor completely: while it blinks off, the result is no
    // colormap, not the visor's.
    if (const std::int32_t left = player.powers[Power::Invulnerability]) return Shows(left) ? FC_Invulnerable : FC_None;
    return Shows(player.powers[Power::LightVisor]) ? FC_LightVisor : FC_None;
}

void TickPowers(PlayerRecord& player, AActor& body) {
    if (player.powers[Power::Strength] != 0) ++player.powers[Power::Strength];  // upwards, to fade its tint
    // Tested before the countdown below, so the shadow goes in the same tic in which the power
    // reaches 0.
    if (player.powers[Power::Invisibility] == 1) body.flags.Clear(ActorFlag::SHADOW);
    for (const Power power : {Power::Invulnerability, Power::Invisibility, Power::LightVisor, Power::RadiationSuit}) {
        CountDown(player.powers[power]);
    }
    CountDown(player.damageCount);
    CountDown(player.bonusCount);
    player.fixedColormap = ColormapOfPowers(player);
}

void Breathe(PlayerRecord& player, AActor& body) {
    constexpr int BreathTics = Seconds(10);
    constexpr int GaspInterval = 32;
    if (body.waterLevel < WaterLevel::Head || player.powers[Power::RadiationSuit] != 0) {
        // airSupply is the level time at which the breath runs out, not an amount, so there is
        // nothing to count down under water. Damage comes every 32 tics after that and grows with
        // whole seconds: 2 points within the first, 2 + 2 * 3 = 8 after three.
        player.airSupply = LevelTime + BreathTics;
    } else if (LevelTime >= player.airSupply && LevelTime % GaspInterval == 0) {
        // Wide: a savegame may hold a breath that ran out longer ago than 32 bits can tell.
        const std::int64_t secondsWithoutAir = (std::int64_t{LevelTime} - player.airSupply) / TicRate;
        P_InflictDamage(body, nullptr, nullptr, SaturateToInt(2 + 2 * secondsWithoutAir), MeansOfDeath::Drowning,
                        Armor::Bypassed);
    }
}

// Any step that runs a special or an action may remove the body.
void LivePlayerTic(PlayerRecord& player, AActor& body) {
    CountDown(player.jumpTics);
    Look(player.command, body);
    Move(player, body);
    P_CalcPlayerView(player);
    const Sector& sector = body.CurrentSector();
    if (body.IsLive() && (sector.special != 0 || sector.damage != 0)) P_SectorSpecialEffects(player);
    if (body.IsLive()) PressButtons(player);
    if (body.IsLive()) P_TickWeaponSprites(player);
    TickPowers(player, body);
    if (body.IsLive()) Breathe(player, body);
}

// Returns whether the body now faces the killer.
bool TurnTowardKiller(AActor& body, const AActor& killer) {
    constexpr BinaryAngle Turn = Degrees(5);
    const BinaryAngle direction = R_AngleBetweenPoints(body.x, body.y, killer.x, killer.y);
    const BinaryAngle difference = direction - body.angle;
    // Angles wrap, so a small turn to the right is a huge number and needs the second test. Facing
    // 350 degrees with the killer at 10, the difference is 20 and the body turns 5 to the left;
    // facing 10 with the killer at 350, it is 340 and the body turns 5 to the right. Within 5
    // degrees it snaps to the exact direction.
    if (difference < Turn || difference > -Turn) {
        body.angle = direction;
        return true;
    }
    body.angle += difference < Angle180 ? Turn : -Turn;
    return false;
}

void P_DeadPlayerTic(PlayerRecord& player, AActor& body) {
    constexpr FixedPoint LyingViewHeight = Units(6);
    P_TickWeaponSprites(player);
    // The eye sinks one unit a tic and stays down, because P_CalcPlayerView lets the height
    // recover only for a living player.
    player.viewHeight = std::max(player.viewHeight - Units(1), LyingViewHeight);
    player.viewHeightDelta = 0;
    P_CalcPlayerView(player);

    // The red of the fatal blow fades only once the killer is in view.
    const AActor* const killer = player.attacker;
    if (!killer || killer == &body || TurnTowardKiller(body, *killer)) CountDown(player.damageCount);

    const bool wantsRespawn = (player.command.buttons & BT_Use) || DeathmatchRule(DmFlag::ForceRespawn);
    // This only marks the record. The new body comes from the spawning code, which renews a record
    // in this state.
    if (wantsRespawn && LevelTime >= player.respawnTime) player.playerState = PlayerState::Reborn;
    CTF_DropFlag(body, player.userInfo.team, player.carriesFlag);
}

// The change of vertical speed with which the body has just landed, or 0.
FixedPoint LandingSpeed(const AActor& body) {
    const FixedPoint before = body.player->lastVelocity.z;
    const bool onThing = body.Has(ActorFlag2::ONMOBJ);
    // A body that was falling and has been slowed yields its whole former speed, which is
    // negative. One that stands on a thing at floor level yields the difference instead: from -20
    // to -5 gives 15. The sign does not matter, as the caller squares the result.
    if (before < 0 && before < body.velZ && (!onThing || body.z > body.floorZ)) return before;
    return onThing ? body.velZ - before : 0;
}

}  // namespace

void P_RunPlayerTic(PlayerRecord& player) {
    if (!player.body) I_ThrowRecoverable("No player %ld start\n", IndexOf(player) + 1L);
    AActor& body = *player.body;

    // Cleared at the start of the tic, so a quake has to set it afresh to go on shaking the view.
    player.quakeIntensity = 0;
    if (CtfMode) JoinAFlagTeam(player.userInfo);
    ApplyCheats(player, body);
    if (body.Has(ActorFlag::JUSTATTACKED)) Lunge(player.command, body);
    if (player.playerState == PlayerState::Dead) {
        P_DeadPlayerTic(player, body);
    } else {
        LivePlayerTic(player, body);
    }
}

void P_CheckFallingDamage(AActor& actor) {
    constexpr float ForcePerSpeedSquared = std::bit_cast<float>(0x2DB35B2B);  // 2.039043e-11
    constexpr float HarmlessForce = 30;
    if (!actor.player || actor.Has(ActorFlag::NOCLIP) || !DmFlags.Has(DmFlag::FallingDamage)) return;

    const auto speed = static_cast<float>(LandingSpeed(actor));
    const float force = speed * speed * ForcePerSpeedSquared;
    if (force <= HarmlessForce) return;
    // Half of the force above 30 becomes damage, and at least 1 point. A landing speed of 2000000
    // in fixed-point terms gives a force of about 81.6, and half of the remaining 51.6 is nearly
    // 26.
    P_InflictDamage(actor, nullptr, nullptr, std::max(FloatToInt((force - HarmlessForce) / 2), 1),
                    MeansOfDeath::Falling);
}

void P_ThrustPlayer(PlayerRecord& player, BinaryAngle angle, FixedPoint move) {
    P_AddVelocity(*player.body, angle, move);
}
