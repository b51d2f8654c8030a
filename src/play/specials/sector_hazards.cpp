/*
 * Applies a sector's dangers and rewards to the player in it, once per call. The team trap comes
 * first and works even in mid-air; everything after it needs the player to stand on the floor or
 * be in water. The sector's special is then read either as one classic kind or as a set of bits,
 * and in the latter case the separate damage value and the secret follow. Periodic damage goes
 * through HurtOnBeat, which combines the suit test with the level clock.
 */
#include "play/specials/sector_hazards.h"

#include "core/math/random.h"
#include "core/text/strings.h"
#include "play/actors/teams.h"
#include "play/combat/damage.h"
#include "play/upcalls.h"
#include "world/actor.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

constexpr int HurtPeriod = 32;     // tics
constexpr int SuitLeakChance = 5;  // out of 256
constexpr int ExitHealth = 10;

// A sector's own damage value decides how well the suit protects from it.
constexpr int LeakingDamage = 20;
// From this amount on, damage ignores both the suit and the beat.
constexpr int RelentlessDamage = 50;

enum class Suit { Protects, Leaks, Useless };

// True means that the damage may go ahead. A leaking suit lets through rolls of 0 to 4, which is 5
// in 256; the roll is drawn only for a player who wears one.
bool GetsPastSuit(const PlayerRecord& player, Suit suit) {
    if (suit == Suit::Useless || player.powers[Power::RadiationSuit] == 0) return true;
    return suit == Suit::Leaks && M_NextRandom(RandomStream::SectorDamage) < SuitLeakChance;
}

void Hurt(PlayerRecord& player, int damage, MeansOfDeath means) {
    if (player.body) P_InflictDamage(*player.body, nullptr, nullptr, damage, means);
}

// The suit is tested first, so that its roll is drawn on every tic.
void HurtOnBeat(PlayerRecord& player, int damage, MeansOfDeath means, Suit suit) {
    if (GetsPastSuit(player, suit) && LevelTime % HurtPeriod == 0) Hurt(player, damage, means);
}

void Hurt5(PlayerRecord& player) { HurtOnBeat(player, 5, MeansOfDeath::Lava, Suit::Protects); }
void Hurt10(PlayerRecord& player) { HurtOnBeat(player, 10, MeansOfDeath::Slime, Suit::Protects); }
void Hurt20(PlayerRecord& player) { HurtOnBeat(player, 20, MeansOfDeath::Slime, Suit::Leaks); }

// A sector's tag names the team it kills, so members of the other team pass unharmed. God mode is
// cleared before the damage and is not given back.
void KillHostileTeam(PlayerRecord& player, const Sector& sector) {
    if (sector.tag != TagKillsRedTeam && sector.tag != TagKillsBlueTeam) return;
    if (!EqualsNoCase(player.userInfo.team, sector.tag == TagKillsRedTeam ? RedTeam : BlueTeam)) return;
    player.cheats.Clear(Cheat::God);
    Hurt(player, TelefragDamage, MeansOfDeath::Unknown);
}

void WearDownAndExit(PlayerRecord& player) {
    player.cheats.Clear(Cheat::God);
    HurtOnBeat(player, 20, MeansOfDeath::Unknown, Suit::Useless);
    // Health is checked on every call, not just on the beat, so a player who arrives with 10 or
    // less leaves at once. In deathmatch the NoExit flag suppresses the exit but not the damage.
    if (player.health <= ExitHealth && !(IsDeathmatch() && DmFlags.Has(DmFlag::NoExit))) G_LeaveToNextMap(0);
}

void ApplyClassicKind(PlayerRecord& player, SectorKind kind) {
    switch (kind) {
        case SectorKind::Hurt5: return Hurt5(player);
        case SectorKind::Hurt10: return Hurt10(player);
        case SectorKind::Hurt20:
        case SectorKind::HurtingStrobe: return Hurt20(player);
        case SectorKind::HurtAndExit: return WearDownAndExit(player);
        default: return;
    }
}

void ApplyHurtBits(PlayerRecord& player, int special) {
    switch (special & SECTOR_HurtMask) {
        case SECTOR_Hurt5: return Hurt5(player);
        case SECTOR_Hurt10: return Hurt10(player);
        case SECTOR_Hurt20: return Hurt20(player);
    }
}

// An amount of 10 hurts every 32 tics and a suit stops it; 30 keeps that beat but can leak
// through; 50 hurts on every call.
void ApplyDamageValue(PlayerRecord& player, const Sector& sector) {
    if (sector.damage == 0) return;
    const auto means = static_cast<MeansOfDeath>(sector.damageKind);
    if (sector.damage >= RelentlessDamage) return Hurt(player, sector.damage, means);
    HurtOnBeat(player, sector.damage, means, sector.damage >= LeakingDamage ? Suit::Leaks : Suit::Protects);
}

void DiscoverSecret(PlayerRecord& player, Sector& sector) {
    if (!(sector.special & SECTOR_Secret)) return;
    ++player.secretCount;
    ++FoundSecrets;
    // Clearing the bit makes the secret count once, for the first player to reach it.
    sector.special &= ~SECTOR_Secret;
}

}  // namespace

void P_SectorSpecialEffects(PlayerRecord& player) {
    const AActor& body = *player.body;
    Sector& sector = body.CurrentSector();
    KillHostileTeam(player, sector);
    if (body.z != sector.floorHeight && body.waterLevel == WaterLevel::Dry) return;

    const int special = sector.special & ~SECTOR_Secret;
    if (special >= static_cast<int>(SectorKind::FlashingLight) && special <= static_cast<int>(SectorKind::FireLight)) {
        return ApplyClassicKind(player, KindOfSectorSpecial(special));
    }
    ApplyHurtBits(player, special);
    ApplyDamageValue(player, sector);
    DiscoverSecret(player, sector);
}
