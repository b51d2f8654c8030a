/*
 * Carries out a press of the use button by tracing a short line ahead of the actor. A first pass
 * works the special lines it meets; if nothing stops it, a second pass looks for plain obstacles
 * and changes nothing but the sound. A player who meets a dead end grunts.
 */
#include "play/player/use_lines.h"

#include "core/math/trig.h"
#include "play/combat/shot.h"
#include "play/movement/position.h"
#include "play/movement/trace.h"
#include "play/specials/line_activation.h"
#include "sound/sound.h"
#include "world/player.h"

namespace {

constexpr int UseReach = 64;  // units

void Grunt(const AActor& user) {
    if (user.player && user.IsLive()) S_PlayFromActor(user, EntityChannel::Voice, "*grunt1", 1, ATTEN_IDLE);
}

// Returns whether the use reaches on past the line.
bool UseLine(AActor& user, Line& line) {
    if (line.special == LineSpecial::None) {
        if (P_GapAcrossLine(line).OpenRange > 0) return true;
        Grunt(user);
        return false;
    }
    // Specials do not work from behind. The use ends there without a grunt.
    if (P_SideOfLine(user.x, user.y, line) == BackSide) return false;
    P_TryActivateLine(line, user, FrontSide, LineActivation::Use);
    // The special may have killed the user, so that is asked afterwards. A line meant for use ends
    // the reach, and a switch behind it stays untouched.
    return user.IsLive() && line.Activation() != LineActivation::Use;
}

bool IsNoObstacle(const AActor& user, const Line& line) {
    if (line.special != LineSpecial::None) return true;
    if (line.flags.Has(LineFlag::Blocking | LineFlag::BlocksEverything)) return false;
    const LineOpening opening = P_GapAcrossLine(line);
    // The gap must be open, its floor no more than a step above the feet and its ceiling no lower
    // than the head.
    return opening.OpenRange > 0 && opening.OpenBottom <= user.z + MaxStepHeight && opening.OpenTop >= user.Top();
}

}  // namespace

void P_UseLinesInFront(PlayerRecord& player) {
    if (player.body) P_UseLinesFromActor(*player.body);
}

void P_UseLinesFromActor(AActor& user) {
    // Shorter where the whole reach would pass the largest coordinate, beyond every map.
    const int units = WholeUnits(Shot::ReachWithinCoordinates(Shot::ChestOf(user), user.angle, Units(UseReach)));
    const Divline reach{user.x, user.y, units * Cosine(user.angle), units * Sine(user.angle)};
    const auto allLines = [&](auto visit) {
        return P_TraceBlockmap(reach.x, reach.y, reach.x + reach.dx, reach.y + reach.dy, TraceFlag::Lines,
                               [&](const Intercept& at) { return visit(user, *at.line); });
    };
    // The second pass runs only if the first got all the way through. It catches what UseLine lets
    // pass, such as a ledge too high to climb, which has an open gap and no special.
    if (allLines(UseLine) && !allLines(IsNoObstacle)) Grunt(user);
}
