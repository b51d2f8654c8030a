// The actors that only stand there: pickups, scenery and invisible markers.
#pragma once

#include "play/tables/builtin_effects.h"

namespace builtin {

// Decides which builder call DefineThing makes: Bright goes through Glow, which sets
// FrameFullBright on each frame, and Lit through Show, which does not.
enum class Shine { Lit, Bright };
using enum Shine;

// One row of the tables below, filled in by position, so the order of the fields matters. A row
// may stop after flags and take the defaults, but one that needs its own editor number must spell
// out radius and height too, as BlueCard does with 20, 16, 5.
struct Thing {
    ActorType type;
    SpriteId sprite;
    // Each letter makes one state, so a letter may return: "ABCB" is four states that go from A to
    // C and back.
    std::string_view frames;  // more than one are shown in turn
    Shine shine;
    ActorFlags flags;
    int radius = 20;
    int height = 16;
    // May use type because members are initialised in the order they are declared, and type comes
    // first.
    int editorNumber = EditorNumberOf(type);
};

inline constexpr ActorFlags Pickup = F::SPECIAL;
inline constexpr ActorFlags Prize = F::SPECIAL | F::COUNTITEM;
// The capture flags further down show the same sprites as two of the cards but are plain Pickup,
// so they lack NOTDMATCH.
inline constexpr ActorFlags DoorKey = F::SPECIAL | F::NOTDMATCH;
inline constexpr ActorFlags Standing = F::SOLID;
inline constexpr ActorFlags Lying{};
// The same as Dangling but for SOLID: HangingChain and LooseChain share sprite, size and ceiling
// flags, and differ in that one flag.
inline constexpr ActorFlags Hanging = F::SOLID | F::SPAWNCEILING | F::NOGRAVITY;
inline constexpr ActorFlags Dangling = F::SPAWNCEILING | F::NOGRAVITY;
inline constexpr ActorFlags Hovering = Weightless;

// It is the sprite that tells what a pickup gives, so no scenery may use one of these.
inline constexpr Thing Pickups[] = {
    {ActorType::GreenArmor, ARM1, "AB", Lit, Pickup},
    {ActorType::BlueArmor, ARM2, "AB", Lit, Pickup},
    {ActorType::HealthBonus, BON1, "ABCB", Lit, Prize},
    {ActorType::ArmorBonus, BON2, "ABCB", Lit, Prize},
    {ActorType::BlueCard, BKEY, "AB", Bright, DoorKey, 20, 16, 5},
    {ActorType::RedCard, RKEY, "AB", Bright, DoorKey, 20, 16, 13},
    {ActorType::YellowCard, YKEY, "AB", Bright, DoorKey},
    {ActorType::BlueSkull, BSKU, "AB", Bright, DoorKey},
    {ActorType::RedSkull, RSKU, "AB", Bright, DoorKey},
    {ActorType::YellowSkull, YSKU, "AB", Bright, DoorKey},
    {ActorType::SmallHealth, STIM, "A", Lit, Pickup},
    {ActorType::LargeHealth, MEDI, "A", Lit, Pickup},
    {ActorType::HealthSphere, SOUL, "ABCB", Bright, Prize},
    {ActorType::Invulnerability, PINV, "ABCB", Bright, Prize, 20, 16, 2022},
    {ActorType::Berserk, PSTR, "A", Bright, Prize},
    {ActorType::Invisibility, PINS, "ABCB", Bright, Prize, 20, 16, 2024},
    {ActorType::RadiationSuit, SUIT, "A", Bright, Pickup},
    {ActorType::ComputerMap, PMAP, "AB", Bright, Prize},
    {ActorType::LightVisor, PVIS, "AB", Bright, Prize},
    {ActorType::MegaSphere, MEGA, "ABCB", Bright, Prize},
    {ActorType::Clip, CLIP, "A", Lit, Pickup},
    {ActorType::BulletBox, AMMO, "A", Lit, Pickup},
    {ActorType::RocketAmmo, ROCK, "A", Lit, Pickup},
    {ActorType::RocketBox, BROK, "A", Lit, Pickup},
    {ActorType::Cell, CELL, "A", Lit, Pickup},
    {ActorType::CellPack, CELP, "A", Lit, Pickup},
    {ActorType::Shells, SHEL, "A", Lit, Pickup},
    {ActorType::ShellBox, SBOX, "A", Lit, Pickup},
    {ActorType::Backpack, BPAK, "A", Lit, Pickup},
    {ActorType::BlastCannon, BFUG, "A", Lit, Pickup},
    {ActorType::Chaingun, MGUN, "A", Lit, Pickup},
    {ActorType::Chainsaw, CSAW, "A", Lit, Pickup},
    {ActorType::RocketLauncher, LAUN, "A", Lit, Pickup},
    {ActorType::PlasmaGun, PLAS, "A", Lit, Pickup},
    {ActorType::Shotgun, SHOT, "A", Lit, Pickup},
    {ActorType::SuperShotgun, SGN2, "A", Lit, Pickup},
    // The flags of capture the flag.
    {ActorType::BlueFlag, BKEY, "AB", Bright, Pickup, 20, 16, 101},
    {ActorType::RedFlag, RKEY, "AB", Bright, Pickup, 20, 16, 102},
};

inline constexpr Thing Torches[] = {
    {ActorType::TallBlueTorch, TBLU, "ABC", Bright, Standing, 12, 72},
    {ActorType::TallGreenTorch, TGRN, "ABC", Bright, Standing, 12, 72},
    {ActorType::TallRedTorch, TRED, "ABC", Bright, Standing, 12, 72},
    {ActorType::ShortBlueTorch, SMBT, "ABC", Bright, Standing, 12, 44},
    {ActorType::ShortGreenTorch, SMGT, "ABC", Bright, Standing, 12, 44},
    {ActorType::ShortRedTorch, SMRT, "ABC", Bright, Standing, 12, 44},
};

// The order of the rows settles the state numbers, since each frame letter takes the next free
// state. A row put in the middle moves the states after it, up to the pinned UnknownThing row, and
// when no spare rows are left before that one, At stops the build.
inline constexpr Thing Scenery[] = {
    {ActorType::Brazier, FCAN, "ABC", Bright, Standing, 16, 40},
    {ActorType::FloorLamp, COLU, "A", Bright, Standing, 14, 48},
    {ActorType::TallArcLamp, TLMP, "AB", Bright, Standing, 14, 80},
    {ActorType::ShortArcLamp, TLP2, "AB", Bright, Standing, 14, 56},
    {ActorType::BasaltPillar, COL1, "A", Lit, Standing, 16, 72},
    {ActorType::BrokenPillar, COL2, "A", Lit, Standing, 16, 40},
    {ActorType::BrassPillar, COL3, "A", Lit, Standing, 16, 72},
    {ActorType::Bollard, COL4, "A", Lit, Standing, 14, 32},
    {ActorType::PressureGauge, COL5, "AB", Lit, Standing, 14, 48},
    {ActorType::ValveStand, COL6, "A", Lit, Standing, 14, 44},
    {ActorType::Armillary, CEYE, "ABCD", Lit, Standing, 18, 60},
    {ActorType::FloatingLens, FSKU, "ABCB", Bright, Standing, 16, 56},
    {ActorType::Dynamo, ELEC, "AB", Lit, Standing, 20, 96},
    {ActorType::Candle, CAND, "A", Bright, Lying, 8, 16, 34},
    {ActorType::Candelabra, CBRA, "A", Bright, Standing, 14, 56},
    {ActorType::Telescope, POL1, "A", Lit, Standing, 18, 64},
    {ActorType::HangingCage, GOR1, "A", Lit, Hanging, 16, 68},
    {ActorType::HangingChain, GOR2, "A", Lit, Hanging, 12, 84},
    {ActorType::HangingCrucible, GOR3, "A", Bright, Hanging, 18, 84},
    {ActorType::HangingHook, GOR4, "A", Lit, Hanging, 12, 68},
    {ActorType::HangingLantern, GOR5, "A", Bright, Hanging, 12, 52},
    {ActorType::LooseChain, GOR2, "A", Lit, Dangling, 12, 84},
    {ActorType::LooseHook, GOR4, "A", Lit, Dangling, 12, 68},
    {ActorType::LooseLantern, GOR5, "A", Bright, Dangling, 12, 52},
    {ActorType::DarkLantern, GOR5, "B", Lit, Dangling, 12, 52},
    {ActorType::LooseCage, GOR1, "A", Lit, Dangling, 16, 68},
    {ActorType::Anchor, POL2, "A", Lit, Standing, 18, 56},
    {ActorType::Anvil, POL3, "A", Lit, Standing, 16, 32},
    {ActorType::GearStack, POL4, "A", Lit, Standing, 18, 40},
    {ActorType::SteamVent, POL6, "ABC", Lit, Standing, 14, 48},
    {ActorType::BasaltSpire, SMIT, "A", Lit, Standing, 16, 56},
    {ActorType::TubeWorms, SMT2, "AB", Bright, Standing, 16, 44},
    {ActorType::KelpStalk, TRE1, "AB", Lit, Standing, 12, 72},
    {ActorType::CoralTree, TRE2, "A", Lit, Standing, 28, 96},
    {ActorType::DeadSalvager, PLAY, "M", Lit, Lying, 20, 16},
    {ActorType::BurstSalvager, PLAY, "R", Lit, Lying, 20, 16},
    {ActorType::DeadSentry, POSS, "M", Lit, Lying, 20, 16},
    {ActorType::DeadWarden, SPOS, "M", Lit, Lying, 20, 16},
    {ActorType::DeadBrinekin, TROO, "M", Lit, Lying, 20, 16},
    {ActorType::DeadSnapper, SARG, "M", Lit, Lying, 20, 16},
    {ActorType::DeadDrifter, HEAD, "M", Lit, Lying, 20, 16},
    {ActorType::DeadDiver, SSBV, "M", Lit, Lying, 20, 16},
    {ActorType::KelpCurtain, HDB1, "A", Lit, Dangling, 16, 88},
    {ActorType::HangingNet, HDB2, "A", Lit, Dangling, 16, 88},
    {ActorType::ShipsBell, HDB3, "A", Lit, Hanging, 16, 64},
    {ActorType::HangingPlanet, HDB4, "A", Lit, Hanging, 18, 64},
    {ActorType::Pulley, HDB5, "A", Lit, Hanging, 12, 64},
    {ActorType::Stalactite, HDB6, "A", Lit, Hanging, 14, 64},
    {ActorType::OilSlick, POB1, "A", Lit, Lying, 20, 16},
    {ActorType::TidePool, POB2, "A", Bright, Lying, 20, 16},
    {ActorType::Barnacles, BRS1, "A", Lit, Lying, 20, 16},
    {ActorType::LitterCog, GIB0, "A", Lit, Lying, 8, 8},
    {ActorType::LitterSpring, GIB1, "A", Lit, Lying, 8, 8},
    {ActorType::LitterRivets, GIB2, "A", Lit, Lying, 8, 8},
    {ActorType::LitterPlate, GIB3, "A", Lit, Lying, 8, 8},
    {ActorType::LitterPipe, GIB4, "A", Lit, Lying, 8, 8},
    {ActorType::LitterGlass, GIB5, "A", Lit, Lying, 8, 8},
    {ActorType::LitterShell, GIB6, "A", Lit, Lying, 8, 8},
    {ActorType::LitterFishbone, GIB7, "A", Lit, Lying, 8, 8},
    {ActorType::GlowMote, TLGL, "ABCB", Bright, Hovering, 8, 16},
};

// Writes one actor with a single looping chain that begins at its spawn state. The tables and the
// lone ScrapHeap row all go through here. Empty frames would append no state, and Loop would then
// throw because there is no chain to end.
constexpr void DefineThing(TableBuilder& b, const Thing& thing) {
    // A chain such as "ABCB" therefore comes round every 4 * 7 = 28 tics, and "AB" every 14.
    constexpr int FrameTics = 7;
    b.Define(thing.type, thing.sprite,
             {.editorNumber = thing.editorNumber,
              .radius = Units(thing.radius),
              .height = Units(thing.height),
              .flags = thing.flags});
    // A lone frame has nothing to change to, so it stays up for good. The Loop below is still
    // needed, as Define refuses to start the next actor while a chain is open.
    const int tics = thing.frames.size() > 1 ? FrameTics : TicsForever;
    // Comes before the frames because a label binds to the next state appended. It also sets
    // initialState, which Define reads to catch a type defined twice.
    b.OnSpawn();
    (thing.shine == Bright ? b.Glow(thing.frames, tics) : b.Show(thing.frames, tics)).Loop();
}

// Markers stay in their sector's thing list, where specials look for them.
constexpr ActorTypeInfo Unseen(int editorNumber, ActorFlags flags = Weightless) {
    // A flags argument replaces Weightless instead of adding to it: BotNode ends up with
    // NOBLOCKMAP alone.
    return {.editorNumber = editorNumber, .flags = flags, .flags2 = F2::DONTDRAW};
}

constexpr void DefineMarkers(TableBuilder& b) {
    using enum ActorType;
    // Has to come first, as DefineLike throws when its model has no initial state yet. The types
    // copied from it share its one state row, so another such marker adds none to the state table.
    b.Define(MapSpot, QRX1, Unseen(9001)).OnSpawn().Hold("A");
    // Clears Weightless in this type's copy only; DONTDRAW is in flags2 and stays.
    b.DefineLike(MapSpotGravity, MapSpot, 9013).flags = {};
    b.DefineLike(TeleportDestination, MapSpot, 14);
    b.DefineLike(HighTeleportDestination, MapSpot, 9044);
    b.DefineLike(PushPoint, MapSpot, EditorNumberOf(PushPoint));
    b.DefineLike(PullPoint, MapSpot, EditorNumberOf(PullPoint));
    b.DefineLike(PathNode, MapSpot, 9024).radius = Units(8);
    b.DefineLike(Camera, MapSpot, 9025);
    b.DefineLike(SparkSpot, MapSpot, 9026);
    b.DefineLike(ParticleFountain, MapSpot, NoEditorNumber).height = 0;
    b.DefineLike(WaterZone, MapSpot, 9045);
    b.DefineLike(SecretTrigger, MapSpot, 9046);

    b.Define(SowerTarget, TROO, Unseen(87)).OnSpawn().Hold("A");
    // Written straight into the table because Hold returns nothing to go on from. Define stores
    // the whole info, so this must follow it.
    b.types[SowerTarget].height = Units(32);
    // A one-tic state looping on itself runs the action again each tic. AmbientSoundStep has no
    // row in the code-pointer table; P_RunActorAction picks it out by hand.
    b.Define(AmbientSound, TROO, Unseen(14065)).OnSpawn().Show("A", 1, AmbientSoundStep).Loop();
    b.Define(BotNode, CAND, Unseen(34, F::NOBLOCKMAP)).OnSpawn().Glow("A", TicsForever).Loop();
}

// DefineThings does not call this, so the torches exist only if whoever fills the table calls
// both. The place of the call decides their state rows.
constexpr void DefineTorches(TableBuilder& b) {
    for (const Thing& thing : Torches) DefineThing(b, thing);
}

// Pinned rows must come in rising order, because At cannot go back: whatever is written before
// ScrapHeap has to fit below the Gibs row, and Scenery between that row and UnknownThing.
constexpr void DefineThings(TableBuilder& b) {
    for (const Thing& thing : Pickups) DefineThing(b, thing);
    DefineMarkers(b);
    // A crushed corpse turns into this one.
    DefineThing(b.At(StateId::Gibs), {ActorType::ScrapHeap, POL5, "A", Lit, Lying});
    for (const Thing& thing : Scenery) DefineThing(b, thing);
    // The spawn label waits through At and binds to the state that Hold appends, so the type
    // starts at exactly the row StateId::UnknownThing.
    b.Define(ActorType::UnknownThing, UNKN, {.flags = Weightless}).OnSpawn().At(StateId::UnknownThing).Hold("A");
}

}  // namespace builtin
