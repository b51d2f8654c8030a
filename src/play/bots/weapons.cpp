/*
 * Drives a bot's shooting from count-downs kept in its FBotRecord. BOT_FireWeapon turns the bot to
 * its target and runs one Attack, a short-lived object that steps the counter of the weapon in
 * hand and, when it runs out, fires, winds the counter back and spends ammunition. A weapon found
 * empty leads to BOT_ChooseWeapon, which rolls against the WeaponChances table and falls back on
 * pistol, chainsaw or fist. Most counters are tested for exactly zero, so nothing may leave one
 * below it.
 */
#include "play/bots/weapons.h"

#include "core/math/random.h"
#include "play/actors/states.h"
#include "play/bots/bots.h"
#include "play/bots/movement.h"
#include "play/combat/attacks.h"
#include "play/combat/dice.h"
#include "play/movement/line_geometry.h"
#include "play/player/weapon_actions.h"
#include "sound/sound.h"

namespace {

using enum BotWeapon;

constexpr RandomStream Stream = RandomStream::BotWeapon;

// From one shot to the next.
constexpr int SawTics = 5;
constexpr int PistolTics = 14;
constexpr int ShotgunTics = 36;
constexpr int SuperShotgunTics = 51;
constexpr int ChaingunTics = 4;
constexpr int RocketTics = 25;
constexpr int PlasmaTics = 4;
constexpr int BlastChargeTics = 45;

constexpr int ShellsPerVolley = 2;
constexpr int CellsPerBlast = 40;
constexpr BinaryAngle SpreadStep = 1 << 18;  // for each point of a spread roll

struct WeaponChance {
    int highestRoll;
    BotWeapon weapon;
    bool FBotRecord::*owned;
    std::int32_t FBotRecord::*ammo;
    int leastAmmo;
};

// Rows must stay in rising order and end with the highest roll, since the search in RollForWeapon
// has no other stop. A roll of 120, for example, passes 4, 69 and 99 and stops at 164, the rocket
// launcher.
constexpr WeaponChance WeaponChances[] = {
    {4, Shotgun, &FBotRecord::hasShotgun, &FBotRecord::shells, 1},
    {69, SuperShotgun, &FBotRecord::hasSuperShotgun, &FBotRecord::shells, ShellsPerVolley},
    {99, Chaingun, &FBotRecord::hasChaingun, &FBotRecord::bullets, 1},
    {164, RocketLauncher, &FBotRecord::hasLauncher, &FBotRecord::rockets, 1},
    {199, PlasmaGun, &FBotRecord::hasPlasma, &FBotRecord::cells, 1},
    {255, BlastCannon, &FBotRecord::hasBFG, &FBotRecord::cells, CellsPerBlast},
};

void RollForWeapon(FBotRecord& bot) {
    const int roll = M_NextRandom(Stream);
    const WeaponChance* chance = WeaponChances;
    while (roll > chance->highestRoll) ++chance;
    if (bot.*chance->owned && bot.*chance->ammo >= chance->leastAmmo) bot.weapon = chance->weapon;
}

// Whether rockets, shells and cells are spent, counting up to `oddShells` as none for a bot without the shotgun.
bool HeavyAmmoIsSpent(const FBotRecord& bot, int oddShells) {
    if (bot.rockets > 0) return false;
    // Any cells at all bypass the odd-shell allowance: 30 cells without the plasma gun count as
    // spent with no shells, but not with one.
    if (bot.cells > 0) return bot.shells <= 0 && bot.cells < CellsPerBlast && !bot.hasPlasma;
    return bot.shells <= 0 || (bot.shells <= oddShells && !bot.hasShotgun);
}

// Saw and BOT_SawIdle both ask this, so that for a given position of the target just one of them
// steps sawTics.
bool HasTargetToSaw(const AActor& body) {
    constexpr FixedPoint RevvingDistance = Units(180);
    return body.target && P_QuickDistance(body, *body.target) <= RevvingDistance;
}

// One tic of firing. The aim wanders with each shot, and is not corrected in between.
class Attack {
public:
    // The slope is found once, along the facing at this moment, and stays as it is while the angle
    // wavers. With nobody in the way it is 0, a level shot.
    explicit Attack(AActor& shooter)
        : body(shooter), bot(BotOf(shooter)), angle(body.angle), slope(P_AimHitscan(body, angle, AutoaimRange).slope) {}

    // A bot that finds its weapon empty chooses another, which fires in the same tic if it comes later in this list.
    void Run() {
        if (bot.weapon == Chainsaw) Saw();
        if (bot.weapon == Pistol && Loaded(bot.bullets)) FireGun(bot.pistolTics, PistolTics, "weapons/pistol", 2);
        if (bot.weapon == Shotgun && Loaded(bot.shells)) FireShotgun();
        // Once the volley is out, superShotgunFiring skips the ammunition test, so that a bot that
        // has spent its last two shells still finishes the reload.
        if (bot.superShotgunFiring || (bot.weapon == SuperShotgun && Loaded(bot.shells, ShellsPerVolley))) {
            CycleSuperShotgun();
        }
        if (bot.weapon == Chaingun && Loaded(bot.bullets)) FireGun(bot.chaingunTics, ChaingunTics, "weapons/chngun", 3);
        if (bot.weapon == RocketLauncher && Loaded(bot.rockets)) FireLauncher();
        if (bot.weapon == PlasmaGun && Loaded(bot.cells)) FirePlasmaGun();
        if ((bot.weapon == BlastCannon || bot.bfgCharging) && Loaded(bot.cells, CellsPerBlast)) BOT_FireBFG();
    }

private:
    bool Loaded(int ammo, int needed = 1) {
        if (ammo < needed) BOT_ChooseWeapon(body);
        return ammo >= needed;
    }

    void Play(std::string_view sound) const {
        if (body.IsLive()) S_PlayFromActor(body, EntityChannel::Weapon, sound);
    }

    // The shot may have killed the shooter, who must not then get up again.
    void Spend(std::int32_t& ammo, int amount = 1) {
        ammo -= amount;
        if (body.health > 0 && body.IsLive()) P_EnterActorState(body, StateId::PlayerAttackFlash);
    }

    void Waver(int spread) { angle += M_RandomSpread(Stream) * spread * SpreadStep; }
    static int BulletDamage() { return RollDie(Stream, 3) * 5; }

    // A miss is tried again at once.
    void Saw() {
        constexpr FixedPoint Range = MeleeRange + 1;
        if (!HasTargetToSaw(body)) return;
        if (bot.sawTics == 0) {
            const int damage = RollDie(Stream, 10) * 2;
            Waver(1);
            const AimTarget victim = P_AimHitscan(body, angle, Range);
            P_FireHitscan(body, angle, Range, victim.slope, damage);
            if (!victim.actor) return Play("weapons/sawfull");
            Play("weapons/sawhit");
            bot.sawTics = SawTics;
        }
        --bot.sawTics;
    }

    void FireGun(std::int32_t& countdown, int refireTics, std::string_view sound, int spread) {
        if (countdown == 0) {
            Play(sound);
            const int damage = BulletDamage();
            Waver(spread);
            P_FireHitscan(body, angle, HitscanRange, slope, damage);
            countdown = refireTics;
            Spend(bot.bullets);
        }
        // The tic that fires counts too: the pistol sets 14, leaves 13, and fires again on the
        // fourteenth call after this one.
        --countdown;
    }

    void FireShotgun() {
        constexpr int Pellets = 5;
        if (bot.shotgunTics == 0) {
            Play("weapons/shotgf");
            for (int pellet = 0; pellet < Pellets; ++pellet) P_FireBullet(body, slope, false);
            bot.shotgunTics = ShotgunTics;
            Spend(bot.shells);
        }
        --bot.shotgunTics;
    }

    void FireVolley() {
        constexpr int Pellets = 20;
        constexpr int Spread = 2;
        constexpr FixedPoint SlopeSpread = 32;
        constexpr double ErrorOnTheMove = 1.4;
        Play("weapons/sshotf");
        if (const AActor* const target = body.target; target && (target->velX != 0 || target->velY != 0)) {
            const int error = M_RandomSpread(Stream) * Spread * static_cast<int>(SpreadStep);
            // Works on the signed angle and goes back through a 64-bit integer, so that a sum
            // outside 32 bits wraps round the circle; casting an out-of-range double directly
            // would be undefined. A spread roll of 10 gives an error of 5242880, and 1.4 times
            // that turns the whole volley by 7340032.
            const double aim = static_cast<std::int32_t>(angle) + ErrorOnTheMove * error;
            angle = static_cast<BinaryAngle>(static_cast<std::int64_t>(aim));
        }
        for (int pellet = 0; pellet < Pellets; ++pellet) {
            const int damage = BulletDamage();
            Waver(Spread);
            P_FireHitscan(body, angle, HitscanRange, slope + M_RandomSpread(Stream) * SlopeSpread, damage);
        }
        bot.superShotgunFiring = true;
        Spend(bot.shells, ShellsPerVolley);
    }

    void CycleSuperShotgun() {
        enum Moment { Fire = 43, Open = 27, Load = 14, Close = 2 };
        // A new cycle starts at 51, so the volley leaves on the ninth call, at 43; the remaining
        // 42 calls are the reload. At zero the phase is wound back for the next cycle.
        switch (bot.superShotgunPhase) {
            case Fire: FireVolley(); break;
            case Open: Play("weapons/sshoto"); break;
            case Load: Play("weapons/sshotl"); break;
            case Close: Play("weapons/sshotc"); break;
            default: break;
        }
        if (--bot.superShotgunPhase > 0) return;
        bot.superShotgunPhase = SuperShotgunTics;
        bot.superShotgunFiring = false;
    }

    void FireLauncher() {
        constexpr int RetryTics = 4;
        if (bot.rocketTics == 0) {
            if (!body.target || !BOT_FireRocket(body, *body.target, ActorType::Rocket)) {
                // A refused rocket costs nothing, and the early return skips the count-down, so
                // the next try comes on the fifth call after this one.
                bot.rocketTics = RetryTics;
                return;
            }
            bot.rocketTics = RocketTics;
            Spend(bot.rockets);
        }
        --bot.rocketTics;
    }

    void FirePlasmaGun() {
        if (bot.plasmaTics == 0) {
            if (!body.target) return;
            BOT_FirePlasma(body, *body.target);
            bot.plasmaTics = PlasmaTics;
            Spend(bot.cells);
        }
        --bot.plasmaTics;
    }

    void BOT_FireBFG() {
        constexpr int GruntMoment = 42;
        if (bot.bfgCharge == GruntMoment) S_PlayFromActor(body, EntityChannel::Voice, "*grunt1");
        // The flag brings Run back here until the ball is out, even if another weapon is in hand.
        // From 45, the grunt comes on the fourth call and the ball on the forty-fifth; the cells
        // are spent only then, so a charge broken off costs none.
        bot.bfgCharging = --bot.bfgCharge != 0;
        if (bot.bfgCharging) return;
        BOT_LaunchBlastBall(body);
        bot.bfgCharge = BlastChargeTics;
        Spend(bot.cells, CellsPerBlast);
    }

    AActor& body;
    FBotRecord& bot;
    BinaryAngle angle;
    FixedPoint slope;
};

}  // namespace

void BOT_ResetWeapons(FBotRecord& bot) {
    constexpr int InitialBullets = 50;
    bot.weapon = Pistol;
    bot.bullets = InitialBullets;
    bot.shells = bot.cells = bot.rockets = 0;
    bot.hasShotgun = bot.hasSuperShotgun = bot.hasChaingun = bot.hasLauncher = bot.hasPlasma = bot.hasBFG = false;
    bot.sawTics = SawTics;
    bot.pistolTics = PistolTics;
    bot.shotgunTics = ShotgunTics;
    bot.superShotgunPhase = SuperShotgunTics;
    bot.chaingunTics = ChaingunTics;
    bot.rocketTics = RocketTics;
    bot.plasmaTics = PlasmaTics;
    bot.bfgCharge = BlastChargeTics;
    bot.superShotgunFiring = bot.bfgCharging = false;
}

void BOT_ChooseWeapon(const AActor& body) {
    constexpr int Rolls = 256;
    FBotRecord& bot = BotOf(body);
    bot.bfgCharging = bot.superShotgunFiring = false;
    // A roll for a weapon that is missing or short of ammunition changes nothing, so the last roll
    // that succeeds decides. If none does, the old weapon stays unless the tests below replace it.
    for (int roll = 0; roll < Rolls; ++roll) RollForWeapon(bot);
    // Needs two volleys' worth: with 3 shells the bot keeps the single shotgun.
    if (bot.weapon == Shotgun && bot.hasSuperShotgun && bot.shells >= 2 * ShellsPerVolley) bot.weapon = SuperShotgun;

    if (bot.bullets > 0) {
        if (!bot.hasChaingun && HeavyAmmoIsSpent(bot, 1)) bot.weapon = Pistol;
    } else if (HeavyAmmoIsSpent(bot, 2)) {
        bot.weapon = bot.hasChainsaw ? Chainsaw : Fist;
    }
}

void BOT_FireWeapon(AActor& body) {
    // Must come first: Attack copies the facing and finds its slope when constructed, so turning
    // later would leave the shot on the old line.
    BOT_FaceTarget(body);
    Attack(body).Run();
}

void BOT_SawIdle(const AActor& body) {
    constexpr int IdleTics = 6;
    FBotRecord& bot = BotOf(body);
    if (bot.weapon != Chainsaw || HasTargetToSaw(body)) return;
    if (bot.sawTics == 0) {
        S_PlayFromActor(body, EntityChannel::Weapon, "weapons/sawidle");
        // Shares the counter with Saw, so the noise repeats every sixth call, and a target that
        // comes near waits out what is left of it.
        bot.sawTics = IdleTics;
    }
    --bot.sawTics;
}
