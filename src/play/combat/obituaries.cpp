/*
 * Chooses and prints the line for a player's death. P_PrintObituary first adjusts the cause, then
 * tries the sources of text in a fixed order: accidents, suicides and monsters, then a team mate's
 * kill, a player's weapon, a bot, and at last a default. The tables map a means of death, an actor
 * type or a bot's weapon to a string id, and the text is fetched only when it is printed. Pronouns
 * are filled in before the killer's name. A team mate's kill also changes the killer's frags, so
 * the choice of branch matters to the score as well as to the words.
 */
#include "play/combat/obituaries.h"

#include <optional>

#include "core/console/print.h"
#include "core/math/random.h"
#include "core/text/string_table.h"
#include "core/text/strings.h"
#include "play/bots/bots.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

using enum StringId;

// One row of a table that Find searches from the top, so the first row with a matching cause wins.
template <class Cause>
struct Entry {
    Cause cause;
    StringId text;
};

// These win over any attacker: a player killed by a barrel that a team mate set off gets the
// barrel's text, and the team mate is not shamed.
constexpr Entry<MeansOfDeath> Accidents[] = {
    {MeansOfDeath::Drowning, OB_WATER}, {MeansOfDeath::Slime, OB_SLIME},     {MeansOfDeath::Lava, OB_LAVA},
    {MeansOfDeath::Crushing, OB_CRUSH}, {MeansOfDeath::Falling, OB_FALLING}, {MeansOfDeath::Suicide, OB_SUICIDE},
    {MeansOfDeath::Barrel, OB_BARREL},  {MeansOfDeath::Exit, OB_EXIT},       {MeansOfDeath::Splash, OB_SPLASH},
};

// Used only when the attacker is the victim. The same means in PlayerWeapons serve for kills of
// others.
constexpr Entry<MeansOfDeath> OwnWeapons[] = {
    {MeansOfDeath::Rocket, OB_ROCKET},
    {MeansOfDeath::RocketSplash, OB_R_SPLASH},
};

// Looked up before the means is considered, so these have one text for blows and shots alike.
constexpr Entry<ActorType> FadingMonsters[] = {
    {ActorType::FadingSkitter, OB_STEALTHBABY},    {ActorType::FadingMender, OB_STEALTHVILE},
    {ActorType::FadingColossus, OB_STEALTHBARON},  {ActorType::FadingDrifter, OB_STEALTHCACO},
    {ActorType::FadingGunner, OB_STEALTHCHAINGUY}, {ActorType::FadingSnapper, OB_STEALTHDEMON},
    {ActorType::FadingGolem, OB_STEALTHKNIGHT},    {ActorType::FadingBrinekin, OB_STEALTHIMP},
    {ActorType::FadingBoiler, OB_STEALTHFATSO},    {ActorType::FadingStrider, OB_STEALTHUNDEAD},
    {ActorType::FadingWarden, OB_STEALTHSHOTGUY},  {ActorType::FadingSentry, OB_STEALTHZOMBIE},
};

// Only for MeansOfDeath::Melee. A monster without a row here, such as a Sentry, leads to
// OB_DEFAULT and not to its text in MonsterShots.
constexpr Entry<ActorType> MonsterBlows[] = {
    {ActorType::Strider, OB_UNDEADHIT},      {ActorType::Brinekin, OB_IMPHIT}, {ActorType::Snapper, OB_DEMONHIT},
    {ActorType::PaleSnapper, OB_SPECTREHIT}, {ActorType::Drifter, OB_CACOHIT}, {ActorType::Colossus, OB_BARONHIT},
    {ActorType::Golem, OB_KNIGHTHIT},
};

// For every means but Melee that is not an accident.
constexpr Entry<ActorType> MonsterShots[] = {
    {ActorType::Sentry, OB_ZOMBIE},  {ActorType::Warden, OB_SHOTGUY},    {ActorType::Mender, OB_VILE},
    {ActorType::Strider, OB_UNDEAD}, {ActorType::Boiler, OB_FATSO},      {ActorType::Gunner, OB_CHAINGUY},
    {ActorType::Brinekin, OB_IMP},   {ActorType::Drifter, OB_CACO},      {ActorType::Colossus, OB_BARON},
    {ActorType::Golem, OB_KNIGHT},   {ActorType::Wisp, OB_SKULL},        {ActorType::Dreadnought, OB_SPIDER},
    {ActorType::Skitter, OB_BABY},   {ActorType::Juggernaut, OB_CYBORG}, {ActorType::Diver, OB_BRENSS},
};

// These name the killer at their "%s".
constexpr Entry<MeansOfDeath> PlayerWeapons[] = {
    {MeansOfDeath::Fist, OB_MPFIST},
    {MeansOfDeath::Pistol, OB_MPPISTOL},
    {MeansOfDeath::Shotgun, OB_MPSHOTGUN},
    {MeansOfDeath::Chaingun, OB_MPCHAINGUN},
    {MeansOfDeath::Rocket, OB_MPROCKET},
    {MeansOfDeath::RocketSplash, OB_MPR_SPLASH},
    {MeansOfDeath::Plasma, OB_MPPLASMARIFLE},
    {MeansOfDeath::BlastBall, OB_MPBFG_BOOM},
    {MeansOfDeath::BlastSplash, OB_MPBFG_SPLASH},
    {MeansOfDeath::Chainsaw, OB_MPCHAINSAW},
    {MeansOfDeath::SuperShotgun, OB_MPSSHOTGUN},
    {MeansOfDeath::Telefrag, OB_MPTELEFRAG},
    {MeansOfDeath::Rail, OB_RAILGUN},
};

// A bot fires without the player's weapon actions, so most of its shots carry no means; what struck tells the weapon.
// Its body strikes with the weapon in its hands, or with the rays of its cannon ball, which are all that strike from
// the body of a bot that holds a weapon of missiles.
constexpr Entry<BotWeapon> BotWeaponsInHand[] = {
    {BotWeapon::Chainsaw, OB_MPCHAINSAW},    {BotWeapon::Pistol, OB_MPPISTOL},
    {BotWeapon::Shotgun, OB_MPSHOTGUN},      {BotWeapon::SuperShotgun, OB_MPSSHOTGUN},
    {BotWeapon::Chaingun, OB_MPCHAINGUN},    {BotWeapon::RocketLauncher, OB_MPBFG_SPLASH},
    {BotWeapon::PlasmaGun, OB_MPBFG_SPLASH}, {BotWeapon::BlastCannon, OB_MPBFG_SPLASH},
};

// Looked up by the type of the missile that struck, not by the weapon the bot holds now.
constexpr Entry<ActorType> BotMissiles[] = {
    {ActorType::Rocket, OB_MPROCKET},
    {ActorType::PlasmaBall, OB_MPPLASMARIFLE},
    {ActorType::BlastBall, OB_MPBFG_BOOM},
};

template <class Cause, std::size_t Count>
std::optional<StringId> Find(const Entry<Cause> (&table)[Count], Cause cause) {
    for (const Entry<Cause>& entry : table) {
        if (entry.cause == cause) return entry.text;
    }
    return std::nullopt;
}

bool IsBot(const AActor* actor) { return actor && actor->type == ActorType::Bot; }

// The text for a death that was no other player's or bot's doing.
std::optional<StringId> PlainObituary(const AActor& victim, const AActor* attacker, MeansOfDeath means) {
    if (const auto accident = Find(Accidents, means)) return accident;
    // A victim who is its own attacker always gets a text here, and so never reaches the branches
    // for team killers and frags.
    if (attacker == &victim) return Find(OwnWeapons, means).value_or(OB_KILLEDSELF);
    // Empty leaves the choice to the caller: players and bots have their own branches there, and a
    // death without an attacker gets the default.
    if (!attacker || attacker->player || IsBot(attacker)) return std::nullopt;
    if (const auto unseen = Find(FadingMonsters, attacker->type)) return unseen;
    return means == MeansOfDeath::Melee ? Find(MonsterBlows, attacker->type) : Find(MonsterShots, attacker->type);
}

std::optional<StringId> BotWeaponText(const AActor& bot, const AActor* inflictor) {
    // The rays must be asked about first, since the weapon in hand may have changed since the ball
    // was fired.
    if (inflictor == &bot) return BlastRaysStriking ? OB_MPBFG_SPLASH : Find(BotWeaponsInHand, BotOf(bot).weapon);
    return inflictor ? Find(BotMissiles, inflictor->type) : std::nullopt;
}

// Adds the full stop itself, so these texts must come without one; PrintFrag adds none.
void PrintAbout(std::string_view name, Gender gender, StringId text) {
    C_Print(PL_OBITUARY, "%s %s.\n", Printable(name).c_str(), P_SubstitutePronouns(D_String(text), gender).c_str());
}

void PrintAbout(const UserInfo& subject, StringId text) { PrintAbout(subject.name, subject.gender, text); }

void PrintFrag(const UserInfo& victim, std::string_view killer, StringId text) {
    constexpr std::string_view KillerMark = "%s";
    // Pronouns go first, so that a killer whose name contains "%g" keeps it. The "%s" survives
    // this step, as s is not a pronoun letter.
    std::string line = P_SubstitutePronouns(D_String(text), victim.gender);
    // Only the first mark is replaced; a text without one is printed without the killer's name.
    if (const std::size_t at = line.find(KillerMark); at != std::string::npos) {
        line.replace(at, KillerMark.size(), Printable(killer));
    }
    C_Print(PL_OBITUARY, "%s %s\n", Printable(victim.name).c_str(), line.c_str());
}

// The kill has already been counted as a frag, so two are taken.
void ShameTeamKiller(PlayerRecord& killer) {
    // Divides the roll into an offset from OB_FRIENDLY1: 130 / 64 = 2 picks the second id after
    // it. The friendly texts must therefore stay consecutive in StringId.
    constexpr int RollsPerText = 64;
    killer.fragCount -= 2;
    // Entered under the killer's own index, not the victim's.
    ++killer.frags[IndexOf(killer)];
    PrintAbout(killer.userInfo, OB_FRIENDLY1 + M_NextRandom(RandomStream::Obituary) / RollsPerText);
}

// As a player's kill, with the bot's name; but a bot's frags were counted at its death, and its shame draws no roll, so
// that the text changes nothing in the game.
void PrintBotKill(const UserInfo& dead, const AActor& bot, const AActor* inflictor, DeathCause cause,
                  std::optional<StringId> frag) {
    const std::string_view name = BotNames[bot.botIndex];
    if (cause.byTeamMate) return PrintAbout(name, Gender::Male, OB_FRIENDLY1);
    // The means is the better witness when it names a weapon; what struck is asked only when it
    // does not.
    if (!frag) frag = BotWeaponText(bot, inflictor);
    if (frag) return PrintFrag(dead, name, *frag);
    PrintAbout(dead, OB_DEFAULT);
}

}  // namespace

void P_PrintObituary(const AActor& victim, const AActor* inflictor, const AActor* attacker, DeathCause cause) {
    // Bots have no player record, so their deaths print nothing here.
    if (!victim.player) return;
    const UserInfo& dead = victim.player->userInfo;

    // Suicide and Exit have texts of their own among the accidents, so they must outlast the reset
    // below.
    const bool deliberate = cause.means == MeansOfDeath::Suicide || cause.means == MeansOfDeath::Exit;
    if (inflictor && inflictor->player == victim.player && !deliberate) cause = {};
    // Outside deathmatch every other player is a team mate. This follows the reset, which would
    // otherwise wipe it out.
    if (Multiplayer && !IsDeathmatch()) cause.byTeamMate = true;

    PlayerRecord* const killer = attacker ? attacker->player : nullptr;
    const auto frag = Find(PlayerWeapons, cause.means);
    if (const auto text = PlainObituary(victim, attacker, cause.means)) {
        PrintAbout(dead, *text);
    } else if (killer && cause.byTeamMate) {
        ShameTeamKiller(*killer);
    } else if (killer && frag) {
        PrintFrag(dead, killer->userInfo.name, *frag);
    } else if (IsBot(attacker)) {
        PrintBotKill(dead, *attacker, inflictor, cause, frag);
    } else {
        // Reached, for example, when a player kills by a means without a row in PlayerWeapons, or
        // when nobody is to blame.
        PrintAbout(dead, OB_DEFAULT);
    }
}

std::string P_SubstitutePronouns(std::string_view text, Gender gender) {
    // A letter's place here is its column in Pronouns, and the gender's value is the row, so both
    // orders must match: "%p" in the second row gives "her".
    constexpr std::string_view Letters = "ghp";
    constexpr std::string_view Pronouns[][3] = {{"he", "him", "his"}, {"she", "her", "her"}, {"it", "it", "its"}};

    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A per cent sign at the end or before another letter is copied as it is, so "%%g" becomes
        // "%he" for the first row.
        const std::size_t form = text[i] == '%' && i + 1 < text.size() ? Letters.find(text[i + 1]) : Letters.npos;
        if (form == Letters.npos) {
            result += text[i];
        } else {
            result += Pronouns[static_cast<int>(gender)][form];
            // Steps over the letter as well as the sign.
            ++i;
        }
    }
    return result;
}
