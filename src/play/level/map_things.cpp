/*
 * Decides what a placed thing becomes in the current game: a recorded place, an actor, or nothing.
 * P_SpawnFromMapThing lets NoteMarker take the markers first, drops things whose flags do not fit
 * the mode and skill, has ResolveType choose the actor type, and applies the game's rules before
 * SpawnThing makes the actor. Sectors are looked up by position, so the geometry must be loaded
 * first. The totals of kills, items and secrets grow only as actors are spawned, so things left
 * out do not count.
 */
#include "play/level/map_things.h"

#include <algorithm>

#include "core/console/print.h"
#include "core/math/random.h"
#include "play/actors/spots.h"
#include "play/actors/states.h"
#include "play/actors/thing_ids.h"
#include "play/bots/capture_the_flag.h"
#include "play/effects/ambient.h"
#include "play/player/player_starts.h"
#include "play/polyobjects/polyobjects.h"
#include "play/specials/thing_specials.h"
#include "render/textures/sprites.h"
#include "world/actor.h"
#include "world/bot_record.h"
#include "world/level_state.h"
#include "world/settings.h"

namespace {

struct NumberRange {
    int first;
    int last;

    bool Contains(int number) const { return number >= first && number <= last; }
};

// The editor numbers that have no row in the type table.
constexpr int DeathmatchStartNumber = 11;
constexpr NumberRange PolyobjectSpots{9300, 9302};
constexpr NumberRange TalmuPolyobjectSpots{3000, 3002};
constexpr NumberRange NumberedSequences{1400, 1409};
constexpr int AnySequenceNumber = 1411;
constexpr NumberRange NumberedAmbientSounds{14001, 14064};
constexpr int AnyAmbientSoundNumber = 14065;
constexpr NumberRange ParticleFountains{9027, 9033};

// The deathmatch rules that keep items out of a level. They know an item by its sprite.
struct Ban {
    DmFlag rule;
    SpriteId sprite;
};

// An item may have several rows, and one rule in force is enough to keep it out: MEGA falls under
// both NoHealth and NoArmor.
constexpr Ban Bans[] = {
    {DmFlag::NoHealth, SpriteId::BON1},   {DmFlag::NoHealth, SpriteId::STIM},   {DmFlag::NoHealth, SpriteId::MEDI},
    {DmFlag::NoHealth, SpriteId::SOUL},   {DmFlag::NoHealth, SpriteId::PSTR},   {DmFlag::NoHealth, SpriteId::MEGA},
    {DmFlag::NoPowerUps, SpriteId::PINV}, {DmFlag::NoPowerUps, SpriteId::PSTR}, {DmFlag::NoPowerUps, SpriteId::PINS},
    {DmFlag::NoPowerUps, SpriteId::SUIT}, {DmFlag::NoPowerUps, SpriteId::PMAP}, {DmFlag::NoPowerUps, SpriteId::PVIS},
    {DmFlag::NoArmor, SpriteId::ARM1},    {DmFlag::NoArmor, SpriteId::ARM2},    {DmFlag::NoArmor, SpriteId::BON2},
    {DmFlag::NoArmor, SpriteId::MEGA},
};

Sector& SectorUnder(const MapThing& thing) { return SectorAtPoint(thing.X(), thing.Y()); }

void AddPlayerStart(int player, const MapThing& thing, int entryPosition) {
    // The first argument says which entry a start belongs to, and only those of the chosen entry
    // are kept. If a player has several, the last is remembered. In deathmatch nobody is spawned
    // here.
    if (thing.args[0] != entryPosition) return;
    PlayerStarts[player] = thing;
    if (!IsDeathmatch()) P_SpawnPlayerAtStart(player, thing);
}

// The thing's angle holds the polyobject's number.
void AddPolyobjectSpot(const MapThing& thing, int editorNumber) {
    PolyobjectSpotList.push_back({thing.X(), thing.Y(), thing.angle, PolyobjectSpot::Kind{editorNumber}});
}

void SetSequenceFromArgument(const MapThing& thing) {
    constexpr int NoSequenceArgument = 255;
    constexpr int LastSequence = 63;
    // Arguments are bytes, so 255 stands for -1. Numbers 64 to 254 are reported and leave the
    // sector unchanged.
    const int sequence = thing.args[0] == NoSequenceArgument ? -1 : thing.args[0];
    if (sequence > LastSequence) {
        C_Print("Sound sequence %d out of range\n", sequence);
    } else {
        SectorUnder(thing).sequenceKind = sequence;
    }
}

// Deals with the things that only mark a place, on every skill and in every mode. Returns whether this is one.
bool NoteMarker(const MapThing& thing, int entryPosition) {
    const int number = thing.type;
    if (number == DeathmatchStartNumber) {
        DeathmatchStarts.push_back(thing);
    } else if (TalmuStyleMaps && TalmuPolyobjectSpots.Contains(number)) {
        // Moves the number to the usual range, from which PolyobjectSpot::Kind is made: 3001 -
        // 3000 + 9300 = 9301.
        AddPolyobjectSpot(thing, number - TalmuPolyobjectSpots.first + PolyobjectSpots.first);
    } else if (PolyobjectSpots.Contains(number)) {
        AddPolyobjectSpot(thing, number);
    } else if (const std::optional<int> player = PlayerOfStartNumber(number)) {
        AddPlayerStart(*player, thing, entryPosition);
    } else if (NumberedSequences.Contains(number)) {
        SectorUnder(thing).sequenceKind = number - NumberedSequences.first;
    } else if (number == AnySequenceNumber) {
        SetSequenceFromArgument(thing);
    } else {
        return false;
    }
    return true;
}

ThingFlag CurrentModeFlag() {
    if (IsDeathmatch()) return ThingFlag::Deathmatch;
    return Multiplayer ? ThingFlag::Cooperative : ThingFlag::SinglePlayer;
}

ThingFlag CurrentSkillFlag() {
    if (CurrentSkill() == Skill::Normal) return ThingFlag::Medium;
    return CurrentSkill() < Skill::Normal ? ThingFlag::Easy : ThingFlag::Hard;
}

SpriteId InitialSprite(ActorType type) { return P_StateRow(ActorTypeInfoTable[type].initialState).sprite; }

bool HasFrames(ActorType type) {
    const int sprite = static_cast<int>(InitialSprite(type));
    return R_IsSprite(sprite) && !SpriteTable[sprite].frames.empty();
}

// A numbered ambient sound or fountain is rewritten to carry its number as its first argument.
ActorType ResolveType(MapThing& thing) {
    // Number 14003 becomes argument 3 of the general type 14065. This range and the fountains
    // return early, so they need no row in the type table and skip the test for frames.
    if (NumberedAmbientSounds.Contains(thing.type)) {
        thing.args[0] = static_cast<std::uint8_t>(thing.type - NumberedAmbientSounds.first + 1);
        thing.type = AnyAmbientSoundNumber;
        return ActorType::AmbientSound;
    }
    if (ParticleFountains.Contains(thing.type)) {
        thing.args[0] = static_cast<std::uint8_t>(thing.type - ParticleFountains.first + 1);
        return ActorType::ParticleFountain;
    }

    // An unknown number, or a type without frames, is reported and still yields UnknownThing
    // rather than being dropped.
    const std::optional<ActorType> type = P_TypeByEditorNumber(thing.type);
    if (!type) {
        C_Print("Unknown type %i at (%i, %i)\n", thing.type, thing.x, thing.y);
    } else if (!HasFrames(*type)) {
        C_Print("Type %i at (%i, %i) has no frames\n", thing.type, thing.x, thing.y);
    } else {
        return *type;
    }
    return ActorType::UnknownThing;
}

void TakeSpecial(AActor& actor, const MapThing& thing) {
    actor.special = LineSpecial{thing.special};
    actor.args = thing.args;
}

// In capture the flag, the blue and red cards mark the bases.
void PlantFlag(const MapThing& thing, ActorType card) {
    if (card != ActorType::BlueCard && card != ActorType::RedCard) return;
    const bool blue = card == ActorType::BlueCard;
    TakeSpecial(*new AActor(thing.X(), thing.Y(), SPAWNZ_FLOOR, blue ? ActorType::BlueFlag : ActorType::RedFlag),
                thing);
    (blue ? BlueFlagBase : RedFlagBase) = Vertex{thing.X(), thing.Y()};
}

bool IsExtraDeathmatchWeapon(const MapThing& thing, ActorType type) {
    // Relies on the order of ActorType: a type placed between these two counts as a weapon here.
    return type >= ActorType::BlastCannon && type <= ActorType::SuperShotgun &&
           thing.flags.Has(ThingFlag::Deathmatch) && !thing.flags.Has(ThingFlag::SinglePlayer);
}

bool IsRuledOut(const MapThing& thing, ActorType type) {
    const ActorFlags flags = ActorTypeInfoTable[type].flags;
    if (IsDeathmatch() && flags.Has(ActorFlag::NOTDMATCH)) return true;
    if (CurrentModeFlag() == ThingFlag::Cooperative && IsExtraDeathmatchWeapon(thing, type)) return true;
    // Wisp is named so that the rule holds for it whatever its flags say.
    if (DmFlags.Has(DmFlag::NoMonsters) && (type == ActorType::Wisp || flags.Has(ActorFlag::COUNTKILL))) return true;
    return std::any_of(std::begin(Bans), std::end(Bans),
                       [&](const Ban& ban) { return ban.sprite == InitialSprite(type) && DeathmatchRule(ban.rule); });
}

// Keeps things of one type from animating in step. An ambient sound's delay differs from node to node, so it must
// not decide whether the roll is drawn.
void StaggerAnimation(AActor& actor) {
    if (actor.tics <= 0 && actor.type != ActorType::AmbientSound) return;
    // With 8 tics, a roll of 19 gives 19 % 8 + 1 = 4, and the result lies between 1 and 8. The
    // lower bound keeps an ambient sound with a delay of 0 from dividing by zero; it gets 1.
    actor.tics = M_NextRandom(RandomStream::MapThing) % std::max(actor.tics, 1) + 1;
}

void SpawnThing(const MapThing& thing, ActorType type) {
    const bool dormant = thing.flags.Has(ThingFlag::Dormant);
    AActor& actor = P_SpawnAtSpot(thing, type);
    TakeSpecial(actor, thing);
    if (type == ActorType::AmbientSound) S_InitAmbientThing(actor, thing.args[0]);
    if (type == ActorType::ParticleFountain && !dormant) actor.effects = thing.args[0] << FountainColorShift;
    if (type == ActorType::SparkSpot) actor.angle = 0;
    StaggerAnimation(actor);

    if (type == ActorType::SecretTrigger) ++TotalSecrets;
    if (actor.Has(ActorFlag::COUNTKILL)) ++TotalKills;
    if (actor.Has(ActorFlag::COUNTITEM)) ++TotalItems;
    if (thing.flags.Has(ThingFlag::Ambush)) actor.flags.Set(ActorFlag::AMBUSH);
    // The identifier must be set before the actor is entered in the hash, which files it by that
    // number.
    actor.tid = thing.tid;
    P_AddToTidHash(actor);
    if (dormant) P_MakeThingDormant(actor);
}

}  // namespace

void P_SpawnFromMapThing(const MapThing& placed, int entryPosition) {
    // NoteMarker acts as well as answers, so the tests for an absent thing stand before it.
    // Markers end here and never meet the flags test below.
    if (!placed.Exists() || placed.type == NoEditorNumber || NoteMarker(placed, entryPosition)) return;
    // Both flags are required: a thing for medium skill but not for cooperative play is left out
    // of a cooperative game.
    if (!placed.flags.HasAll(CurrentModeFlag() | CurrentSkillFlag())) return;

    // ResolveType may rewrite the number and first argument, so it gets a copy and the caller's
    // record stays as placed.
    MapThing thing = placed;
    const ActorType type = ResolveType(thing);
    // Comes before IsRuledOut, so those rules cannot remove a base. The card itself is not used up
    // and goes on through the steps below.
    if (CtfMode) PlantFlag(thing, type);
    if (IsRuledOut(thing, type)) return;
    if (type == ActorType::WaterZone) {
        SectorUnder(thing).waterZone = 1;
    } else {
        SpawnThing(thing, type);
    }
}
