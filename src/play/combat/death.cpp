// What follows a killing blow: the corpse, the score and the loot.

#include <optional>

#include "core/console/print.h"
#include "core/math/random.h"
#include "play/actors/states.h"
#include "play/actors/teams.h"
#include "play/actors/thing_ids.h"
#include "play/combat/damage.h"
#include "play/combat/obituaries.h"
#include "play/player/weapon_sprites.h"
#include "play/specials/line_handlers.h"
#include "play/upcalls.h"
#include "world/bot_record.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

void BecomeCorpse(AActor& target) {
    // Without SHOOTABLE, P_InflictDamage ignores the body, so nothing the death sets off can kill
    // it a second time that way.
    target.flags.Clear(ActorFlag::SHOOTABLE | ActorFlag::FLOAT | ActorFlag::SKULLFLY);
    if (target.type != ActorType::Wisp) target.flags.Clear(ActorFlag::NOGRAVITY);
    target.flags.Set(ActorFlag::CORPSE | ActorFlag::DROPOFF);
    target.flags2.Clear(ActorFlag2::PASSMOBJ);
    target.height >>= 2;
}

void RunDeathSpecial(AActor& target, AActor* source) {
    if (target.Has(ActorFlag::COUNTKILL) && target.special != LineSpecial::None) {
        P_RunThingSpecial(target, source);
        target.special = LineSpecial::None;
    }
    P_RemoveFromTidHash(target);
    target.tid = 0;
}

void ScoreFrag(std::int32_t& frags, bool ownGoal) {
    if (ownGoal) {
        --frags;
        return;
    }
    ++frags;
    // Tests for the exact number, so the level ends on the frag that reaches the limit: with 20,
    // on the step from 19. A limit of 0 means none.
    if (IsDeathmatch() && fraglimit.Int() != 0 && frags == fraglimit.Int()) {
        C_Print("Fraglimit hit.\n");
        G_LeaveToNextMap(0);
    }
}

void CountKill(PlayerRecord& player, const AActor& target) {
    if (!target.Has(ActorFlag::COUNTKILL)) return;
    ++player.killCount;
    ++KilledMonsters;
}

// Players who spawn on top of one another as a level starts neither score nor make the news.
bool LevelIsUnderWay() { return LevelTime != 0; }

void CreditPlayer(const AActor& source, const AActor& target) {
    PlayerRecord& killer = *source.player;
    CountKill(killer, target);
    if (target.type == ActorType::Bot) ScoreFrag(killer.fragCount, P_OnSameTeam(target, &source));
    if (target.player && LevelIsUnderWay()) {
        // frags is indexed by victim and goes up even for a suicide, while fragCount then goes
        // down.
        ++killer.frags[IndexOf(*target.player)];
        ScoreFrag(killer.fragCount, &target == &source);
    }
}

void CreditKiller(const AActor* source, const AActor& target) {
    if (source && source->type == ActorType::Bot) {
        ScoreFrag(Bots[source->botIndex].frags, source == &target || P_OnSameTeam(*source, &target));
    }
    if (source && source->player) {
        CreditPlayer(*source, target);
    } else if (!Multiplayer) {
        // Outside multiplayer, the first player is credited with monsters that died by other
        // hands, such as one another's, so that killCount keeps up with KilledMonsters.
        CountKill(Players[0], target);
    }
}

void KillPlayer(AActor& body, const AActor* source) {
    PlayerRecord& player = *body.player;
    // A death without a source did not pass through CreditPlayer, so it is booked here as the
    // player's own doing; with a source the score is already settled.
    if (!source) {
        ++player.frags[IndexOf(player)];
        --player.fragCount;
    }
    body.flags.Clear(ActorFlag::SOLID);
    player.playerState = PlayerState::Dead;
    P_DropWeaponOnDeath(player);
    if (AutomapActive && &body == LocalPlayer().Camera()) AM_Close();
}

void EnterDeathState(AActor& target) {
    const ActorTypeInfo& info = *target.info;
    // The overshoot must exceed the type's hit points: with 60 of them, a health of -60 dies
    // plainly and -61 bursts.
    const bool bursts = target.health < -info.hitPoints && info.extremeDeathState != StateId::None;
    if (target.IsLive()) P_EnterActorState(target, bursts ? info.extremeDeathState : info.deathState);
    // A random cut to the first state keeps bodies felled together from falling in step.
    P_ShortenState(target, M_NextRandom(RandomStream::Death));
}

std::optional<ActorType> LootOf(ActorType type) {
    switch (type) {
        case ActorType::Sentry:
        case ActorType::Diver: return ActorType::Clip;
        case ActorType::Warden: return ActorType::Shotgun;
        case ActorType::Gunner: return ActorType::Chaingun;
        default: return std::nullopt;
    }
}

}  // namespace

// P_InflictDamage comes here with health at zero or below, and EnterDeathState needs that
// overshoot unclamped to tell a burst from a plain death. The source may be null, for harm done by
// the world, and CreditKiller and KillPlayer each handle that case.
void P_HandleDeath(AActor* source, AActor& target, AActor* inflictor, DeathCause cause) {
    BecomeCorpse(target);
    RunDeathSpecial(target, source);
    CreditKiller(source, target);
    if (target.player) KillPlayer(target, source);
    EnterDeathState(target);
    if (target.player && LevelIsUnderWay()) P_PrintObituary(target, inflictor, source, cause);
    if (const auto loot = LootOf(target.type)) {
        (new AActor(target.x, target.y, SPAWNZ_FLOOR, *loot))->flags.Set(ActorFlag::DROPPED);
    }
}
