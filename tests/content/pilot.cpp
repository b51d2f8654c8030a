/*
 * Turns the state of the running level into commands for the console player, one beat at a time.
 * Decide chooses what a beat is for: an enemy that can be hit comes first, otherwise Travel
 * follows a cached walk to the current stop, hands over to Arrive when close, and resorts to
 * FindAnotherWay after a long wait without a walk. Both the search and the straight-line test rest
 * on FootingAt. MoveOn changes the current stop and drops the walk with it. PlayBeat then carries
 * out the chosen beat by running the game.
 */
#include "pilot.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <queue>
#include <unordered_map>

#include "core/math/tics.h"
#include "core/math/trig.h"
#include "core/text/strings.h"
#include "game/flow/ticker.h"
#include "game/net/tic_entries.h"
#include "play/combat/attacks.h"
#include "play/movement/cells.h"
#include "play/movement/line_geometry.h"
#include "play/movement/position.h"
#include "play/movement/sight.h"
#include "world/line_specials.h"
#include "world/player.h"

using content::Beat;
using content::Point;

namespace {

constexpr int GridStep = 16;
constexpr int NearEnough = 20;

constexpr double FullTurn = 2 * std::numbers::pi;

double UnitsOf(FixedPoint value) { return value / double{FixedOne}; }
Point PlaceOf(const AActor& actor) { return {actor.x >> FractionBits, actor.y >> FractionBits}; }
double FacingOf(const AActor& actor) { return actor.angle / 4294967296.0 * FullTurn; }
double Bearing(Point from, Point to) { return std::atan2(to.y - from.y, to.x - from.x); }
// The remainder lies within half a turn either way, so this is the shorter way round: from a
// facing of 170 degrees to a bearing of -170 it gives 20, not -340.
double TurnTo(const AActor& body, double bearing) { return std::remainder(bearing - FacingOf(body), FullTurn); }
bool IsEnemy(const AActor& actor) { return actor.Has(ActorFlag::COUNTKILL) || actor.type == ActorType::Heart; }

struct Footing {
    FixedPoint floor;
    bool clear;
    bool harmful;  // worth a detour
};

// Monsters do not count as obstacles: they move, or are shot.
Footing FootingAt(const AActor& walker, Point at) {
    const FixedPoint x = Units(at.x), y = Units(at.y), reach = walker.radius + Units(3);
    const Sector& sector = SectorAtPoint(x, y);
    FixedPoint floor = sector.floorHeight, ceiling = sector.ceilingHeight;
    const DBoundingBox box = DBoundingBox::Around(x, y, reach);
    bool harmful = (sector.special & SECTOR_HurtMask) || sector.heightSource;
    bool clear = P_ForLinesNear(box, [&](const Line& line) {
        if (!LineCrossesBox(line, box)) return true;
        harmful |= line.special == LineSpecial::ExitToMap;
        const LineOpening gap = P_GapAcrossLine(line);
        floor = std::max(floor, gap.OpenBottom);
        ceiling = std::min(ceiling, gap.OpenTop);
        return HasBothSides(line) && !line.flags.Has(LineFlag::Blocking);
    });
    for (const Cell cell : CellsOver(box.GrownBy(Units(32)))) {
        for (const AActor* thing = FirstThingIn(cell); thing; thing = thing->blockNext) {
            if (!thing->Has(ActorFlag::SOLID) || thing->player || thing->Has(ActorFlag::COUNTKILL)) continue;
            const bool touches = std::max(Abs(thing->x - x), Abs(thing->y - y)) < thing->radius + reach;
            clear &= !touches || thing->z >= floor + walker.height;
        }
    }
    return {floor, clear && ceiling - floor >= walker.height, harmful};
}

// Whether one can go straight there without climbing or dropping more than a step at a time.
bool IsLevelWalk(const AActor& body, Point to) {
    const Point from = PlaceOf(body);
    const int samples = static_cast<int>(Distance(from, to)) / 8 + 1;
    FixedPoint floor = body.floorZ;
    for (int i = 1; i <= samples; ++i) {
        // Multiplying before dividing keeps rounding errors from adding up along the line. A walk
        // of 56 units takes 8 samples, 7 units apart.
        const Point along = (to - from) * i;
        const Footing footing = FootingAt(body, from + Point{along.x / samples, along.y / samples});
        // Drops count as well as climbs, whereas FindWalk limits the climb alone and may plan a
        // way down a ledge.
        if (!footing.clear || footing.harmful || Abs(footing.floor - floor) > MaxStepHeight) return false;
        floor = footing.floor;
    }
    return true;
}

Route HandDoors() {
    constexpr int ArmsLength = 36;
    Route doors;
    for (const Line& line : Lines) {
        if (line.special != LineSpecial::RaiseDoor && line.special != LineSpecial::PolySlideDoor) continue;
        const Point middle{(line.v1->x + line.dx / 2) >> FractionBits, (line.v1->y + line.dy / 2) >> FractionBits};
        // Adding 90 degrees looks to the left of the line, and the stop is set back to its right.
        // A line running east gives a facing of 90, with the stop 36 units south of its middle.
        const int facing = static_cast<int>(std::lround(std::atan2(line.dy, line.dx) / FullTurn * 360)) + 90;
        doors.push_back({PointAt(middle, facing, -ArmsLength), facing});
    }
    return doors;
}

const AActor* NearestEnemy(AActor& body) {
    const AActor* nearest = nullptr;
    MapDistance range = Units(760);
    for (const AActor& actor : FActorScan()) {
        const MapDistance distance = P_QuickDistance(body, actor);
        if (!IsEnemy(actor) || actor.health <= 0 || distance >= range || !P_TestLineOfSight(body, actor)) continue;
        // Seeing an enemy is not enough: a shot towards it must strike this very actor, not
        // something in between.
        if (P_AimHitscan(body, R_AngleBetweenPoints(body.x, body.y, actor.x, actor.y), Units(1024)).actor != &actor)
            continue;
        nearest = &actor;
        range = distance;
    }
    return nearest;
}

Weapon WeaponAgainst(const PlayerRecord& player, const AActor& enemy, double distance) {
    const bool big = enemy.info->hitPoints > 250;
    // Order is preference: the first entry that suits, is owned and has more than one round wins.
    // Against an enemy of 300 hit points, a player without the plasma gun takes the rocket
    // launcher at 400 units but the super shotgun at 300.
    const std::pair<Weapon, bool> choices[] = {{Weapon::PlasmaGun, big},
                                               {Weapon::RocketLauncher, big && distance > 320},
                                               {Weapon::SuperShotgun, distance < 480},
                                               {Weapon::Chaingun, true},
                                               {Weapon::Shotgun, true},
                                               {Weapon::SuperShotgun, true},
                                               {Weapon::Pistol, true}};
    for (const auto& [weapon, suits] : choices) {
        if (suits && player.weaponOwned[weapon] && player.ammo[WeaponTypeInfoTable[weapon].ammoType] > 1) return weapon;
    }
    return Weapon::Fist;
}

int TurnRate(double angle, int fastest) {
    // Spreads the angle over the beat, since PlayBeat repeats the same yaw every tic.
    const double rate = angle / FullTurn * 65536 / content::TurnUnit / content::TicsPerBeat;
    return std::clamp(static_cast<int>(std::lround(rate)), -fastest, fastest);
}

// The keys that bring the body's velocity closest to this one.
Beat Steer(const AActor& body, double bearing, double speed) {
    constexpr double ThrustPerMove = 1.0 / 32, Friction = 0.1;
    const auto push = [&](double wanted, FixedPoint velocity) {
        // Makes up the speed difference within the beat and adds what friction takes away. Holding
        // a speed of 6 needs 6 * 0.1 * 32 = 19.2; a wanted speed of 0 pushes against the velocity
        // and so brakes.
        return ((wanted - UnitsOf(velocity)) / content::TicsPerBeat + wanted * Friction) / ThrustPerMove;
    };
    const double x = push(speed * std::cos(bearing), body.velX), y = push(speed * std::sin(bearing), body.velY);
    // One factor shrinks both components, so the limit of 50 shortens the push without bending its
    // direction.
    const double scale = 50 / std::max(50.0, std::hypot(x, y)), facing = FacingOf(body);
    return {.forward = static_cast<int>(scale * (x * std::cos(facing) + y * std::sin(facing))),
            .side = static_cast<int>(scale * (x * std::sin(facing) - y * std::cos(facing)))};
}

// The shortest walk over the level as it stands; empty when there is none.
std::vector<Point> FindWalk(const AActor& walker, Point goal) {
    struct Node {
        Footing footing;
        double cost = 1e9;
        Point from{};
    };
    const Point start = PlaceOf(walker);
    std::unordered_map<int, Node> nodes;
    const auto nodeAt = [&](Point at) -> Node& {
        // The key stays unique while y fits in 16 signed bits. Each place is measured once per
        // search, and references to nodes survive later insertions.
        const auto [entry, isNew] = nodes.try_emplace(at.x * 65536 + at.y);
        if (isNew) entry->second.footing = FootingAt(walker, at);
        return entry->second;
    };
    // Steps from the start are judged by the walker's own height. Cost 0 keeps the start from
    // being reached again, so the chain of predecessors ends there.
    nodeAt(start) = {{walker.z, true, false}, 0};
    // The queue yields its greatest entry, so estimates go in negated: cost so far plus the
    // straight distance to the goal.
    std::priority_queue<std::pair<double, Point>> open;
    for (open.push({0, start}); !open.empty();) {
        const Point at = open.top().second;
        open.pop();
        if (Distance(at, goal) < GridStep) {
            std::vector<Point> walk{goal};
            for (Point back = at; back != start; back = nodeAt(back).from) walk.push_back(back);
            return {walk.rbegin(), walk.rend()};
        }
        const Node here = nodeAt(at);
        for (const Point step : {Point{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
            const Point to = at + step * GridStep;
            Node& next = nodeAt(to);
            // A straight step onto harmful ground costs 128 instead of 16, so a detour is
            // preferred, yet the ground stays passable when nothing else leads on.
            const double cost = here.cost + Distance(at, to) * (next.footing.harmful ? 8 : 1);
            if (!next.footing.clear || next.footing.floor - here.footing.floor > MaxStepHeight || cost >= next.cost - 1)
                continue;
            next.cost = cost;
            next.from = at;
            open.push({-cost - Distance(to, goal), to});
        }
    }
    return {};
}

}  // namespace

Beat Pilot::Decide() {
    constexpr int TeleportDistance = 200;
    AActor& body = *LocalPlayer().body;
    // A jump this long between two decisions is taken for a teleport, which completes the current
    // stop. lastPlace is updated before the early returns, so time spent in the air does not add
    // up to a jump.
    if (lastPlace && Distance(*lastPlace, PlaceOf(body)) > TeleportDistance) MoveOn(1);
    lastPlace = PlaceOf(body);
    if (LocalPlayer().Camera() != &body || !body.OnGround()) return {};  // in water one sinks only by keeping still
    if (const AActor* enemy = NearestEnemy(body)) return Fight(body, *enemy);
    return HasArrived() ? Beat{} : Travel(body);
}

Beat Pilot::Fight(AActor& body, const AActor& enemy) {
    const Point place = PlaceOf(body);
    const double distance = Distance(place, PlaceOf(enemy));
    const double bearing = Bearing(place, PlaceOf(enemy));

    // Circle the enemy, closing in on a far one and giving way to a near one.
    const double course = bearing + dodge * (distance > 400 ? 0.9 : distance < 160 ? 2.4 : 1.57);
    const bool free = IsLevelWalk(body, PointAt(place, course / FullTurn * 360, 56));
    // This beat only brakes; the other side is tried in the next one.
    if (!free) dodge = -dodge;
    Beat beat = Steer(body, course, free ? 6 : 0);

    const Point drift{body.velX * content::TicsPerBeat >> FractionBits,
                      body.velY * content::TicsPerBeat >> FractionBits};
    // Aims from where the body will have drifted by the end of the beat, because the turn takes
    // that long.
    const double error = TurnTo(body, Bearing(place + drift, PlaceOf(enemy)));
    beat.turn = TurnRate(error, 14);
    const Weapon weapon = WeaponAgainst(LocalPlayer(), enemy, distance);
    if (weapon != LocalPlayer().readyWeapon) {
        beat.impulse = FirstWeaponImpulse + static_cast<int>(weapon);
    } else if (std::abs(error) < 0.15) {
        beat.buttons = BT_Attack;
    }
    return beat;
}

Beat Pilot::Travel(const AActor& body) {
    constexpr int Patience = Seconds(4) / content::TicsPerBeat;
    constexpr int BeatsToThinkAgain = 8;
    constexpr std::size_t LookAhead = 12;
    const Point place = PlaceOf(body);
    const double distance = Distance(place, route[stop].at);
    if (distance < NearEnough) return Arrive(body);

    const auto passed =
        std::find_if(walk.begin(), walk.end(), [&](Point at) { return Distance(at, place) < GridStep * 2; });
    // If no point of the walk is within 32 units, the whole walk is dropped, so a body that has
    // strayed gets a new one.
    walk.erase(walk.begin(), passed);
    // Searching every eighth beat picks up changes in the level. An empty walk triggers an
    // immediate search only once, because a failing search has to exhaust all ground in reach.
    if (++beatsOnWalk % BeatsToThinkAgain == 0 || (walk.empty() && beatsWithoutWay == 0))
        walk = FindWalk(body, route[stop].at);
    while (walk.size() > 1 && Distance(walk[1], place) < Distance(walk[0], place)) walk.erase(walk.begin());
    if (walk.empty()) {
        // A door has closed again, or a lift has left.
        if (++beatsWithoutWay > Patience) FindAnotherWay(body);
        return Steer(body, 0, 0);
    }
    beatsWithoutWay = 0;
    // Heads for the farthest of the next points that a straight level walk reaches. Index 1 is
    // accepted untested, so that ledges and harmful ground can still be crossed.
    std::size_t aim = std::min(LookAhead, walk.size() - 1);
    while (aim > 1 && !IsLevelWalk(body, walk[aim])) --aim;
    const double bearing = Bearing(place, walk[aim]);
    Beat beat = Steer(body, bearing, std::clamp(Distance(place, walk[aim]) / 8, 4.0, 12.0));
    beat.turn = TurnRate(TurnTo(body, bearing) / 2, 9);
    return beat;
}

Beat Pilot::Arrive(const AActor& body) {
    Beat beat = Steer(body, 0, 0);
    if (const std::optional<int> facing = route[stop].useFacing) {
        const double error = TurnTo(body, *facing * FullTurn / 360);
        beat.turn = TurnRate(error, 10);
        // Stays at this stop, without pressing anything, until the body faces the right way.
        if (std::abs(error) > 0.2) return beat;
        beat.buttons = BT_Use;
    }
    MoveOn(1);
    return beat;
}

// By turns, goes over an earlier part of the route again or tries one of the doors within reach.
void Pilot::FindAnotherWay(const AActor& body) {
    const auto inReach = [&](const Stop& other) { return !FindWalk(body, other.at).empty(); };
    // Restarts the waiting count, so a further attempt comes only after another full Patience.
    MoveOn(0);
    if (++setbacks % 2 != 0) {
        for (int earlier = stop - 1; earlier >= std::max(stop - 2, 0); --earlier) {
            if (inReach(route[earlier])) return MoveOn(earlier - stop);
        }
    }
    Route doors = HandDoors();
    std::erase_if(doors, std::not_fn(inReach));
    // Inserted before the current stop, the door is visited first and the original stop follows.
    // With three doors in reach, setbacks 2, 4 and 6 pick doors 1, 2 and 0.
    if (!doors.empty()) route.insert(route.begin() + stop, doors[setbacks / 2 % doors.size()]);
}

void Pilot::MoveOn(int stops) {
    stop += stops;
    walk.clear();
    beatsWithoutWay = 0;
}

std::string Pilot::Whereabouts() const {
    const Point place = lastPlace.value_or(Point{});
    return Format("at (%d, %d), bound for stop %d", place.x, place.y, stop);
}

void PlayBeat(const Beat& beat) {
    TicCommand command;
    command.forward = static_cast<std::int16_t>(beat.forward * 256);
    command.side = static_cast<std::int16_t>(beat.side * 256);
    command.yaw = static_cast<std::int16_t>(beat.turn * content::TurnUnit);
    command.buttons = static_cast<std::uint8_t>(beat.buttons);
    command.impulse = static_cast<std::uint8_t>(beat.impulse);
    for (int tic = 0; tic < content::TicsPerBeat; ++tic, ++gametic) {
        // The command must be in the ring before the tic runs, and gametic advances only
        // afterwards.
        TicRings[ConsolePlayer][RingSlot(CommandTic())] = {command, {}};
        G_RunTic();
    }
}
