/*
 * Collects shapes, line rules, things and polyobjects in the order of the calls and leaves the
 * geometry to CompileMap. RoomStyle's methods return changed copies, while those of LineSettings
 * and PlacedThing change the object itself and return it for chaining. Doors, stairs and
 * polyobjects are put together from the simpler calls. Records works on a copy of the builder, to
 * which it adds the closets of the polyobjects before compiling.
 */
#include "content/kit/map_builder.h"

#include <algorithm>
#include <stdexcept>

#include "content/kit/map_compiler.h"

namespace content {
namespace {

constexpr int DeathmatchStartNumber = 11;
constexpr int FifthPlayerStartNumber = 4001;
constexpr int PolyobjectAnchorNumber = 9300;
constexpr int PolyobjectSpotNumber = 9301;
constexpr int CrushingPolyobjectSpotNumber = 9302;

constexpr int ClassicManualDoor = 1;
constexpr int DoorSpeed = 16;
constexpr int DoorDelay = 150;

constexpr int ClosetGap = 128;
constexpr int ClosetMargin = 16;

SpecialArgs ToArgs(ArgList list) {
    // Starts out as zeros, so arguments that are not given are 0.
    SpecialArgs args{};
    if (list.size() > args.size()) throw std::runtime_error("A special takes at most five arguments");
    std::copy(list.begin(), list.end(), args.begin());
    return args;
}

// One common direction keeps the inside of every shape to the right of its edges. Reversing also
// changes which corner comes first, so callers that care about a certain edge must keep their own
// outline.
Outline Clockwise(Outline outline) {
    if (outline.size() < 3) throw std::runtime_error("An outline needs at least three corners");
    if (!IsClockwise(outline)) std::reverse(outline.begin(), outline.end());
    return outline;
}

template <typename Value>
RoomStyle With(RoomStyle style, Value RoomStyle::*field, Value value) {
    style.*field = std::move(value);
    return style;
}

}  // namespace

RoomStyle RoomStyle::Heights(int newFloor, int newCeiling) const { return Floor(newFloor).Ceiling(newCeiling); }

// An empty name keeps what the style already has, so this cannot clear a riser. Ceiling treats the
// flat and the lintel the same way.
RoomStyle RoomStyle::Floor(int height, std::string flat, std::string newRiser) const {
    RoomStyle style = With(*this, &RoomStyle::floor, height);
    if (!flat.empty()) style.floorFlat = std::move(flat);
    if (!newRiser.empty()) style.riser = std::move(newRiser);
    return style;
}

RoomStyle RoomStyle::Ceiling(int height, std::string flat, std::string newLintel) const {
    RoomStyle style = With(*this, &RoomStyle::ceiling, height);
    if (!flat.empty()) style.ceilingFlat = std::move(flat);
    if (!newLintel.empty()) style.lintel = std::move(newLintel);
    return style;
}

RoomStyle RoomStyle::Walls(std::string texture) const { return With(*this, &RoomStyle::wall, std::move(texture)); }
RoomStyle RoomStyle::Light(int level) const { return With(*this, &RoomStyle::light, level); }
RoomStyle RoomStyle::Special(Number kind) const { return With(*this, &RoomStyle::special, kind); }
RoomStyle RoomStyle::Tag(int newTag) const { return With(*this, &RoomStyle::tag, newTag); }
RoomStyle RoomStyle::Whole() const { return With(*this, &RoomStyle::whole, true); }

LineSettings& LineSettings::On(LineActivation activation, Number number, ArgList arguments) {
    action = {MapFormat::Extended, number, ToArgs(arguments)};
    // The activation is a number within the flags, not a bit to add, so the old one is cleared
    // first. Other flags stay.
    flags = (flags & ~line_flag::ActivationMask) | Number(activation) << line_flag::ActivationShift;
    return *this;
}

LineSettings& LineSettings::Classic(int number, int tag) {
    // A line has one action, so this replaces one set by On, and the other way round. The tag
    // travels as the first argument.
    action = {MapFormat::Classic, number, {tag}};
    return *this;
}

LineSettings& LineSettings::Flags(Number bits) {
    flags |= bits;
    return *this;
}

LineSettings& LineSettings::Texture(std::string name) {
    texture = std::move(name);
    return *this;
}

LineSettings& LineSettings::Grate(const std::string& name) {
    front.middle = back.middle = name;
    return *this;
}

LineSettings& LineSettings::Offset(int x, int y) {
    front.offset = Point{x, y};
    return *this;
}

// Replaces all settings of this side, including a middle texture from Grate or an offset set
// earlier. Call those afterwards to keep them.
LineSettings& LineSettings::Front(SideSettings settings) {
    front = std::move(settings);
    return *this;
}

LineSettings& LineSettings::Back(SideSettings settings) {
    back = std::move(settings);
    return *this;
}

PlacedThing& PlacedThing::Id(int thingId) {
    id = thingId;
    return *this;
}

PlacedThing& PlacedThing::Height(int aboveFloor) {
    height = aboveFloor;
    return *this;
}

// Sets both the number and the arguments. Args comes through here with 0, so calling it after
// Special would clear the special.
PlacedThing& PlacedThing::Special(Number number, ArgList arguments) {
    special = number;
    args = ToArgs(arguments);
    return *this;
}

PlacedThing& PlacedThing::Skills(int bits) {
    // Replaces the whole set of skills instead of adding to it, so a thing can be taken off some
    // of them. Modes does the same.
    flags = (flags & ~thing_flag::AllSkills) | bits;
    return *this;
}

PlacedThing& PlacedThing::Modes(int bits) {
    flags = (flags & ~thing_flag::AllModes) | bits;
    return *this;
}

PlacedThing& PlacedThing::Ambush() {
    flags |= thing_flag::Ambush;
    return *this;
}

PlacedThing& PlacedThing::Dormant() {
    flags |= thing_flag::Dormant;
    return *this;
}

int MapBuilder::Room(Outline outline, RoomStyle style) {
    // The number is the index that the style is about to get in `rooms`.
    const int room = static_cast<int>(rooms.size());
    rooms.push_back(std::move(style));
    Extend(room, std::move(outline));
    return room;
}

void MapBuilder::Extend(int room, Outline outline) { shapes.push_back({Clockwise(std::move(outline)), room, {}}); }

void MapBuilder::Pillar(Outline outline, std::string wall) {
    shapes.push_back({Clockwise(std::move(outline)), Rock, std::move(wall)});
}

int MapBuilder::Door(Outline outline, RoomStyle style) {
    // Floor and ceiling meet, which is what makes the door start out closed.
    style.ceiling = style.floor;
    if (style.lintel.empty()) style.lintel = "DOOR";
    const int door = Room(std::move(outline), style.Whole());
    WallsOf(door).Flags(line_flag::LowerUnpegged);  // so that the track stays put while the door moves
    LineSettings& faces = Around(door);
    // A tagged door gets no special here, but the rules for its track and faces are already in
    // place.
    if (style.tag != 0) return door;
    if (format == MapFormat::Classic) {
        faces.Classic(ClassicManualDoor);
    } else {
        faces.Use(LineSpecial::RaiseDoor, {0, DoorSpeed, DoorDelay}).Repeat().Monsters();
    }
    return door;
}

// Works on the bounding rectangle of `box`. Only the floor rises from step to step; the ceiling
// stays, so the headroom shrinks.
std::vector<int> MapBuilder::Stairs(const Outline& box, Heading heading, int steps, int rise, RoomStyle style) {
    Bounds all;
    all.Add(box);
    int Point::*const axis = heading == Heading::East || heading == Heading::West ? &Point::x : &Point::y;
    const bool forwards = heading == Heading::East || heading == Heading::North;
    const int length = all.high.*axis - all.low.*axis;
    std::vector<int> treads;
    for (int step = 0; step < steps; ++step) {
        // Rooms are made from the lowest step on, so for west and south the places are counted
        // down from the high end.
        const int place = forwards ? step : steps - 1 - step;
        Bounds tread = all;
        // Multiplying before dividing spreads the remainder and makes neighbours share a border: a
        // length of 100 in three steps is cut at 33 and 66.
        tread.low.*axis = all.low.*axis + length * place / steps;
        tread.high.*axis = all.low.*axis + length * (place + 1) / steps;
        treads.push_back(Room(tread.Corners(), style));
        style.floor += rise;
    }
    return treads;
}

void MapBuilder::Overlay(Outline outline, std::function<void(RoomStyle&)> change) {
    // Stored with Rock as its room, so what tells an overlay from a pillar is that it has a
    // `change`.
    shapes.push_back({Clockwise(std::move(outline)), Rock, {}, std::move(change)});
}

int MapBuilder::RoomAt(Point at) const {
    // The newest shape is on top, so the search runs backwards. Pillars and overlays are passed
    // by: a point on either gives the room beneath.
    const auto found = std::find_if(shapes.rbegin(), shapes.rend(), [&](const Shape& shape) {
        return shape.room != Rock && Contains(shape.outline, at.x, at.y);
    });
    return found == shapes.rend() ? Rock : found->room;
}

RoomStyle MapBuilder::StyleAt(Point at) const {
    const int room = RoomAt(at);
    if (room != Rock) return rooms[room];
    throw std::runtime_error("There is no room at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
}

// The reference points into the deque and stays good while further rules are appended.
LineSettings& MapBuilder::AddRule(Rule rule) { return rules.emplace_back(std::move(rule)).settings; }

LineSettings& MapBuilder::Line(Point from, Point to) {
    if (from == to) throw std::runtime_error("A line needs two different ends");
    return AddRule({.stretch = std::array{from, to}});
}

LineSettings& MapBuilder::Between(int frontRoom, int backRoom) {
    return AddRule({.frontRoom = frontRoom, .backRoom = backRoom});
}

LineSettings& MapBuilder::Around(int room) { return Between(AnyRoom, room); }
LineSettings& MapBuilder::WallsOf(int room) { return Between(room, Rock); }

PlacedThing& MapBuilder::Thing(int editorNumber, Point at, int angle) {
    return things.emplace_back(PlacedThing{{.editorNumber = editorNumber, .at = at, .angle = angle}});
}

PlacedThing& MapBuilder::PlayerStart(int player, Point at, int angle) {
    // Players 1 to 4 are their own editor numbers; 5 to 8 become 4001 to 4004.
    return Thing(player < 5 ? player : FifthPlayerStartNumber + player - 5, at, angle);
}

PlacedThing& MapBuilder::DeathmatchStart(Point at, int angle) { return Thing(DeathmatchStartNumber, at, angle); }

// Only notes the plan. The closet waits for Records, when the extent of the level is known and the
// caller has finished with the faces.
LineSettings& MapBuilder::Polyobject(int number, Outline outline, Point pivot, PolyobjectStyle style) {
    return polyobjects.emplace_back(PolyobjectPlan{number, std::move(outline), pivot, std::move(style), {}}).faces;
}

void MapBuilder::AddCloset(const PolyobjectPlan& plan) {
    Bounds body;
    body.Add(plan.outline);
    // The host is sought from the outline alone; the pivot, which may lie elsewhere, joins the
    // body only later.
    const int host = RoomAt({(body.low.x + body.high.x) / 2, (body.low.y + body.high.y) / 2});
    // The closet looks like the room around the polyobject but drops its special and tag, so that
    // nothing aimed at that room also affects the closet.
    const RoomStyle closetStyle = host == Rock ? RoomStyle{} : rooms[host].Special(0).Tag(0);

    Bounds level;
    // Closets added before count as part of the level, so each new one lands to the right of the
    // last.
    for (const Shape& shape : shapes) level.Add(shape.outline);
    body.Add(plan.pivot);
    // With a level that ends at x = 528 and a body that starts at 200, the shift is 456: the body
    // lands at 656 and the closet's wall at 640.
    const Point shift{level.high.x + ClosetGap - body.low.x, level.low.y - body.low.y};
    const Point low = body.low + shift - Point{ClosetMargin, ClosetMargin};
    const Point high = body.high + shift + Point{ClosetMargin, ClosetMargin};
    WallsOf(Room(Box(low.x, low.y, high.x, high.y), closetStyle)).Flags(line_flag::NeverOnMap);

    const Outline drawn = Moved(plan.outline, shift);
    // Must follow the closet's room, which would otherwise cover it.
    Pillar(drawn, plan.style.wall);
    Line(drawn[0], drawn[1]).Special(LineSpecial::PolyOutline, {plan.number, plan.style.mirror, plan.style.sequence});
    // Starts at the second edge, since the first carries the defining special, and wraps round to
    // the first corner. These rules come after WallsOf.
    for (std::size_t i = 1; i < drawn.size(); ++i) Line(drawn[i], drawn[(i + 1) % drawn.size()]) = plan.faces;

    // The angle of these two things is the polyobject's number.
    Thing(PolyobjectAnchorNumber, plan.pivot + shift, plan.number);
    // The spot stays at the pivot in the level, while the anchor has moved into the closet by the
    // same shift as the outline.
    Thing(plan.style.crushes ? CrushingPolyobjectSpotNumber : PolyobjectSpotNumber, plan.pivot, plan.number);
}

MapRecords MapBuilder::Records() const {
    // Adding closets to a copy leaves this builder as it was, so Records can be called again
    // without piling up closets.
    MapBuilder whole = *this;
    for (const PolyobjectPlan& plan : polyobjects) whole.AddCloset(plan);
    return CompileMap(whole);
}

WadFile MapBuilder::ToWad(std::string_view name) const {
    WadFile wad;
    AddTo(wad, name);
    return wad;
}

}  // namespace content
