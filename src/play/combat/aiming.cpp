// Finds what a shot would hit.

#include "play/combat/attacks.h"
#include "play/combat/shot.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

constexpr FixedPoint SteepestAim = FixedOne * 100 / 160;  // what the top and bottom of the view show
// A 64th of a full turn, about 5.6 degrees.
constexpr BinaryAngle AutoaimSweep = 1 << 26;

// The slopes that are still open after the lines crossed so far.
struct AimWindow {
    FixedPoint top = SteepestAim;
    FixedPoint bottom = -SteepestAim;
};

// Returns whether the trace may go on past this line: a one-sided line, a shut gap or an emptied
// window ends it. Floors or ceilings level on both sides leave their edge of the window alone.
bool NarrowAtLine(AimWindow& window, const Shot& shot, const Line& line, FixedPoint fraction) {
    if (!line.flags.Has(LineFlag::TwoSided)) return false;
    const LineOpening opening = P_GapAcrossLine(line);
    if (opening.OpenBottom >= opening.OpenTop) return false;

    if (line.frontSector->floorHeight != line.backSector->floorHeight) {
        window.bottom = std::max(window.bottom, shot.SlopeTo(opening.OpenBottom, fraction));
    }
    if (line.frontSector->ceilingHeight != line.backSector->ceilingHeight) {
        window.top = std::min(window.top, shot.SlopeTo(opening.OpenTop, fraction));
    }
    return window.top > window.bottom;
}

AimTarget AimAtActor(const AimWindow& window, const Shot& shot, AActor& actor, FixedPoint fraction) {
    if (!shot.CanHurt(actor)) return {};
    const FixedPoint top = shot.SlopeTo(actor.Top(), fraction);
    const FixedPoint bottom = shot.SlopeTo(actor.z, fraction);
    if (top < window.bottom || bottom > window.top) return {};
    // Aims at the middle of the part in view: with the actor between slopes -0.1 and 0.3 and the
    // window's bottom at 0.1, the result is 0.2.
    return {&actor, (std::min(top, window.top) + std::max(bottom, window.bottom)) / 2};
}

}  // namespace

AimTarget P_AimHitscan(AActor& shooter, BinaryAngle angle, FixedPoint range) {
    const Shot shot{shooter, angle, range};
    AimWindow window;
    AimTarget found;
    shot.Trace([&](const Intercept& at) {
        if (at.line) return NarrowAtLine(window, shot, *at.line, at.fraction);
        found = AimAtActor(window, shot, *at.actor, at.fraction);
        // False ends the trace, so this relies on nearer intercepts coming first; a body that
        // cannot be aimed at lets the search go on behind it.
        return found.actor == nullptr;
    });
    return found;
}

Heading P_Autoaim(AActor& shooter) {
    const Heading view{shooter.angle, SlopeOfPitch(shooter.pitch)};
    const bool limited = shooter.player && !DmFlags.Has(DmFlag::NoFreeLook);
    if (limited && shooter.player->userInfo.aimDistance == 0) return view;

    for (const BinaryAngle angle : {view.angle, view.angle + AutoaimSweep, view.angle - AutoaimSweep}) {
        const AimTarget target = P_AimHitscan(shooter, angle, AutoaimRange);
        if (!target.actor) continue;
        // The first of the three angles that finds a target decides. If that one is too steep, the
        // view is returned and the other angles are not tried.
        const bool tooFarOff = limited && Abs(target.slope - view.slope) > shooter.player->userInfo.aimDistance;
        return tooFarOff ? view : Heading{angle, target.slope};
    }
    return view;
}
