// Cries of pain and death, explosions, and what the death of a boss does to the level.

#include <algorithm>

#include "core/math/random.h"
#include "core/text/strings.h"
#include "play/actors/missiles.h"
#include "play/combat/attacks.h"
#include "play/combat/dice.h"
#include "play/monsters/monster_actions.h"
#include "play/movement/line_geometry.h"
#include "play/specials/doors.h"
#include "play/specials/floors.h"
#include "play/upcalls.h"
#include "sound/sound_table.h"
#include "world/edition.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

// Kept so that configuration files that set it are understood; it has no effect.
FConsoleVariable testgibs("testgibs", "0");

namespace {

// Sector tags that a map gives to what its boss is to move: 667 for the Skitter's floors, 666 for
// the rest.
constexpr int BossTag = 666;
constexpr int SecondBossTag = 667;

void Cry(const AActor& actor, std::string_view sound) { S_PlayFromActor(actor, EntityChannel::Voice, sound); }

// Bodies do not count, as their health is 0 or less, and the actor itself is passed over whatever
// its health.
bool IsLastOfItsKind(const AActor& actor) {
    for (const AActor& other : FActorScan()) {
        if (other.type == actor.type && other.health > 0 && &other != &actor) return false;
    }
    return true;
}

bool AnyPlayerLives() {
    return std::any_of(Players.begin(), Players.end(),
                       [](const PlayerRecord& player) { return PlayerInGame[IndexOf(player)] && player.health > 0; });
}

// A level marks its bosses by flags. The Boiler and the Skitter share one, yet each kind is then
// counted by itself.
bool IsBossOfLevel(ActorType type) {
    switch (type) {
        case ActorType::Boiler:
        case ActorType::Skitter: return Level.flags.Has(LevelFlag::Map07Special);
        case ActorType::Colossus: return Level.flags.Has(LevelFlag::BaronSpecial);
        case ActorType::Juggernaut: return Level.flags.Has(LevelFlag::JuggernautSpecial);
        case ActorType::Dreadnought: return Level.flags.Has(LevelFlag::DreadnoughtSpecial);
        default: return false;
    }
}

void MoveFloors(int tag, FloorKind kind) { EV_BeginFloor(nullptr, tag, {kind, Units(1)}); }
void OpenBossDoors() { EV_BeginDoor(DoorKind::Open, nullptr, nullptr, BossTag, Units(2)); }

// Returns false when the level has nothing in store for this boss but its end.
bool MoveBossSectors(ActorType boss) {
    const bool lowers = Level.flags.Has(LevelFlag::SpecialLowersFloor);
    const bool opens = Level.flags.Has(LevelFlag::SpecialOpensDoor);
    if (boss == ActorType::Boiler) {
        MoveFloors(BossTag, FloorKind::DownToLowest);
    } else if (boss == ActorType::Skitter) {
        MoveFloors(SecondBossTag, FloorKind::UpByTexture);
    } else if (Level.flags.Has(LevelFlag::Map07Special) || lowers == opens) {
        // With neither flag or with both there is no one thing to do, so BossDeath ends the level.
        // On a Map07Special level a boss other than the Boiler or the Skitter comes here too.
        return false;
    } else if (lowers) {
        MoveFloors(BossTag, FloorKind::DownToLowest);
    } else {
        OpenBossDoors();
    }
    return true;
}

MeansOfDeath ExplosionOf(ActorType type) {
    if (type == ActorType::Barrel) return MeansOfDeath::Barrel;
    return type == ActorType::Rocket ? MeansOfDeath::Rocket : MeansOfDeath::Unknown;
}

// Lobs a fireball toward the point that lies so many units aside, and four times as far up.
void Lob(AActor& actor, int east, int north) {
    const MissileAim aim{actor.x + Units(east), actor.y + Units(north),
                         actor.z + Units(4 * static_cast<int>(P_QuickDistance(east, north))),
                         actor.Has(ActorFlag::SHADOW)};
    AActor& ball = P_LaunchMissile(actor, aim, ActorType::BoilerFireball);
    // Halving all three parts keeps the direction, and without NOGRAVITY the ball comes down in an
    // arc.
    ball.velX >>= 1;
    ball.velY >>= 1;
    ball.velZ >>= 1;
    ball.flags.Clear(ActorFlag::NOGRAVITY);
}

}  // namespace

void P_PlayVoice(AActor& actor, std::string_view sound) {
    constexpr int Variants = 3;
    if (sound.empty()) return;
    std::string variant(sound);
    if (variant.back() == '1') {
        // A name ending in 1 stands for a set: a roll of 2 tries the same name ending in 2, and
        // where the table has no such sound the first one plays.
        variant.back() = static_cast<char>('0' + RollDie(RandomStream::MonsterVoice, Variants));
        if (S_LookupSound(variant) == NoSound) variant = sound;
    }
    S_PlayFromActor(actor, EntityChannel::Voice, variant, 1,
                    actor.Has(ActorFlag2::BOSS) ? ATTEN_SURROUND : ATTEN_NORMAL);
}

void P_EndLevelByBoss() {
    if (!DeathmatchRule(DmFlag::NoExit)) G_LeaveToNextMap(0);
}

namespace action {

void Pain(AActor& actor) {
    constexpr int Band = 25;
    if (actor.player) {
        // Gives the upper end of the health band: 60 / 25 + 1 = 3 makes 75, and so *pain75_1 or
        // *pain75_2. The clamp holds health of 100 and more at 100, and 0 or less at 25.
        const int healthBelow = Band * std::clamp(actor.health / Band + 1, 1, 4);
        Cry(actor, Format("*pain%d_%d", healthBelow, RollDie(RandomStream::PlayerPain, 2)));
    } else if (!actor.info->painSound.empty()) {
        Cry(actor, actor.info->painSound);
    }
}

void Scream(AActor& actor) { P_PlayVoice(actor, actor.info->deathSound); }

void XScream(AActor& actor) { Cry(actor, actor.player ? "*gibbed" : "misc/gibbed"); }

void PlayerScream(AActor& actor) {
    constexpr int Mangled = -50;
    // Exactly -50 still gets an ordinary death cry, as does any death in an edition flagged
    // FirstGame.
    if (actor.health < Mangled && !Edition.flags.Has(EditionFlag::FirstGame)) {
        Cry(actor, "*xdeath1");
    } else {
        Cry(actor, Format("*death%d", RollDie(RandomStream::PlayerScream, 4)));
    }
}

void Fall(AActor& actor) {
    // Stops a fade that Look, P_Face or Chase began, so that the body stays opaque instead of
    // fading on.
    if (actor.Has(ActorFlag::TRANSLUC50)) {
        actor.alpha = FixedOne;
        actor.fadeDir = 0;
    }
    actor.flags.Clear(ActorFlag::SOLID);
}

void Die(AActor& actor) { P_InflictDamage(actor, nullptr, nullptr, actor.health); }

void Detonate(AActor& actor) { P_SplashDamage(actor, actor.target, actor.info->damage); }

void Explode(AActor& actor) {
    constexpr int BlastDamage = 128;
    P_SplashDamage(actor, actor.target, BlastDamage, ExplosionOf(actor.type));
}

void Mushroom(AActor& actor) {
    constexpr int Spacing = 8;
    // The type's damage serves as the reach of the grid in units. A reach of 32 gives 9 steps from
    // -32 to 32 each way, hence 81 fireballs, so the number grows with the square.
    const int reach = actor.info->damage;
    Explode(actor);
    for (int east = -reach; east <= reach; east += Spacing) {
        for (int north = -reach; north <= reach; north += Spacing) Lob(actor, east, north);
    }
}

void VoskDie(AActor& actor) {
    Fall(actor);
    // Unlike BossDeath, this asks neither for a level flag nor for a living player before it opens
    // the doors tagged 666.
    if (IsLastOfItsKind(actor)) OpenBossDoors();
}

void BossDeath(AActor& actor) {
    // The scan through the actors comes last, after the cheaper tests. Once all players are dead,
    // a boss's death changes nothing in the level.
    if (!IsBossOfLevel(actor.type) || !AnyPlayerLives() || !IsLastOfItsKind(actor)) return;
    if (!MoveBossSectors(actor.type)) P_EndLevelByBoss();
}

}  // namespace action
