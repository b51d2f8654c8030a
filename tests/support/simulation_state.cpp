/*
 * Writes the state of play as text, one field to a line, and finds the first line where two such
 * texts part. DescribeSimulation fills one Description: Begin sets the record's prefix, DESCRIBE
 * hands over field names with their values, and the TextOf overloads choose the form of each
 * value. Pointers become identifiers, indexes or list positions, so that texts from different
 * processes can be compared. Actors are written field by field, other thinkers as the bytes they
 * archive, in hexadecimal. The order of the records is part of the result, because FirstDifference
 * compares line with line.
 */
#include "support/simulation_state.h"

#include <unordered_map>
#include <utility>

#include "core/archive/object_archive.h"
#include "core/files/base_file.h"
#include "core/math/random.h"
#include "core/text/strings.h"
#include "play/bots/bots.h"
#include "play/bots/capture_the_flag.h"
#include "play/specials/sector_effect.h"
#include "render/palette/tinted_colormaps.h"
#include "world/bot_record.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/polyobject.h"

namespace {

// Collects what an archive writes, in hexadecimal.
class HexFile final : public FBaseFile {
public:
    // Empties the text as well, so each call gives only the bytes put since the last one, and
    // Length and Position go back to 0.
    std::string Take() { return std::exchange(text, {}); }

    void PutBytes(std::span<const std::uint8_t> bytes) override {
        // High digit first: byte 47 is 0x2f, so 47 >> 4 gives '2' and 47 & 15 gives 'f'.
        for (const std::uint8_t byte : bytes) text += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    }

    // There is no file behind the text, so opening fails, and reading and seeking do nothing.
    bool OpenPath(const std::string&, FileDirection) override { return false; }
    bool Finish() override { return true; }
    FileDirection Direction() const override { return FileDirection::Writing; }
    bool IsReady() const override { return true; }
    void GetBytes(std::span<std::uint8_t>) override {}
    // Two digits stand for one byte.
    std::size_t Length() const override { return text.size() / 2; }
    std::size_t Position() const override { return Length(); }
    void SetPosition(std::int64_t, SeekOrigin) override {}

private:
    std::string text;
};

// Gathers lines such as "bot[2].armor = 50". No TextOf overload writes an address, since the same
// state lies at other addresses in another run.
class Description {
public:
    Description() {
        // Numbers the thinkers from 0 in list order, as DescribeThinkers does, so "thinker 3" as a
        // value means the record "thinker[3]". No thinker may be added or removed while the
        // description is being made.
        for (const DThinker& thinker : Thinkers<DThinker>()) places.emplace(&thinker, static_cast<int>(places.size()));
    }

    // The fields that follow belong to this record.
    void Begin(std::string_view kind, int index) { owner = std::string(kind) + "[" + std::to_string(index) + "]."; }

    // `names` holds one name for each value, separated by commas.
    template <class... Values>
    void Add(std::string_view names, const Values&... values) {
        (AddField(TakeUntil(names, ','), TextOf(values)), ...);
    }

    std::string text;

private:
    void AddField(std::string_view name, const std::string& value) {
        // DESCRIBE passes its names as one string that is split at the commas, so all but the
        // first begin with a space. An argument with a comma of its own would put the names after
        // it out of step with the values.
        name.remove_prefix(name.find_first_not_of(' '));
        // Only the first dot counts: "p.userInfo.team" becomes "userInfo.team". A name without a
        // dot, such as "LevelTime", stays whole, since npos + 1 is 0.
        name.remove_prefix(name.find('.') + 1);  // the variable that the field was read through, if any
        text.append(owner).append(name).append(" = ").append(value).append("\n");
    }

    // The cast makes a byte print as a number rather than a character, and gives an enum its
    // value; a bool becomes 0 or 1.
    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number> std::string TextOf(Number number) {
        return std::to_string(static_cast<std::int64_t>(number));
    }

    template <class Enum>
    std::string TextOf(Flags<Enum> flags) {
        return Format("%#x", static_cast<unsigned>(flags.bits));
    }

    // Each element goes through the overload for its own type: {3, 0, 7} becomes "3 0 7".
    template <class T, std::size_t Count>
    std::string TextOf(const std::array<T, Count>& elements) {
        std::string joined;
        for (const T& element : elements) joined += (joined.empty() ? "" : " ") + TextOf(element);
        return joined;
    }

    // Nine significant digits are enough to tell any two different floats apart, so a drift in the
    // last bit still shows.
    std::string TextOf(float number) { return Format("%.9g", number); }
    std::string TextOf(const std::string& value) { return value; }
    std::string TextOf(const ActorState* state) { return state ? TextOf(IdOf(*state)) : "none"; }
    std::string TextOf(const PlayerRecord* player) { return player ? TextOf(IndexOf(*player)) : "none"; }
    std::string TextOf(const Sector* sector) { return sector ? TextOf(IndexOf(*sector)) : "none"; }
    std::string TextOf(const ActorRef& actor) { return TextOf(actor.Get()); }
    std::string TextOf(const Vertex& point) { return TextOf(std::array{point.x, point.y}); }
    // The set's own values stand for it, so the pointer must not be null here.
    std::string TextOf(const TintedColormapSet* set) { return Format("%06x %06x", set->Tint, set->Fade); }
    std::string TextOf(const WeaponSprite& s) { return TextOf(s.state) + "/" + TextOf(std::array{s.tics, s.x, s.y}); }

    // The pointer serves only as a key and is not followed, so its thinker may be gone. The test
    // with contains comes first because places[thinker] would add a missing key with the value 0
    // and so name the wrong thinker.
    std::string TextOf(const DThinker* thinker) {
        if (!thinker) return "none";
        return places.contains(thinker) ? "thinker " + TextOf(places[thinker]) : "a removed thinker";
    }

    // Braces forbid narrowing, so the element type must hold the full range of each of these
    // fields.
    std::string TextOf(const FlatPlacement& flat) {
        return TextOf(std::array<std::int64_t, 7>{flat.xOffset, flat.yOffset, flat.xScale, flat.yScale, flat.angle,
                                                  flat.baseAngle, flat.baseYOffset});
    }

    std::string TextOf(const MapThing& spot) {
        return TextOf(std::array<int, 8>{spot.tid, spot.x, spot.y, spot.z, spot.angle, spot.type, spot.flags.bits,
                                         spot.special}) +
               " " + TextOf(spot.args);
    }

    // Written before each name. It is empty until the first Begin, which leaves the level's
    // counters without a prefix.
    std::string owner;
    std::unordered_map<const DThinker*, int> places;
};

// Adds each field under its own name.
#define DESCRIBE(...) out.Add(#__VA_ARGS__, __VA_ARGS__)

// DESCRIBE needs the description to be called `out`. The record may have any name, as the part
// before the first dot is cut off.
void Describe(Description& out, const PlayerRecord& p) {
    DESCRIBE(p.body, p.playerState, p.userInfo.team, p.userInfo.aimDistance, p.viewHeight, p.viewHeightDelta, p.bob,
             p.bobVelX, p.bobVelY, p.health, p.armorPoints, p.armorType, p.powers, p.keys, p.backpack, p.frags,
             p.fragCount, p.readyWeapon, p.pendingWeapon, p.weaponOwned, p.ammo, p.maxAmmo, p.attackDown, p.useDown,
             p.refire, p.killCount, p.itemCount, p.secretCount, p.damageCount, p.bonusCount, p.attacker, p.extraLight,
             p.fixedColormap, p.quakeIntensity, p.weaponSprites, p.jumpTics, p.respawnTime, p.lastVelocity.x,
             p.lastVelocity.y, p.lastVelocity.z, p.airSupply, p.carriesFlag);
    // Without this bit, a player who has the chase camera on is described like one who has not.
    out.Add("cheats", p.cheats.Without(Cheat::ChaseCamera));
}

void Describe(Description& out, const FBotRecord& b) {
    DESCRIBE(b.actor, b.forwardMove, b.sideMove, b.armor, b.frags, b.powers, b.team, b.colorIndex, b.dodging,
             b.strafeTics, b.lostTics, b.hasGoal, b.goal, b.guarding, b.currentNode, b.onRoute, b.nextNode,
             b.destinationNode, b.carriesFlag, b.cells, b.rockets, b.bullets, b.shells, b.weapon, b.hasChainsaw,
             b.hasShotgun, b.hasSuperShotgun, b.hasChaingun, b.hasLauncher, b.hasPlasma, b.hasBFG, b.sawTics,
             b.pistolTics, b.plasmaTics, b.rocketTics, b.superShotgunPhase, b.shotgunTics, b.chaingunTics, b.bfgCharge,
             b.bfgCharging, b.superShotgunFiring);
}

void Describe(Description& out, const Sector& s) {
    DESCRIBE(s.floorHeight, s.ceilingHeight, s.floorFlat, s.ceilingFlat, s.lightLevel, s.special, s.tag, s.waterZone,
             s.alwaysUseHeightSource, s.heightSource, s.floorLightSource, s.ceilingLightSource, s.soundTraversal,
             s.soundTarget, s.sequenceKind, s.friction, s.moveFactor, s.gravity, s.damage, s.damageKind, s.floorEffect,
             s.ceilingEffect, s.lightingEffect, s.stairLock, s.previousStep, s.nextStep, s.sky, s.floorPlacement,
             s.ceilingPlacement, s.lowerColormap, s.middleColormap, s.upperColormap, s.floorColormaps,
             s.ceilingColormaps);
}

void Describe(Description& out, const Line& line) {
    out.Add("flags", line.flags.Without(LineFlag::Seen));
    DESCRIBE(line.special, line.args, line.id, line.translucency);
}

void Describe(Description& out, const Side& s) {
    DESCRIBE(s.xOffset, s.rowOffset, s.upperTexture, s.lowerTexture, s.middleTexture);
}

void Describe(Description& out, const Polyobject& polyobject) {
    DESCRIBE(polyobject.Tag, polyobject.StartSpot, polyobject.Angle);
    // Only whether there is an action, as the pointer itself would differ between runs.
    out.Add("busy", polyobject.Action != nullptr);
    // The name repeats for each seg, which does no harm: lines are matched by their order, not by
    // name.
    for (const Seg* seg : polyobject.Segs) out.Add("vertex", *seg->v1);
}

void Describe(Description& out, const AActor& a) {
    DESCRIBE(a.type, a.state, a.x, a.y, a.z, a.velX, a.velY, a.velZ, a.angle, a.moveAngle, a.pitch, a.roll, a.floorZ,
             a.ceilingZ, a.radius, a.height, a.flags, a.health, a.damage, a.miscA, a.miscB, a.sprite, a.frame,
             a.effects, a.fadeDir, a.translation, a.countdown, a.waterLevel, a.movedir, a.moveCount, a.target,
             a.prevEnemy, a.seekTarget, a.goal, a.reactionTime, a.targetLock, a.lookIndex, a.player, a.botIndex,
             a.botActive, a.tid, a.special, a.args, a.spawnSpot);
    // This flag, an ambient sound's tics and a wisp's alpha may differ between two nodes whose
    // play is the same, so comparing them would report false differences.
    out.Add("flags2", a.flags2.Without(ActorFlag2::DONTDRAW));
    if (a.type != ActorType::AmbientSound) DESCRIBE(a.tics);
    if (a.type != ActorType::Wisp) DESCRIBE(a.alpha);
}

template <class Records>
void DescribeEach(Description& out, const char* kind, const Records& records) {
    for (int index = 0; const auto& record : records) {
        out.Begin(kind, index++);
        Describe(out, record);
    }
}

// Thinkers other than actors describe themselves, by what they archive.
void DescribeThinkers(Description& out) {
    // Declared before the archive that writes to it, and so destroyed after it.
    HexFile file;
    FObjectArchive archive(file);
    // Once an actor is in the archive, a reference to it is only a number and none of its fields.
    for (AActor& actor : FActorScan()) archive.PutObject(&actor);
    // Throws away the actors' bytes, so that the first thinker's text holds only its own.
    file.Take();

    for (int index = 0; DThinker & thinker : Thinkers<DThinker>()) {
        out.Begin("thinker", index++);
        out.Add("class", std::string(thinker.ClassRecord().Name));
        if (const AActor* actor = ObjectAs<AActor>(&thinker)) {
            Describe(out, *actor);
        } else {
            // Must be the same archive that took the actors, or a reference to one would bring in
            // its fields again.
            thinker.Persist(archive);
            out.Add("archived", file.Take());
        }
    }
}

}  // namespace

std::string DescribeSimulation() {
    Description out;
    DESCRIBE(LevelTime, TotalKills, TotalItems, TotalSecrets, KilledMonsters, FoundItems, FoundSecrets, MapVariables,
             WorldVariables, PlayerInGame, BotCount, BotRespawnTics, RedFlagAwayTics, BlueFlagAwayTics);
    for (int stream = 0; stream < RandomStreamCount; ++stream) {
        out.Begin("stream", stream);
        out.Add("seed", RandomSeeds[stream]);
    }
    for (const PlayerRecord& player : Players) {
        out.Begin("player", IndexOf(player));
        // An absent player leaves no lines; PlayerInGame, written above, already shows which slots
        // are in use.
        if (PlayerInGame[IndexOf(player)]) Describe(out, player);
    }
    // Stops at BotCount, so leftovers in later slots cannot make two runs differ.
    DescribeEach(out, "bot", std::span(Bots).first(BotCount));
    DescribeEach(out, "sector", Sectors);
    DescribeEach(out, "line", Lines);
    DescribeEach(out, "side", Sides);
    DescribeEach(out, "polyobject", Polyobjects);
    DescribeThinkers(out);
    // A plain return of a local's member would copy the whole text.
    return std::move(out.text);
}

// Walks both texts in step. With the lines "a = 1", "b = 2" against "a = 1", "b = 3", the first
// pair matches and the result is: expected "b = 2", found "b = 3".
std::string FirstDifference(std::string_view expected, std::string_view actual) {
    const auto quoted = [](std::string_view line) {
        // Each line of a description contains " = ", so an empty one means that this text ended
        // first.
        return line.empty() ? "nothing more" : '"' + std::string(line) + '"';
    };
    // Goes on until both texts are used up, so extra lines at the end of either are found too.
    while (!expected.empty() || !actual.empty()) {
        const std::string_view wanted = TakeUntil(expected, '\n');
        const std::string_view found = TakeUntil(actual, '\n');
        if (wanted != found) return "expected " + quoted(wanted) + ", found " + quoted(found);
    }
    return "";
}
