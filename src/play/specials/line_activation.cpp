/*
 * Checks whether an event on a line may fire its special, runs it through P_RunSpecial, and then
 * flips the switch and spends the line if the special acted. Key locks and exits are judged here
 * as well, by separate functions that do not depend on the activation path. A refused lock gives a
 * message and a sound, while a refused exit can kill the actor.
 */
#include "play/specials/line_activation.h"

#include <algorithm>
#include <optional>

#include "core/console/print.h"
#include "core/text/string_table.h"
#include "core/text/strings.h"
#include "play/combat/damage.h"
#include "play/specials/line_handlers.h"
#include "play/specials/switches.h"
#include "play/upcalls.h"
#include "sound/sound.h"
#include "sound/sound_table.h"
#include "world/actor.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

bool IsMonster(const AActor& actor) {
    // Covers whatever is not a player, bot or missile, so a missile escapes the monster rules
    // below.
    return !actor.player && !actor.Has(ActorFlag::MISSILE) && actor.type != ActorType::Bot;
}

bool MonsterMayActivate(const Line& line, LineActivation activation) {
    using enum LineSpecial;
    // `activation` is the line's own kind, not the way in which the monster touched it.
    const bool byHand = activation == LineActivation::Use || activation == LineActivation::Push;
    // Comes before the flag test, so a secret line refuses a monster's hand even when it carries
    // MonstersMayActivate.
    if (byHand && line.flags.Has(LineFlag::Secret)) return false;
    if (line.flags.Has(LineFlag::MonstersMayActivate)) return true;
    // A use that goes through arrives here as a use, so what lies past ProjectileCross is a value without a meaning.
    if (activation > LineActivation::ProjectileCross) return false;

    const LineSpecial special = line.special;
    if (special == Teleport || special == SilentTeleport) return true;
    // By hand a monster gets only a RaiseDoor whose tag is 0; other doors and tagged ones stay
    // shut to it.
    if (byHand) return special == RaiseDoor && line.args[0] == 0;
    if (activation != LineActivation::Cross) return true;
    // Reached only for lines meant to be crossed, where this short list of specials is open to
    // monsters.
    return special == RaiseDoor || special == LiftDown || special == LiftDownWithLip || special == LineTeleport;
}

struct KeyColour {
    Lock cardLock;
    Lock skullLock;
    Key card;
    Key skull;
    StringId needCard;
    StringId needSkull;
    StringId needKeyForDoor;
    StringId needKeyForObject;
};

constexpr KeyColour KeyColours[] = {
    {LOCK_RedCard, LOCK_RedSkull, Key::RedCard, Key::RedSkull,  //
     StringId::PD_REDC, StringId::PD_REDS, StringId::PD_REDK, StringId::PD_REDO},
    {LOCK_BlueCard, LOCK_BlueSkull, Key::BlueCard, Key::BlueSkull,  //
     StringId::PD_BLUEC, StringId::PD_BLUES, StringId::PD_BLUEK, StringId::PD_BLUEO},
    {LOCK_YellowCard, LOCK_YellowSkull, Key::YellowCard, Key::YellowSkull,  //
     StringId::PD_YELLOWC, StringId::PD_YELLOWS, StringId::PD_YELLOWK, StringId::PD_YELLOWO},
};

// What to tell a player who lacks the keys. An unknown lock asks for none.
std::optional<StringId> RefusalFor(const PlayerRecord& player, int lock, bool remote) {
    const bool eitherShape = lock & LOCK_EitherShape;
    // The mask drops the either-shape bit and those above it, leaving the number that the lock
    // constants are compared with.
    const int wanted = lock & (LOCK_EitherShape - 1);
    const auto hasOne = [&](const KeyColour& colour) { return player.keys[colour.card] || player.keys[colour.skull]; };
    const auto hasBoth = [&](const KeyColour& colour) { return player.keys[colour.card] && player.keys[colour.skull]; };
    // An empty result means that the player may pass.
    const auto unless = [](bool passes, StringId refusal) { return passes ? std::nullopt : std::optional(refusal); };

    if (wanted == LOCK_AnyKey) return unless(std::ranges::any_of(KeyColours, hasOne), StringId::PD_ANY);
    if (wanted == LOCK_AllKeys) {
        // With either shape one key of each colour is enough, three in all; otherwise the card and
        // the skull of each are needed, six in all.
        return eitherShape ? unless(std::ranges::all_of(KeyColours, hasOne), StringId::PD_ALL3)
                           : unless(std::ranges::all_of(KeyColours, hasBoth), StringId::PD_ALL6);
    }
    for (const KeyColour& colour : KeyColours) {
        if (wanted != colour.cardLock && wanted != colour.skullLock) continue;
        // With the either-shape bit, a colour's card lock and skull lock mean the same, and only
        // the wording depends on `remote`.
        if (eitherShape) return unless(hasOne(colour), remote ? colour.needKeyForObject : colour.needKeyForDoor);
        return wanted == colour.cardLock ? unless(player.keys[colour.card], colour.needCard)
                                         : unless(player.keys[colour.skull], colour.needSkull);
    }
    return std::nullopt;
}

// Armour and easy skills may soften one blow, and some sectors let nobody die.
void KillForExiting(AActor& actor) {
    while (actor.health > 0) {
        const int before = actor.health;
        P_InflictDamage(actor, &actor, &actor, TelefragDamage, MeansOfDeath::Exit);
        // A blow that leaves health unchanged ends the loop, which would otherwise never finish on
        // an actor that cannot be hurt.
        if (actor.health == before) return;
    }
}

}  // namespace

bool P_TryActivateLine(Line& line, AActor& actor, int side, LineActivation kind) {
    using enum LineActivation;
    // Both kinds of use line answer to a plain Use, so callers pass Use for either.
    const LineActivation activation = line.Activation() == UseThrough ? Use : line.Activation();
    // A monster's crossing also sets off ordinary Cross lines, but a MonsterCross line ignores a
    // plain Cross.
    if (kind != activation && !(kind == MonsterCross && activation == Cross)) return false;
    if (IsMonster(actor) && !MonsterMayActivate(line, activation)) return false;

    SpecialCall call{&line, &actor, {}};
    // The handler works on a copy, so a special that edits its line's arguments, as
    // AlternatingStairs does, affects only the next activation.
    std::ranges::copy(line.args, call.args.begin());
    if (P_RunSpecial(line.special, call, side)) {
        const bool repeatable = line.flags.Has(LineFlag::Repeatable);
        if (activation == Use || activation == Impact) P_FlipSwitch(line, repeatable);
        if (!repeatable) line.special = LineSpecial::None;
    }
    return true;
}

bool P_TestKeyLock(const PlayerRecord* player, int lock, bool remote) {
    if ((lock & (LOCK_EitherShape - 1)) == LOCK_None) return true;
    // Without a player only an unlocked door passes, so scripts and monsters fail any real lock.
    if (!player) return false;
    const std::optional<StringId> refusal = RefusalFor(*player, lock, remote);
    if (!refusal) return true;

    // Only the feedback depends on whose view this machine shows; the refusal itself is the same
    // everywhere.
    if (const AActor* body = player->body; body && body == LocalPlayer().Camera()) {
        S_PlayFromActor(*body, EntityChannel::Voice,
                        S_LookupSound("misc/keytry") != NoSound ? "misc/keytry" : "*grunt1");
        C_CenterMessage(D_String(*refusal));
    }
    return false;
}

bool P_CanExitLevel(AActor* actor) {
    if (!actor) return false;
    if (DeathmatchRule(DmFlag::NoExit)) {
        // The exit is refused even if the actor survives this.
        KillForExiting(*actor);
        return false;
    }
    if (IsDeathmatch() && actor->player)
        C_Print("%s exited the level.\n", Printable(actor->player->userInfo.name).c_str());
    return true;
}
