// What the sample game's weapons, monsters and items sound like: which sound, on which channel, and how far it carries.

#include <gmock/gmock.h>

#include "core/text/strings.h"
#include "play/actors/missiles.h"
#include "play/combat/pickups.h"
#include "play/movement/linking.h"
#include "play/movement/motion.h"
#include "play/player/use_lines.h"
#include "play/player/weapon_sprites.h"
#include "play/tables/code_pointers.h"
#include "sound/channels.h"
#include "sound/sound_table.h"
#include "support/arena.h"
#include "support/running_game.h"
#include "world/actor.h"
#include "world/player.h"

namespace {

using enum Action;
using Channel = EntityChannel;

class PlaySounds : public testing::Test {
protected:
    // The sounds of starting up are halted last, so that the first check hears only what its own
    // test plays. God mode keeps the monsters' attacks, run on top of the player, from wounding
    // it.
    PlaySounds() {
        Arena().ToWad().Save("arena.wad");
        game.Start({"-file", "arena.wad", "-warp", "1", "-nomusic", "+deathmatch", "0"});
        game.RunTics(2);
        LocalPlayer().cheats = Cheat::God;
        S_HaltEveryChannel();
    }

    static AActor& Body() { return *LocalPlayer().body; }

    // The actor stands on the player's own spot and has it as target, so an attack with a melee
    // form finds its victim in reach.
    static AActor& SpawnAtPlayer(ActorType type) {
        AActor& actor = *new AActor(Body().x, Body().y, Body().z, type);
        actor.target = &Body();
        return actor;
    }

    // Of the sounds started since the last call, one has a name that matches and was played in this way.
    static void ExpectHeard(const std::string& name, Channel channel, SoundAttenuation attenuation = ATTEN_NORMAL) {
        // Keeps the names of the sounds still playing whose attenuation factor and channel both
        // fit, where Channel::Auto stands for any channel. The pattern has to match a whole name,
        // but other sounds may play beside it. A sound on the wrong channel is left out, and so
        // fails like one that was never played.
        std::vector<std::string> names;
        for (const SoundChannel& playing : SoundChannels()) {
            if (playing.IsBusy() && playing.AttenuationFactor == AttenuationFactor(attenuation) &&
                (channel == Channel::Auto || playing.EntityChannel == channel)) {
                names.push_back(SoundTable[playing.RequestedIndex].Name);
            }
        }
        EXPECT_THAT(names, testing::Contains(testing::MatchesRegex(name)));
        // EXPECT_THAT lets the function go on after a mismatch, so the channels are emptied either
        // way and an old sound can't satisfy the next check.
        S_HaltEveryChannel();
    }

    RunningGame game;
};

TEST_F(PlaySounds, OfMonsters) {
    using enum ActorType;
    // An action can take its sound from the actor's type: Scream is sentry/death for a Sentry but
    // juggernaut/death, with another attenuation, for a Juggernaut. Rows that name no attenuation
    // get ATTEN_NORMAL.
    const struct {
        ActorType type;
        Action action;
        const char* sound;
        Channel channel;
        SoundAttenuation attenuation = ATTEN_NORMAL;
    } cases[] = {
        {Sentry, Look, "grunt/sight[123]", Channel::Voice},
        {Sentry, PosAttack, "grunt/attack", Channel::Weapon},
        {Sentry, Pain, "grunt/pain", Channel::Voice},
        {Sentry, Scream, "sentry/death", Channel::Voice},
        {Sentry, XScream, "misc/gibbed", Channel::Voice},
        {Warden, SPosAttack, "shotguy/attack", Channel::Weapon},
        {Gunner, CPosAttack, "chainguy/attack", Channel::Weapon},
        {Brinekin, TroopAttack, "imp/melee", Channel::Weapon},
        {Snapper, Chase, "demon/melee", Channel::Weapon},
        {Colossus, BruisAttack, "baron/melee", Channel::Weapon},
        {Strider, SkelWhoosh, "skeleton/swing", Channel::Weapon},
        {Strider, SkelFist, "skeleton/melee", Channel::Weapon},
        {Boiler, FatRaise, "fatso/raiseguns", Channel::Weapon},
        {Wisp, SkullAttack, "skull/melee", Channel::Voice},
        {Mender, VileStart, "vile/start", Channel::Voice},
        {Mender, VileAttack, "vile/stop", Channel::Weapon},
        {MenderFlame, StartFire, "vile/firestrt", Channel::Body},
        {MenderFlame, FireCrackle, "vile/firecrkl", Channel::Body},
        {Juggernaut, Hoof, "cyber/hoof", Channel::Body, ATTEN_IDLE},
        {Juggernaut, Scream, "juggernaut/death", Channel::Voice, ATTEN_SURROUND},
        {Dreadnought, Metal, "spider/walk", Channel::Body, ATTEN_IDLE},
        {Skitter, BabyMetal, "baby/walk", Channel::Body, ATTEN_IDLE},
        {Sower, BrainAwake, "brain/sight", Channel::Voice, ATTEN_SURROUND},
        {Heart, BrainPain, "brain/pain", Channel::Voice, ATTEN_SURROUND},
        {Heart, BrainScream, "brain/death", Channel::Voice, ATTEN_SURROUND},
        {Seed, SpawnSound, "brain/cube", Channel::Body, ATTEN_IDLE},
    };
    for (const auto& each : cases) {
        AActor& actor = SpawnAtPlayer(each.type);
        // Look can find its target through the noise that a sector has heard, so the player is
        // entered as its source before the action runs.
        actor.CurrentSector().soundTarget = &Body();
        P_RunActorAction(each.action, actor);
        ExpectHeard(each.sound, each.channel, each.attenuation);
        // All these actors are made on one spot, so each is taken away before the next one comes.
        actor.Remove();
    }
}

TEST_F(PlaySounds, OfWeapons) {
    PlayerRecord& player = LocalPlayer();
    const auto run = [&](Action action) {
        P_RunWeaponAction(action, player, player.weaponSprites[WeaponLayer::Weapon]);
    };
    // The loop adds the common prefix: sawfull becomes weapons/sawfull. Saw is expected to miss
    // here, as its victim is made only further down.
    const std::pair<Action, const char*> cases[] = {
        {Saw, "sawfull"},         {FirePistol, "pistol"},   {FireShotgun, "shotgf"},   {FireShotgun2, "sshotf"},
        {OpenShotgun2, "sshoto"}, {LoadShotgun2, "sshotl"}, {CloseShotgun2, "sshotc"}, {FireCGun, "chngun"},
        {BFGsound, "bfgf"},       {FireRailgun, "railgf"},
    };
    P_SetWeaponSprite(player, WeaponLayer::Weapon, StateId::ChaingunAttack);  // its flash goes by the state
    S_HaltEveryChannel();
    for (const auto& [action, sound] : cases) {
        run(action);
        ExpectHeard(Format("weapons/%s", sound), Channel::Weapon);
    }

    // The weapon sprites are set up from readyWeapon, so it has to be the chainsaw before the
    // call.
    player.readyWeapon = Weapon::Chainsaw;
    P_InitWeaponSprites(player);
    ExpectHeard("weapons/sawup", Channel::Weapon);
    P_SetWeaponSprite(player, WeaponLayer::Weapon, StateId::ChainsawReady);
    ExpectHeard("weapons/sawidle", Channel::Weapon);

    AActor& rocket = P_SpawnMissileFrom(Body(), ActorType::Rocket);
    ExpectHeard("weapons/rocklf", Channel::Voice);
    P_DetonateMissile(rocket);
    ExpectHeard("weapons/rocklx", Channel::Voice);

    // A target in reach turns the saw's sound from sawfull into sawhit. It is made after the loop,
    // where Saw has to find nothing.
    new AActor(Body().x + Units(50), Body().y, Body().z, ActorType::Heart);
    run(Punch);
    ExpectHeard("player/.*/fist", Channel::Weapon);
    run(Saw);
    ExpectHeard("weapons/sawhit", Channel::Weapon);
}

TEST_F(PlaySounds, OfThePlayerAndWhatIsPickedUp) {
    P_SpecialThing(SpawnAtPlayer(ActorType::ArmorBonus), Body());
    ExpectHeard("misc/i_pkup", Channel::Item, ATTEN_NONE);
    P_SpecialThing(SpawnAtPlayer(ActorType::LightVisor), Body());
    ExpectHeard("misc/p_pkup", Channel::Item, ATTEN_SURROUND);
    P_SpecialThing(SpawnAtPlayer(ActorType::Shotgun), Body());
    ExpectHeard("misc/w_pkup", Channel::Auto);  // one that stays for the others sounds from the body
    AActor& dropped = SpawnAtPlayer(ActorType::Chaingun);
    // The flag has to be set before the pickup: it moves the expected sound to the item channel
    // with ATTEN_NONE.
    dropped.flags.Set(ActorFlag::DROPPED);
    P_SpecialThing(dropped, Body());
    ExpectHeard("misc/w_pkup", Channel::Item, ATTEN_NONE);

    Body().velZ = -Units(9);
    P_MoveActorZ(Body());
    ExpectHeard("player/.*/land1", Channel::Auto);

    // At 180 degrees the body faces lower x, and from x = 32 its use meets nothing that it can
    // work, hence the grunt.
    Body().angle = Angle180;
    P_SetThingPosition(Body(), Units(32), Body().y, Body().z);
    P_UseLinesFromActor(Body());
    ExpectHeard("player/.*/grunt1", Channel::Voice, ATTEN_IDLE);

    // The healths lie at the edges of the bands: 75 still gives pain100 and 74 gives pain75, 25
    // gives pain50 and 24 gives pain25. A death at -50 is a plain cry, and at -51 it is xdeath1.
    const struct {
        int health;
        Action action;
        const char* sound;
    } cries[] = {{75, Pain, "pain100_[12]"}, {74, Pain, "pain75_[12]"},         {25, Pain, "pain50_[12]"},
                 {24, Pain, "pain25_[12]"},  {-50, PlayerScream, "death[1-4]"}, {-51, PlayerScream, "xdeath1"},
                 {-101, XScream, "gibbed"}};
    for (const auto& [health, action, sound] : cries) {
        // Health is written directly, so a death cry can be run without the player going through a
        // death.
        Body().health = health;
        P_RunActorAction(action, Body());
        ExpectHeard(Format("player/.*/%s", sound), Channel::Voice);
    }
}

}  // namespace
