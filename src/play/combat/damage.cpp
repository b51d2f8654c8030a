#include "play/combat/damage.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/math/convert.h"
#include "core/math/random.h"
#include "core/math/trig.h"
#include "play/actors/states.h"
#include "play/actors/teams.h"
#include "play/movement/velocity.h"
#include "world/bot_record.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

constexpr int GodSlayingDamage = 1000;
constexpr int ThrustPerDamage = 819200;  // divided by the mass
constexpr int MaxDamageFlash = 100;
constexpr int GrudgeTics = 100;

// A light blow that kills something high above may topple it forwards, off its ledge.
bool TopplesForwards(const AActor& target, const AActor& inflictor, int damage) {
    constexpr int LightBlow = 40;
    return damage < LightBlow && damage > target.health && target.z - inflictor.z > Units(64) &&
           (M_NextRandom(RandomStream::Damage) & 1) != 0;
}

void KnockBack(AActor& target, const AActor& inflictor, const AActor* source, int damage) {
    const bool sawn = source && source->player && source->player->readyWeapon == Weapon::Chainsaw;
    if (sawn || target.Has(ActorFlag::NOCLIP) || target.info->mass <= 0) return;

    BinaryAngle direction = R_AngleBetweenPoints(inflictor.x, inflictor.y, target.x, target.y);
    FixedPoint push = damage * ThrustPerDamage / target.info->mass;
    if (TopplesForwards(target, inflictor, damage)) {
        direction += Angle180;
        push *= 4;
    }
    P_AddVelocity(target, direction, push);
}

// Notes a team mate's hand in the cause, and returns whether the rules then spare the target.
bool SparedAsTeamMate(const AActor& target, const AActor* source, DeathCause& cause) {
    if (cause.means == MeansOfDeath::Suicide || cause.means == MeansOfDeath::Exit) return false;
    cause.byTeamMate = P_OnSameTeam(target, source);
    return cause.byTeamMate && DmFlags.Has(DmFlag::NoFriendlyFire);
}

// This and the next return the damage that reaches the body, or nothing when the blow is ignored.
std::optional<int> HurtBot(const AActor& body, const AActor* source, int damage, DeathCause& cause) {
    FBotRecord& bot = Bots[body.botIndex];
    if (bot.powers[Power::Invulnerability] != 0 && damage < GodSlayingDamage) return std::nullopt;
    if (SparedAsTeamMate(body, source, cause)) return std::nullopt;
    const int absorbed = std::min(damage / 2, bot.armor);
    bot.armor -= absorbed;
    return SaturateToInt(std::int64_t{damage} - absorbed);  // wide, as for players
}

int AbsorbedByArmor(PlayerRecord& player, int damage) {
    if (player.armorType == 0) return 0;
    int absorbed = player.armorType == Misc.greenArmorClass ? damage / 3 : damage / 2;
    if (absorbed >= player.armorPoints) {
        absorbed = player.armorPoints;
        player.armorType = 0;
    }
    player.armorPoints -= absorbed;
    return absorbed;
}

std::optional<int> HurtPlayer(const AActor& body, AActor* source, int damage, Armor armor, DeathCause& cause) {
    PlayerRecord& player = *body.player;
    // This kind of sector ends the level when the player is nearly dead, so nobody may die in it.
    if (KindOfSectorSpecial(body.CurrentSector().special) == SectorKind::HurtAndExit) {
        damage = std::min(damage, body.health - 1);
    }
    const bool godlike = player.cheats.Has(Cheat::God) || player.powers[Power::Invulnerability] != 0;
    if (godlike && damage < GodSlayingDamage) return std::nullopt;
    if (SparedAsTeamMate(body, source, cause)) return std::nullopt;

    // Armour below none, which a patch or a savegame can give, adds to the blow; wide, so that the largest stays one.
    if (armor == Armor::Absorbs) damage = SaturateToInt(std::int64_t{damage} - AbsorbedByArmor(player, damage));
    // Wide, for a blow near the largest number and for counts that a savegame gave.
    player.health = static_cast<int>(std::max<std::int64_t>(std::int64_t{player.health} - damage, 0));
    player.attacker = source;
    player.damageCount =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{player.damageCount} + damage, MaxDamageFlash));
    return damage;
}

// Returns whether the target is still live.
bool Flinch(AActor& target) {
    if (M_NextRandom(RandomStream::Damage) >= target.info->painChance || target.Has(ActorFlag::SKULLFLY)) return true;
    target.flags.Set(ActorFlag::JUSTHIT);
    return P_EnterActorState(target, target.info->painState);
}

// The Mender turns on whoever hurt it last, and nobody turns on it.
void Retaliate(AActor& target, AActor* source) {
    target.reactionTime = 0;
    if (target.targetLock != 0 && target.type != ActorType::Mender) return;
    if (!source || source == &target || source->type == ActorType::Mender) return;

    const AActor* const earlier = target.prevEnemy;
    if (!earlier || !earlier->player || earlier->health <= 0) target.prevEnemy = target.target;
    target.target = source;
    target.targetLock = GrudgeTics;
    if (IdOf(*target.state) == target.info->initialState && target.info->seeState != StateId::None) {
        P_EnterActorState(target, target.info->seeState);
    }
}

}  // namespace

void P_InflictDamage(AActor& target, AActor* inflictor, AActor* source, int damage, MeansOfDeath means, Armor armor) {
    if (!target.IsLive() || !target.Has(ActorFlag::SHOOTABLE) || target.health <= 0) return;
    // A patch, a script or a savegame can make a blow negative; it hurts no one then, and heals no one either.
    damage = std::max(damage, 0);

    if (target.Has(ActorFlag::TRANSLUC50)) {
        target.alpha = FixedOne;
        target.fadeDir = -1;
    }
    if (target.Has(ActorFlag::SKULLFLY)) target.velX = target.velY = target.velZ = 0;
    if (target.player && CurrentSkill() == Skill::Easiest) damage >>= 1;
    if (inflictor) KnockBack(target, *inflictor, source, damage);

    DeathCause cause{means};
    std::optional<int> taken = damage;
    if (target.type == ActorType::Bot) {
        taken = HurtBot(target, source, damage, cause);
    } else if (target.player) {
        taken = HurtPlayer(target, source, damage, armor, cause);
    }
    if (!taken || target.Has(ActorFlag2::DORMANT)) return;

    if (!target.Has(ActorFlag2::INVULNERABLE)) target.health -= *taken;
    if (target.health <= 0) {
        P_HandleDeath(source, target, inflictor, cause);
    } else if (Flinch(target)) {
        Retaliate(target, source);
    }
}
