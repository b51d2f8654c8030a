// The player's body, the monsters, and the missiles that are theirs alone.
//
// All of them use the same frames: A-D walk (A and B also stand), E winds up, F aims, G strikes, H flinches,
// I-M die and N-R burst. A monster takes one step for each of its Chase states.
#pragma once

#include "play/tables/builtin_effects.h"

namespace builtin {

// Fills the rows and state chains of the player, the monsters, and the Heart and barrel. A typical
// function calls Monster for the properties and the idle loop, then adds its walk, attacks, pain
// and death, partly through the small helpers below. The builder keeps working on the type defined
// last, so a chain must follow its own Define and come before the next one. BuildTables runs
// DefinePlayer, DefineMonsters, DefineHeart and DefineBarrel in row order, and its checks on named
// and counted states depend on that order.
inline constexpr ActorFlags Flying = F::FLOAT | F::NOGRAVITY;

// Starts a monster that stands about until it notices a player.
constexpr void Monster(TableBuilder& b, ActorType type, SpriteId sprite, ActorTypeInfo info) {
    // Only a missing number is looked up; one that the caller gives, such as the Hive's 71, is
    // kept.
    if (info.editorNumber == NoEditorNumber) info.editorNumber = EditorNumberOf(type);
    // These are added to the caller's flags, so Flying survives. COUNTKILL is also what the thing
    // specials go by when they refuse, rouse or lull a monster.
    info.flags.Set(F::SOLID | F::SHOOTABLE | F::COUNTKILL);
    info.flags2.Set(F2::MCROSS | F2::PASSMOBJ);
    b.Define(type, sprite, info);
    b.OnSpawn().Show("AB", 12, Look).Loop();
}

// Eight states make eight steps, so the pace depends on both the tics and the type's speed. The
// Sentry, with speed 7 and 4 tics, covers 56 units in 32 tics; the Brinekin, with speed 8 and 3
// tics, covers 64 in 24.
constexpr void Walks(TableBuilder& b, int tics) { b.OnSee().Show("AABBCCDD", tics, Chase).Loop(); }
// H is split in two so that Pain runs 2 tics after the hit and not at once.
constexpr void Flinches(TableBuilder& b, int tics) { b.OnPain().Show("H", 2).Show("H", tics, Pain).Resume(); }
// Plays the frames of Dies backwards, so the corpse gets up the way it fell. A type whose function
// leaves this out has no raise chain.
constexpr void CanBeRaised(TableBuilder& b, int tics) { b.OnRaise().Show("MLKJI", tics).Resume(); }

// Scream comes one state after the start and Fall two, so with 5 tics they run at 5 and 10. The
// action given as atRest runs when the last frame begins, after four times the tics: 20 in that
// case.
constexpr void Dies(TableBuilder& b, int tics, Action atRest = Action::None) {
    b.OnDeath().Show("I", tics).Show("J", tics, Scream).Show("K", tics, Fall).Show("L", tics);
    // M is held for ever, so the corpse stays even though the chain ends in Vanish.
    b.Show("M", TicsForever, atRest).Vanish();
}

// The durations are fixed here, unlike those of Dies: XScream runs at 4 tics and Fall at 9, and R
// stays as the remains.
constexpr void Bursts(TableBuilder& b) {
    b.OnBurst().Show("N", 4).Show("O", 5, XScream).Show("P", 5, Fall).Show("Q", 6).Hold("R");
}

// clang-format off
constexpr void DefinePlayer(TableBuilder& b) {
    // Does not go through Monster, so the player gets no COUNTKILL, no idle Look and no editor
    // number from there, and its flags are listed in full.
    b.Define(ActorType::Player, PLAY, {
        .hitPoints = 100, .reactionTime = 0, .painChance = 255, .painSound = "*pain100_1", .deathSound = "*death1",
        .radius = Units(16), .height = Units(56),
        .flags = F::SOLID | F::SHOOTABLE | F::DROPOFF | F::PICKUP | F::NOTDMATCH,
        .flags2 = F2::CANSLIDE | F2::PASSMOBJ | F2::PUSHWALL});
    b.OnSpawn().At(StateId::PlayerStand).Hold("A");
    // No state here has an action: the frames only animate the run, one round in 16 tics.
    // PlayerRun and PlayerRunLast name the first and last states of the cycle.
    b.OnSee().At(StateId::PlayerRun).Show("ABC", 4).At(StateId::PlayerRunLast).Show("D", 4).Loop();
    b.OnMissile().At(StateId::PlayerAttack).Show("F", 10).Goto(StateId::PlayerStand);
    // Runs on into PlayerAttack, so an attack entered here shows G for 5 tics and then F for 10
    // before the player stands again.
    b.At(StateId::PlayerAttackFlash).Glow("G", 5).Goto(StateId::PlayerAttack);
    b.OnPain().Show("H", 2).Show("H", 5, Pain).Goto(StateId::PlayerStand);
    // Written out because Dies would use Scream where the player needs PlayerScream.
    b.OnDeath().Show("I", 8).Show("J", 9, PlayerScream).Show("K", 9, Fall).Show("L", 9).Hold("M");
    Bursts(b);

    // A bot's body tries out routes too, and must not work the lines that it meets on them.
    ActorTypeInfo& bot = b.DefineLike(ActorType::Bot, ActorType::Player, NoEditorNumber);
    // Assigned and not added with Set, since the row starts as a copy of the player's. This is
    // what drops PICKUP and NOTDMATCH, and PUSHWALL on the next line.
    bot.flags = F::SOLID | F::SHOOTABLE | F::DROPOFF;
    bot.flags2 = F2::CANSLIDE | F2::PASSMOBJ;
}

constexpr void DefineSentry(TableBuilder& b) {
    Monster(b, ActorType::Sentry, POSS, {
        .hitPoints = 24, .alertSound = "grunt/sight1", .painChance = 210, .painSound = "grunt/pain",
        .deathSound = "sentry/death", .speed = 7, .radius = Units(18), .height = Units(56),
        .activeSound = "sentry/active"});
    Walks(b, 4);
    // The Sentry turns to its target twice and fires 13 tics after the start, which is the
    // player's warning. The whole attack takes 27 tics.
    b.OnMissile().Show("E", 6, FaceTarget).Show("F", 7, FaceTarget)
        .At(StateId::SentryShot).Glow("G", 5, PosAttack).Show("F", 9).Resume();
    Flinches(b, 5);
    Dies(b, 5);
    Bursts(b);
    CanBeRaised(b, 5);
}

constexpr void DefineWarden(TableBuilder& b) {
    Monster(b, ActorType::Warden, SPOS, {
        .hitPoints = 36, .alertSound = "warden/sight", .painChance = 160, .painSound = "grunt/pain",
        .deathSound = "sentry/death", .speed = 9, .radius = Units(19), .height = Units(56), .mass = 120,
        .activeSound = "sentry/active"});
    Walks(b, 4);
    // The same pattern as the Sentry's, with a windup of 14 tics and a longer recovery of 12 after
    // the shot.
    b.OnMissile().Show("E", 7, FaceTarget).Show("F", 7, FaceTarget)
        .At(StateId::WardenShot).Glow("G", 6, SPosAttack).Show("F", 12).Resume();
    Flinches(b, 5);
    Dies(b, 5);
    Bursts(b);
    CanBeRaised(b, 5);
}

constexpr void DefineMender(TableBuilder& b) {
    Monster(b, ActorType::Mender, VILE, {
        .hitPoints = 560, .alertSound = "mender/sight", .painChance = 24, .painSound = "mender/pain",
        .deathSound = "mender/death", .speed = 13, .radius = Units(19), .height = Units(56), .mass = 400,
        .activeSound = "vile/active"});
    // Twelve states of 2 tics at speed 13 cover 156 units in 24 tics. VileChase stands in for
    // Chase because, as in Doom, it also looks for corpses to raise.
    b.OnSee().Show("AAABBBCCCDDD", 2, VileChase).Loop();
    // VileTarget runs at 14 tics and VileAttack at 74, which leaves the victim 60 tics to get out
    // of sight. The five F states in between keep the Mender turned to its target.
    b.OnMissile().At(StateId::MenderInvoke).Glow("E", 6, VileStart).Glow("E", 8, FaceTarget).Glow("F", 10, VileTarget)
        .Glow("FFFFF", 10, FaceTarget).Glow("G", 10, VileAttack).Show("G", 18).Resume();
    // None of the usual events leads here; the chain is reached by its name, and it takes 27 tics.
    b.At(StateId::MenderHeal).Glow("EFG", 9).Resume();
    Flinches(b, 7);
    Dies(b, 9);

    // The flame follows its victim for as long as the invocation lasts.
    b.Define(ActorType::MenderFlame, FIRE, {.flags = Weightless, .alpha = MostlyOpaque});
    // Lasts 71 tics in all, so a flame lit by VileTarget is still burning when VileAttack comes 60
    // tics later. A change to either chain must keep it the longer of the two.
    b.OnSpawn().Glow("A", 1).Glow("A", 2, StartFire).Glow("BABABABAB", 2, Fire)
        .Glow("C", 2, FireCrackle).Glow("BCBCBCDCD", 2, Fire)
        .Glow("C", 2, FireCrackle).Glow("DCDCDEDEDEDEEE", 2, Fire).Vanish();
}

constexpr void DefineStrider(TableBuilder& b) {
    b.Define(ActorType::Harpoon, FATB, Missile({
        .alertSound = "skeleton/attack", .deathSound = "strider/harpoonhit",
        .speed = Units(11), .radius = Units(9), .damage = 8}));
    // Tracer is on both flight states, so the harpoon can correct its course every 2 tics.
    b.OnSpawn().Glow("AB", 2, Tracer).Loop();
    b.OnDeath().Sprite(FBXP).Glow("ABC", 6).Vanish();

    b.Define(ActorType::HarpoonSmoke, PUFF, {.flags = Weightless, .alpha = HalfClear});
    // Starts at B, past the bright first frame that an ordinary puff shows, and is gone after 18
    // tics.
    b.OnSpawn().Show("BCD", 6).Vanish();

    Monster(b, ActorType::Strider, SKEL, {
        .hitPoints = 260, .alertSound = "strider/sight", .painChance = 110, .painSound = "automaton/pain",
        .deathSound = "strider/death", .speed = 9, .radius = Units(20), .height = Units(56), .mass = 350,
        .activeSound = "automaton/active"});
    b.OnSee().Show("AAABBBCCCDDD", 2, Chase).Loop();
    // SkelWhoosh runs at 3 tics and SkelFist at 12, so the sound of the swing comes 9 tics ahead
    // of the blow.
    b.OnMelee().Show("E", 3, FaceTarget).At(StateId::StriderSwing).Show("E", 5, SkelWhoosh).Show("F", 4, FaceTarget)
        .At(StateId::StriderKick).Show("G", 9, SkelFist).Resume();
    // A single shot after 14 tics of aiming, then 10 more tics facing the target before the chase
    // goes on.
    b.OnMissile().Show("F", 14, FaceTarget).At(StateId::StriderShot).Glow("G", 8, SkelMissile)
        .Show("F", 10, FaceTarget).Resume();
    Flinches(b, 7);
    Dies(b, 7);
    CanBeRaised(b, 6);
}

constexpr void DefineBoiler(TableBuilder& b) {
    b.Define(ActorType::BoilerFireball, MANF, Missile({
        .alertSound = "fatso/attack", .deathSound = "misc/boltburst",
        .speed = Units(17), .radius = Units(8), .damage = 7}));
    b.OnSpawn().Glow("AB", 3).Loop();
    b.OnDeath().Glow("CDE", 6).Vanish();

    Monster(b, ActorType::Boiler, FATT, {
        .hitPoints = 520, .alertSound = "boiler/sight", .painChance = 70, .painSound = "automaton/pain",
        .deathSound = "boiler/death", .speed = 7, .radius = Units(32), .height = Units(64), .mass = 1200,
        .activeSound = "automaton/active"});
    Walks(b, 4);
    // The shots come at 22, 42 and 62 tics. The Boiler turns to its target twice between them, so
    // each volley is aimed afresh, and the three different actions let each have a spread of its
    // own.
    b.OnMissile().Show("E", 22, FatRaise)
        .At(StateId::BoilerShot1).Glow("G", 8, FatAttack1).Show("FF", 6, FaceTarget)
        .At(StateId::BoilerShot2).Glow("G", 8, FatAttack2).Show("FF", 6, FaceTarget)
        .At(StateId::BoilerShot3).Glow("G", 8, FatAttack3).Show("FE", 7, FaceTarget).Resume();
    Flinches(b, 5);
    // BossDeath waits for the corpse to lie still, 36 tics after the death begins.
    Dies(b, 9, BossDeath);
    CanBeRaised(b, 7);
}

constexpr void DefineGunner(TableBuilder& b) {
    Monster(b, ActorType::Gunner, CPOS, {
        .hitPoints = 64, .alertSound = "gunner/sight", .painChance = 150, .painSound = "grunt/pain",
        .deathSound = "sentry/death", .speed = 8, .radius = Units(20), .height = Units(56), .mass = 150,
        .activeSound = "sentry/active"});
    Walks(b, 4);
    // Repeating marks the place that Loop returns to, so the 14 tics of aiming happen once. Each
    // round then fires three times in 20 tics, until CPosRefire breaks it off; without that action
    // nothing in the chain would end the firing.
    b.OnMissile().Show("E", 7, FaceTarget).Show("F", 7, FaceTarget).Repeating()
        .At(StateId::GunnerShot1).Glow("G", 4, CPosAttack)
        .At(StateId::GunnerShot2).Show("F", 4, CPosAttack)
        .At(StateId::GunnerShot3).Glow("G", 4, CPosAttack).Show("F", 8, CPosRefire).Loop();
    Flinches(b, 5);
    Dies(b, 6);
    Bursts(b);
    CanBeRaised(b, 5);
}

constexpr void DefineBrinekin(TableBuilder& b) {
    Monster(b, ActorType::Brinekin, TROO, {
        .hitPoints = 54, .alertSound = "brinekin/sight", .painChance = 190, .painSound = "brinekin/pain",
        .deathSound = "brinekin/death", .speed = 8, .radius = Units(19), .height = Units(56), .mass = 90,
        .activeSound = "brinekin/active"});
    Walks(b, 3);
    // Melee and missile share one chain, so TroopAttack itself must tell the two cases apart. It
    // runs after 15 tics.
    b.OnMelee().OnMissile().Show("E", 9, FaceTarget).Show("F", 6, FaceTarget)
        .At(StateId::BrinekinStrike).Show("G", 8, TroopAttack).Resume();
    Flinches(b, 4);
    Dies(b, 6);
    Bursts(b);
    CanBeRaised(b, 6);
}

constexpr void DefineSnapper(TableBuilder& b) {
    Monster(b, ActorType::Snapper, SARG, {
        .hitPoints = 130, .alertSound = "snapper/sight", .attackSound = "demon/melee", .painChance = 170,
        .painSound = "demon/pain", .deathSound = "snapper/death", .speed = 17, .radius = Units(28),
        .height = Units(56), .mass = 320, .activeSound = "snapper/active"});
    // Fast monsters halve these durations, so they are even.
    b.At(StateId::FirstFast);
    // Must come straight after the FirstFast mark, because the tables check that the Snapper's see
    // state is that one. States from here to LastFast are the fast range: the walk covers 136
    // units in 32 tics, or in 16 when halved. A state added in between needs an even duration too.
    Walks(b, 4);
    b.OnMelee().Show("E", 10, FaceTarget).At(StateId::SnapperBite).Show("G", 6, SargAttack).Show("F", 6, FaceTarget)
        .Resume();
    // The same frames as Flinches(b, 4), written out so that LastFast can name the second one. The
    // death and raise chains lie beyond the mark and keep their pace.
    b.OnPain().Show("H", 2).At(StateId::LastFast).Show("H", 4, Pain).Resume();
    Dies(b, 6);
    CanBeRaised(b, 5);

    // Shares the Snapper's states and differs by the added SHADOW. It needs an editor number of
    // its own, since P_TypeByEditorNumber stops at the first type that matches.
    b.DefineLike(ActorType::PaleSnapper, ActorType::Snapper, EditorNumberOf(ActorType::PaleSnapper))
        .flags.Set(F::SHADOW);
}

constexpr void DefineDrifter(TableBuilder& b) {
    Monster(b, ActorType::Drifter, HEAD, {
        .hitPoints = 320, .alertSound = "drifter/sight", .painChance = 140, .painSound = "drifter/pain",
        .deathSound = "drifter/death", .speed = 10, .radius = Units(28), .height = Units(56), .mass = 250,
        .activeSound = "drifter/active", .flags = Flying});
    // Added before the walk, unlike in the functions around it. Patch files count on the order of
    // the states, so the two must not be swapped to match.
    b.OnMissile().Show("EF", 7, FaceTarget).At(StateId::DrifterStrike).Glow("G", 7, HeadAttack).Resume();
    Walks(b, 4);
    Flinches(b, 8);
    Dies(b, 8);
    CanBeRaised(b, 7);
}

constexpr void DefineColossus(TableBuilder& b) {
    Monster(b, ActorType::Colossus, BOSS, {
        .hitPoints = 900, .alertSound = "colossus/sight", .painChance = 40, .painSound = "colossus/pain",
        .deathSound = "colossus/death", .speed = 10, .radius = Units(26), .height = Units(64), .mass = 1500,
        .activeSound = "colossus/active"});
    Walks(b, 4);
    // One chain for both ranges again, with BruisAttack left to choose the blow after 16 tics. The
    // Golem uses the same action after 18.
    b.OnMelee().OnMissile().Show("EF", 8, FaceTarget).At(StateId::ColossusStrike).Show("G", 10, BruisAttack).Resume();
    Flinches(b, 4);
    Dies(b, 10, BossDeath);
    CanBeRaised(b, 8);
}

constexpr void DefineGolem(TableBuilder& b) {
    Monster(b, ActorType::Golem, BOS2, {
        .hitPoints = 440, .alertSound = "golem/sight", .painChance = 60, .painSound = "colossus/pain",
        .deathSound = "knight/death", .speed = 9, .radius = Units(24), .height = Units(64), .mass = 900,
        .activeSound = "colossus/active"});
    Walks(b, 4);
    b.OnMelee().OnMissile().Show("EF", 9, FaceTarget).At(StateId::GolemStrike).Show("G", 10, BruisAttack).Resume();
    Flinches(b, 4);
    // Leaves out the BossDeath that the Colossus has, so the Golem's death sets off nothing of
    // that kind.
    Dies(b, 8);
    CanBeRaised(b, 8);
}

// A Hive makes any number of these, so they do not count as kills, and they leave no corpse.
constexpr void DefineWisp(TableBuilder& b) {
    // Built without Monster, which would add COUNTKILL, so the flags are listed in full. The thing
    // specials test that flag and therefore do not treat a Wisp as a monster. A painChance of 256
    // is one more than the largest random byte, where the player's 255 is not.
    b.Define(ActorType::Wisp, SKUL, {
        .editorNumber = 3006, .hitPoints = 60, .attackSound = "skull/melee", .painChance = 256,
        .painSound = "wisp/pain", .deathSound = "wisp/death", .speed = 8, .radius = Units(15), .height = Units(56),
        .mass = 40, .damage = 3, .activeSound = "wisp/active",
        .flags = Flying | F::SOLID | F::SHOOTABLE, .flags2 = F2::MCROSS | F2::PASSMOBJ});
    b.OnSpawn().Glow("AB", 12, Look).Loop();
    b.OnSee().Glow("ABCD", 5, Chase).Loop();
    // SkullAttack launches the charge once, and the loop after it has no action. Nothing in this
    // chain ends the charge, so that must come from outside, as when the Wisp hits something.
    b.OnMissile().Glow("E", 12, FaceTarget).At(StateId::WispCharge).Glow("F", 3, SkullAttack)
        .Repeating().Glow("GF", 3).Loop();
    b.OnPain().Glow("H", 2).Glow("H", 4, Pain).Resume();
    // Takes 25 tics and ends in Vanish, where Dies would leave a body lying.
    b.OnDeath().Glow("I", 5).Glow("J", 5, Scream).Glow("K", 5, Fall).Glow("LM", 5).Vanish();
}

constexpr void DefineDreadnought(TableBuilder& b) {
    Monster(b, ActorType::Dreadnought, SPID, {
        .hitPoints = 2600, .alertSound = "dreadnought/sight", .attackSound = "spider/attack", .painChance = 32,
        .painSound = "automaton/pain", .deathSound = "dreadnought/death", .speed = 14, .radius = Units(32),
        .height = Units(100), .mass = 3000, .activeSound = "automaton/active", .flags2 = F2::BOSS});
    // Metal takes the place of Chase in the first A and the C state, so the footfall comes twice
    // in each round of 32 tics, in time with the legs.
    b.OnSee().Show("A", 4, Metal).Show("ABB", 4, Chase).Show("C", 4, Metal).Show("CDD", 4, Chase).Loop();
    // After 22 tics of aiming, each round fires twice in 11 tics. SpidRefire, on the short last
    // state, is the way out of the loop.
    b.OnMissile().Show("EF", 11, FaceTarget).Repeating()
        .At(StateId::DreadnoughtShot1).Glow("G", 5, SPosAttack)
        .At(StateId::DreadnoughtShot2).Show("F", 4, SPosAttack).Show("F", 2, SpidRefire).Loop();
    Flinches(b, 5);
    // At 22 tics a frame the fall is slow, and BossDeath runs only after 88.
    Dies(b, 22, BossDeath);
}

constexpr void DefineSkitter(TableBuilder& b) {
    b.Define(ActorType::SkitterBolt, APLS, Missile({
        .alertSound = "baby/attack", .deathSound = "weapons/plasmahit",
        .speed = Units(21), .radius = Units(10), .damage = 4}));
    b.OnSpawn().Glow("AB", 4).Loop();
    b.OnDeath().Sprite(APBX).Glow("ABCD", 4).Vanish();

    Monster(b, ActorType::Skitter, BSPI, {
        .hitPoints = 420, .alertSound = "skitter/sight", .painChance = 120, .painSound = "automaton/pain",
        .deathSound = "skitter/death", .speed = 11, .radius = Units(32), .height = Units(64), .mass = 500,
        .activeSound = "baby/active"});
    // Keeps time like the Dreadnought's walk, but with 3 tics a state, so a round takes 24.
    b.OnSee().Show("A", 3, BabyMetal).Show("ABB", 3, Chase).Show("C", 3, BabyMetal).Show("CDD", 3, Chase).Loop();
    // One bolt in every 10 tics once the 18 tics of aiming are over, with SpidRefire to end the
    // burst.
    b.OnMissile().Show("EF", 9, FaceTarget).Repeating()
        .At(StateId::SkitterShot).Glow("G", 4, BspiAttack).Show("F", 6, SpidRefire).Loop();
    Flinches(b, 5);
    Dies(b, 8, BossDeath);
    CanBeRaised(b, 6);
}

constexpr void DefineJuggernaut(TableBuilder& b) {
    Monster(b, ActorType::Juggernaut, CYBR, {
        .hitPoints = 3400, .alertSound = "juggernaut/sight", .painChance = 16, .painSound = "automaton/pain",
        .deathSound = "juggernaut/death", .speed = 17, .radius = Units(32), .height = Units(110), .mass = 4000,
        .activeSound = "automaton/active", .flags2 = F2::BOSS});
    b.OnSee().Show("A", 4, Hoof).Show("ABB", 4, Chase).Show("C", 4, Hoof).Show("CDD", 4, Chase).Loop();
    // The rockets leave at 14, 38 and 62 tics. It faces the target before each one, so
    // sidestepping the first does not dodge the rest. There is no refire check: the chain always
    // has three shots and then ends.
    b.OnMissile().Show("EF", 7, FaceTarget)
        .At(StateId::JuggernautShot1).Glow("G", 8, CyberAttack).Show("F", 16, FaceTarget)
        .At(StateId::JuggernautShot2).Glow("G", 8, CyberAttack).Show("F", 16, FaceTarget)
        .At(StateId::JuggernautShot3).Glow("G", 14, CyberAttack).Resume();
    Flinches(b, 8);
    Dies(b, 22, BossDeath);
}

constexpr void DefineHive(TableBuilder& b) {
    Monster(b, ActorType::Hive, PAIN, {
        .editorNumber = 71, .hitPoints = 340, .alertSound = "hive/sight", .painChance = 120, .painSound = "hive/pain",
        .deathSound = "hive/death", .speed = 9, .radius = Units(30), .height = Units(56), .mass = 450,
        .activeSound = "drifter/active", .flags = Flying});
    Walks(b, 5);
    b.OnMissile().Show("EF", 9, FaceTarget).At(StateId::HiveSpit).Glow("G", 8, PainAttack).Resume();
    Flinches(b, 9);
    // Written out because PainDie must run before the corpse settles, at 23 tics, in a place where
    // Dies has no action. HiveCollapse names the state after it, and M then stays for good.
    b.OnDeath().Glow("I", 7).Glow("J", 8, Scream).Glow("K", 8).Glow("L", 6, PainDie)
        .At(StateId::HiveCollapse).Show("L", 6).Hold("M");
}

constexpr void DefineDiver(TableBuilder& b) {
    Monster(b, ActorType::Diver, SSBV, {
        .hitPoints = 48, .alertSound = "diver/sight", .painChance = 180, .painSound = "diver/pain",
        .deathSound = "diver/death", .speed = 8, .radius = Units(18), .height = Units(56), .mass = 140,
        .activeSound = "diver/active"});
    Walks(b, 4);
    // Uses the Sentry's PosAttack in a loop like the Gunner's: 16 tics of aiming, then a shot
    // every 16 tics until CPosRefire stops it.
    b.OnMissile().Show("EF", 8, FaceTarget).Repeating().Glow("G", 4, PosAttack).Show("F", 12, CPosRefire).Loop();
    Flinches(b, 5);
    Dies(b, 6);
    Bursts(b);
    CanBeRaised(b, 5);
}

constexpr void DefineChrysalis(TableBuilder& b) {
    // Defined directly, because Monster would add crossing flags and a Look loop to something that
    // only hangs there. COUNTKILL and the editor number must therefore be given by hand.
    // SPAWNCEILING puts it at the ceiling and NOGRAVITY keeps it there, and the huge mass keeps
    // blows from pushing it about.
    b.Define(ActorType::Chrysalis, VOSK, {
        .editorNumber = EditorNumberOf(ActorType::Chrysalis), .hitPoints = 80, .painChance = 256,
        .painSound = "hive/pain", .deathSound = "chrysalis/death", .radius = Units(18), .height = Units(72),
        .mass = 1000000,
        .flags = F::SOLID | F::SHOOTABLE | F::SPAWNCEILING | F::NOGRAVITY | F::COUNTKILL});
    // Standing and seeing share one frozen frame without an action, so noticing a player changes
    // nothing.
    b.OnSpawn().OnSee().Hold("A");
    b.OnPain().Show("B", 2).Show("B", 8, Pain).Resume();
    // VoskDie runs 14 tics after the death begins, when Scream has already been heard.
    b.OnDeath().Show("C", 7).Show("D", 7, Scream).Show("E", 7, VoskDie).Hold("F");
}

constexpr void DefineHeart(TableBuilder& b) {
    // Has no COUNTKILL, so killing it does not count towards the total, and NOBLOOD keeps hits
    // from drawing blood.
    b.Define(ActorType::Heart, BBRN, {
        .editorNumber = EditorNumberOf(ActorType::Heart), .hitPoints = 1500, .painChance = 96,
        .painSound = "brain/pain", .deathSound = "brain/death", .radius = Units(32), .height = Units(88),
        .mass = 10000000, .flags = F::SOLID | F::SHOOTABLE | F::NOBLOOD});
    b.OnSpawn().OnSee().Glow("AB", 14).Loop();
    b.OnPain().Glow("C", 30, BrainPain).Resume();
    // BrainDie runs 112 tics after the death begins: 40 for the scream and 36 each for D and E.
    // That leaves time for the explosions before the end.
    b.OnDeath().Glow("C", 40, BrainScream).Glow("DE", 36).Show("F", TicsForever, BrainDie).Vanish();

    b.Define(ActorType::Sower, QRX1, {
        .editorNumber = EditorNumberOf(ActorType::Sower), .height = Units(32),
        .flags = Weightless | F::NOSECTOR});
    b.OnSpawn().Show("A", 12, Look).Loop();
    // BrainAwake runs once, and the first BrainSpit follows 140 tics later. Repeating leaves that
    // state out of the loop, which spits every 210 tics.
    b.OnSee().Show("A", 140, BrainAwake).Repeating().Show("A", 210, BrainSpit).Loop();

    // Not wrapped in Missile, which would cut the height to 8 and add PCROSS and IMPACT. NOCLIP
    // lets it pass through walls on the way to its target.
    b.Define(ActorType::Seed, BOSF, {
        .speed = Units(12), .radius = Units(8), .height = Units(32),
        .flags = Weightless | F::MISSILE | F::DROPOFF | F::NOCLIP});
    b.OnSpawn().Glow("ABC", 3, SpawnFly).Glow("D", 3, SpawnSound).Loop();

    b.Define(ActorType::SeedFire, FIRE, {.flags = Weightless, .alpha = MostlyOpaque});
    b.OnSpawn().Glow("ABCDE", 6).Vanish();

    // Rockets enter this chain as the Heart dies, and each sets off another.
    b.Sprite(MISL).At(StateId::HeartExplosion).Glow("BC", 11).Glow("D", 9, BrainExplode).Vanish();
}

constexpr void DefineBarrel(TableBuilder& b) {
    b.Define(ActorType::Barrel, BAR1, {
        .editorNumber = EditorNumberOf(ActorType::Barrel), .hitPoints = 18, .deathSound = "world/barrelburst",
        .radius = Units(12), .height = Units(42), .mass = 120, .flags = F::SOLID | F::SHOOTABLE | F::NOBLOOD});
    b.OnSpawn().Show("AB", 9).Loop();
    // Explode waits 9 tics, so barrels in a row go off one after another and not all at once. Its
    // state is also the last that the count of 448 takes in: an action added to or removed from an
    // earlier state stops the build.
    b.OnDeath().Sprite(BEXP).Glow("A", 4).Glow("B", 5, Scream)
        .At(StateId::LastPatchPointer).Glow("C", 7, Explode).Glow("DE", 8).Vanish();
}
// clang-format on

constexpr void DefineFadingMonsters(TableBuilder& b) {
    using enum ActorType;
    // The new type comes first and its model second. DefineLike copies the model's finished row,
    // so the models must be defined by then, which is why this function runs last in
    // DefineMonsters.
    constexpr ActorType Pairs[][2] = {
        {FadingSkitter, Skitter}, {FadingMender, Mender},   {FadingColossus, Colossus}, {FadingDrifter, Drifter},
        {FadingGunner, Gunner},   {FadingSnapper, Snapper}, {FadingGolem, Golem},       {FadingBrinekin, Brinekin},
        {FadingBoiler, Boiler},   {FadingStrider, Strider}, {FadingWarden, Warden},     {FadingSentry, Sentry},
    };
    // The copy keeps the model's states and flags, COUNTKILL among them, and gains only TRANSLUC50
    // and its own editor number.
    for (const auto& [type, model] : Pairs) b.DefineLike(type, model, EditorNumberOf(type)).flags.Set(F::TRANSLUC50);
}

// In the order of their numbered rows.
constexpr void DefineMonsters(TableBuilder& b) {
    // The Heart and the barrel stay out of this list, because BuildTables puts the torches between
    // the monsters and them.
    for (const auto define :
         {DefineSentry, DefineWarden, DefineMender, DefineStrider, DefineBoiler, DefineGunner, DefineBrinekin,
          DefineSnapper, DefineDrifter, DefineColossus, DefineGolem, DefineWisp, DefineDreadnought, DefineSkitter,
          DefineJuggernaut, DefineHive, DefineDiver, DefineChrysalis, DefineFadingMonsters}) {
        define(b);
    }
}

}  // namespace builtin
