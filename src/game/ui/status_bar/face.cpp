/*
 * Picks the face for each tic from the player's health, damage, weapons and firing. Every event
 * offers its face to Show, which refuses a mood lower than the present one, so the order of the
 * Mood values is the order of priority. When a face's time runs out, the mood falls back to idle.
 * RunTic belongs once in each tic: it counts that time and stores the health against which the
 * next loss is measured.
 */
#include "game/ui/status_bar/face.h"

#include <algorithm>

#include "core/math/random.h"
#include "core/math/tics.h"
#include "core/math/trig.h"
#include "play/combat/pickups.h"

namespace {

constexpr int MuchPain = 20;  // health lost in one tic

constexpr int GlanceTics = TicRate / 2;
constexpr int PainTics = Seconds(1);
constexpr int GrinTics = Seconds(2);
constexpr int RampageDelay = Seconds(2);

int FirstFaceFor(const PlayerRecord& player) {
    const int lost = FullHealth - std::clamp(player.health, 0, FullHealth);
    // Dividing by one more than full health keeps the result below PainLevelCount. With a full
    // health of 100 and 5 levels, 80 gives 100 / 101 = 0, 79 gives 105 / 101 = 1, and 0 gives 500
    // / 101 = 4.
    return FacesPerPainLevel * (lost * PainLevelCount / (FullHealth + 1));
}

int FaceFor(const PlayerRecord& player, Expression expression) {
    return FirstFaceFor(player) + static_cast<int>(expression);
}

// The difference does not wrap, so an attacker just across angle 0 gets a turned face.
Expression LookToward(const AActor& body, const AActor& attacker) {
    const BinaryAngle bearing = R_AngleBetweenPoints(body.x, body.y, attacker.x, attacker.y);
    const bool larger = bearing > body.angle;
    const BinaryAngle difference = larger ? bearing - body.angle : body.angle - bearing;
    if (difference < Angle45) return Expression::Rampage;
    // Angles grow to the left. Facing 10 degrees, an attacker at 100 is 90 further on, so to the
    // left; one at 350 differs by 340, more than half a turn, so it is to the right.
    return larger == (difference > Angle180) ? Expression::TurnedRight : Expression::TurnedLeft;
}

}  // namespace

void StatusFace::Show(Mood newMood, int face, int tics) {
    // An equal mood passes, so a new hit restarts the time.
    if (newMood < FacePriority) return;
    FacePriority = newMood;
    FaceIndex = face;
    FaceCount = tics;
}

void StatusFace::NoticeNewWeapon(const PlayerRecord& player) {
    // Returning here leaves knownWeapons alone, so a weapon gained under a higher mood can still
    // bring the grin while bonusCount lasts.
    if (FacePriority > Mood::Armed || player.bonusCount == 0 || player.weaponOwned == knownWeapons) return;
    knownWeapons = player.weaponOwned;
    Show(Mood::Armed, FaceFor(player, Expression::EvilGrin), GrinTics);
}

void StatusFace::NoticeDamage(const PlayerRecord& player) {
    if (player.damageCount == 0) return;
    const AActor* body = player.body;
    const AActor* attacker = player.attacker;
    const bool attacked = body != nullptr && attacker != nullptr && attacker != body;
    const bool badly = FaceOldHealth - player.health > MuchPain;
    if (attacked) {
        Show(Mood::Attacked, FaceFor(player, badly ? Expression::Ouch : LookToward(*body, *attacker)), PainTics);
    } else if (FacePriority <= Mood::Hurt) {
        Show(badly ? Mood::Attacked : Mood::Hurt, FaceFor(player, badly ? Expression::Ouch : Expression::Rampage),
             PainTics);
    }
}

void StatusFace::NoticeFiring(const PlayerRecord& player) {
    if (FacePriority > Mood::Firing) return;
    if (!player.attackDown) {
        ticsToRampage = NotFiring;
    } else if (ticsToRampage == NotFiring) {
        ticsToRampage = RampageDelay;
    } else if (--ticsToRampage == 0) {
        Show(Mood::Firing, FaceFor(player, Expression::Rampage), 1);
        // Set back to 1, so each further tic of firing reaches 0 again and renews the face.
        ticsToRampage = 1;
    }
}

void StatusFace::RunTic(const PlayerRecord& player) {
    if (player.health <= 0) Show(Mood::Dead, DeadFace, 1);
    NoticeNewWeapon(player);
    NoticeDamage(player);
    NoticeFiring(player);
    if (player.cheats.Has(Cheat::God) || player.powers[Power::Invulnerability] != 0) {
        Show(Mood::Invulnerable, GodFace, 1);
    }
    if (FaceCount == 0) {
        // Lowered first, or Show would refuse the idle face.
        FacePriority = Mood::Idle;
        Show(Mood::Idle, FirstFaceFor(player) + M_PresentationRandom() % IdleFaceCount, GlanceTics);
    }
    // Counted after the check, so a face given 1 tic lasts through this one and can be replaced in
    // the next.
    --FaceCount;
    FaceOldHealth = player.health;
}
