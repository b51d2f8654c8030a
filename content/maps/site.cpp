/*
 * Builds a level's architecture from nested outlines: each piece turns a point, and often a
 * heading, into a few shapes and hands them to MapBuilder as rooms, overlays, lines and things.
 * Wall pieces read the style of the room in front of them and ground pieces the style below them,
 * so the surrounding room has to be there first. Larger shapes are laid before the smaller ones
 * that replace their middle, which makes the order of calls part of the design. Overlays change
 * the ceiling, light or walls of rooms already laid.
 */
#include "content/maps/site.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/kit/noise.h"
#include "core/math/tics.h"

namespace content {
namespace {

constexpr int Skin = 8;  // the depth of panels and facades
constexpr int FullLight = 255;
constexpr int LightStep = 16;
constexpr int Players = 8;
constexpr int FirstAmbientNumber = 14000;
constexpr int ClassicSecret = 9;
constexpr int ClassicOpenForGood = 31;
constexpr int ClassicCallLift = 62;

// Above the numbers that the levels use themselves.
constexpr int SupplyScript = 100, FirstSupplySpot = 100;
// The position in this list ties a supply to its spot: SupplyLine numbers its ring from 100, and
// the script spawns the first entry at 100 and the fifth at 104.
constexpr ActorType Supplies[] = {ActorType::ShellBox, ActorType::BulletBox, ActorType::RocketBox, ActorType::CellPack,
                                  ActorType::GreenArmor};

int DegreesOf(Heading heading) { return static_cast<int>(heading); }
int Brighter(int light, int change) { return std::clamp(light + change, 0, FullLight); }
bool IsOpenAir(const RoomStyle& style) { return style.ceilingFlat == SkyFlat; }

// A room of its own that looks like this one.
RoomStyle Plain(RoomStyle style) {
    // Without this, a piece would inherit step and lintel textures or a sector special from the
    // room around it; a crate in a secret room would count as another secret.
    style.riser = style.lintel = "";
    style.whole = false;
    return style.Special(0);
}

}  // namespace

// Moves along the heading, then at a right angle to it. From {0, 0} going north, distance 100 and
// aside 20 give {20, 100}; negative values lead backwards and to the left.
Point Ahead(Point at, Heading heading, int distance, int aside) {
    return PointAt(PointAt(at, DegreesOf(heading), distance), DegreesOf(heading) - 90, aside);
}

Heading Opposite(Heading heading) { return Heading{(DegreesOf(heading) + 180) % 360}; }

// The corners are the near left and the far right. Going north from {0, 0} with width 128, 0 to 64
// ahead, they are {-64, 0} and {64, 64}; going south, {64, 0} and {-64, -64}, so Box gets them in
// either order.
Outline Slab(Point at, Heading heading, int width, int near, int far) {
    const Point a = Ahead(at, heading, near, -width / 2);
    const Point b = Ahead(at, heading, far, width / 2);
    return Box(a.x, a.y, b.x, b.y);
}

Outline Octagon(Point centre, int reach) { return RegularPolygon(centre, reach, 8); }

Outline Ragged(const Outline& outline, int roughness) {
    constexpr int FacetLength = 96;
    Outline ragged;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point from = outline[i];
        const Point to = outline[(i + 1) % outline.size()];
        // An edge of 200 units gets 200 / 96 + 1 = 3 facets and so two new points; one shorter
        // than 96 stays straight. The outline's own corners never move.
        const int facets = static_cast<int>(Distance(from, to)) / FacetLength + 1;
        ragged.push_back(from);
        for (int facet = 1; facet < facets; ++facet) {
            const Point at{from.x + (to.x - from.x) * facet / facets, from.y + (to.y - from.y) * facet / facets};
            const auto jitter = [&](int axis) { return static_cast<int>(roughness * SignedChance(at.x, at.y, axis)); };
            ragged.push_back(at + Point{jitter(0), jitter(1)});
        }
    }
    return ragged;
}

Points Row(Point first, Point step, int count) {
    Points row;
    for (int i = 0; i < count; ++i) row.push_back(first + step * i);
    return row;
}

Points Ring(Point centre, int radius, int count, double firstDegrees) {
    Points ring;
    for (int i = 0; i < count; ++i) ring.push_back(PointAt(centre, firstDegrees + 360.0 * i / count, radius));
    return ring;
}

Site::Site(MapFormat mapFormat) : MapBuilder(mapFormat), classic(mapFormat == MapFormat::Classic) { AlignTextures(); }

// The point on the wall lies on a border between rooms, so the sample is taken two units in front
// of it and one to the right: for {0, 704} facing north, at {1, 702}.
RoomStyle Site::StyleBefore(Point wall, Heading facing) const { return Plain(StyleAt(Ahead(wall, facing, -2, 1))); }

RoomStyle Site::StyleInside(const Outline& outline) const {
    Bounds bounds;
    bounds.Add(outline);
    return Plain(StyleAt({(bounds.low.x + bounds.high.x) / 2, (bounds.low.y + bounds.high.y) / 2}));
}

int Site::Floor(const Outline& outline, int height, const std::string& flat, const std::string& riser) {
    return Room(outline, StyleInside(outline).Floor(height, flat, riser));
}

void Site::Crate(Point southWest, int height) {
    const Outline box = Square(southWest + Point{32, 32}, 32);
    Floor(box, StyleInside(box).floor + height, "DECK", "CRATE");
}

// The pillar stands in the middle of a base that reaches 8 units further, 28 for a reach of 20.
// Under the sky there is no ceiling to lower into a capital.
void Site::Column(Point at, int reach, const std::string& texture) {
    RoomStyle base = Plain(StyleAt(at));
    base = base.Floor(base.floor + 16, "BRASSPL", "TRIM");
    if (!IsOpenAir(base)) base = base.Ceiling(base.ceiling - 16, "BRASSPL", "TRIM");
    Room(Octagon(at, reach + Skin), base.Whole());
    Pillar(Octagon(at, reach), texture);
}

int Site::Lift(const Outline& outline, const RoomStyle& style, int top, int tag) {
    const int lift = Room(outline, style.Floor(top, "LIFTTOP", "LIFT").Tag(tag).Whole());
    // In the classic format the special's number itself says that the line is used and works
    // repeatedly; the other format needs the arguments and Repeat.
    if (classic) {
        Around(lift).Classic(ClassicCallLift, tag);
    } else {
        Around(lift).Use(LineSpecial::LiftDownWithLip, {tag, Fast, LiftWait}).Repeat();
    }
    return lift;
}

int Site::Pad(Point centre, int tag) {
    const RoomStyle around = Plain(StyleAt(centre));
    Glow(centre, 112);
    return Room(Square(centre, 32), around.Floor(around.floor + 8, "PAD1", "TRIM").Light(FullLight).Tag(tag).Whole());
}

void Site::Railing(LineSettings& lines) { lines.Grate("RAILING").Blocking().Flags(line_flag::LowerUnpegged); }

// Floor and ceiling meet at `top`, so nothing can enter. No upper wall is drawn between two sky
// ceilings, so seen from lower open ground the rock ends there.
void Site::Crag(const Outline& outline, int top, const std::string& texture) {
    Room(outline, RoomStyle{.wall = texture}.Floor(top, "BEDROCK", texture).Ceiling(top, SkyFlat, texture).Whole());
}

void Site::Eaves(const Outline& outline, int top) {
    Bounds bounds;
    bounds.Add(outline);
    const Point middle{(bounds.low.x + bounds.high.x) / 2, (bounds.low.y + bounds.high.y) / 2};
    // Moves a corner 8 units towards the middle on both axes, which suits boxes: from {0, 0} to
    // {512, 512}, the corner {512, 0} becomes {504, 8}.
    const auto inwards = [&](Point corner) {
        return corner + Point{corner.x < middle.x ? Skin : -Skin, corner.y < middle.y ? Skin : -Skin};
    };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point from = outline[i];
        const Point to = outline[(i + 1) % outline.size()];
        Overlay({from, to, inwards(to), inwards(from)}, [=](RoomStyle& style) {
            if (IsOpenAir(style)) style.ceiling = top;
        });
    }
}

// Lowers the sky over the last 8 units before the wall, so the wall seems to end at `top`. Gable
// and Battlements lay more facades over the same strip, so it must still have a sky ceiling after
// the first.
void Site::Facade(Point at, Heading facing, int width, int top, const std::string& texture) {
    Overlay(Slab(at, facing, width, -Skin, 0), [=](RoomStyle& style) {
        if (IsOpenAir(style)) style = style.Ceiling(top).Walls(texture);
    });
}

void Site::Gable(Point at, Heading facing, int width, int eaves, const std::string& texture) {
    constexpr int Step = 32;
    // Each step is 96 narrower and 32 higher than the one it covers. Width 256 with eaves at 128
    // gives 256 wide at 128, 160 at 160 and 64 at 192.
    for (int top = eaves; width > 0; width -= 3 * Step, top += Step) Facade(at, facing, width, top, texture);
}

void Site::Battlements(Point at, Heading facing, int width, int top, const std::string& texture) {
    constexpr int Merlon = 32;
    Facade(at, facing, width, top, texture);
    // For width 256 the merlons are centred at -96, -32, 32 and 96, with gaps of 32 between them
    // and 16 at both ends.
    for (int aside = Merlon - width / 2; aside < width / 2; aside += 2 * Merlon) {
        Facade(Ahead(at, facing, 0, aside), facing, Merlon, top + Merlon, texture);
    }
}

// `top` is absolute, but the base stands 64 above the ground, so the shaft at top - 80 rises out
// of it only if `top` is more than 144 above the ground. The tiers end at top - 40, top - 16 and
// top + 8.
void Site::Tower(Point at, int reach, int top, const std::string& texture) {
    const RoomStyle air = Plain(StyleAt(at));
    Room(Octagon(at, reach + Skin), air.Floor(air.floor + 64, "FLAGS", "BASALTW"));
    Room(Octagon(at, reach), air.Floor(top - 80, "FLAGS", texture));
    Room(Octagon(at, reach - 4), air.Floor(top - 64, "FLAGS", "TRIM"));
    for (int tier = 1; tier <= 3; ++tier) {
        Room(Octagon(at, reach * (4 - tier) / 4), air.Floor(top - 64 + 24 * tier, "PATINAPL", "PATINA"));
    }
}

void Site::Lighthouse(Point at, const std::string& lantern) {
    struct Tier {
        int reach, top;
        std::string texture;
    };
    const RoomStyle air = Plain(StyleAt(at));
    // Reaches must shrink down the list, since each room replaces the middle of the one before.
    // The fully lit trim tier lies in front of the lantern's wall and so makes that wall bright.
    const Tier tiers[] = {{104, 64, "BASALTW"}, {88, 192, "SANDBLK"}, {80, 288, "BRICK"},  {72, 384, "SANDBLK"},
                          {68, 400, "TRIM"},    {48, 464, lantern},   {44, 496, "PATINA"}, {20, 528, "PATINA"}};
    for (const Tier& tier : tiers) {
        // A wall is as bright as the ground before it.
        const int light = tier.texture == "TRIM" ? FullLight : air.light;
        Room(Octagon(at, tier.reach), air.Floor(air.floor + tier.top, "FLAGS", tier.texture).Light(light).Whole());
    }
}

void Site::Roof(const Outline& outline, int height, const std::string& flat, const std::string& edge) {
    Overlay(outline, [=](RoomStyle& style) { style = style.Ceiling(height, flat, edge); });
}

void Site::Skylight(const Outline& outline, int height) {
    Roof(outline, height + 32, SkyFlat);
    Shade(outline, 3 * LightStep);
}

void Site::Arch(Point at, Heading facing, int width, int depth, const RoomStyle& style) {
    // How wide each course is, in sixteenths of the span, and how far below the crown.
    constexpr std::pair<int, int> Courses[] = {{16, 5}, {14, 3}, {12, 2}, {10, 1}, {6, 0}};
    // Widest first, so that each higher course replaces the middle. A span of 128 gives widths of
    // 128, 112, 96, 80 and 48 with ceilings 40, 24, 16, 8 and 0 below the crown.
    for (const auto& [span, drop] : Courses) {
        Room(Slab(at, facing, width * span / 16, 0, depth), style.Ceiling(style.ceiling - width * drop / 16));
    }
}

void Site::Shade(const Outline& outline, int lightChange) {
    Overlay(outline, [=](RoomStyle& style) { style.light = Brighter(style.light, lightChange); });
}

void Site::Glow(Point at, int radius) {
    // A radius of 96 gives pools of 96 and 60. The inner one lies in both and gains 32, the rim
    // only 16.
    for (const int reach : {radius, radius * 5 / 8}) Shade(RegularPolygon(at, reach, 12), LightStep);
}

void Site::Lamps(ActorType type, const Points& places, int radius) {
    PutAll(type, places);
    for (const Point at : places) Glow(at, radius);
}

void Site::CeilingLamps(const Points& centres, const std::string& flat) {
    for (const Point at : centres) {
        Glow(at, 112);
        Overlay(Square(at, 32), [=](RoomStyle& style) {
            style = style.Ceiling(style.ceiling - Skin, flat, "TRIM").Light(Brighter(style.light, LightStep));
        });
    }
}

// The sill counts from the floor in front: with sill 32 and the usual height, the recess runs from
// 32 to 160 above it. The returned line is its back, 8 units in, ready for a special.
LineSettings& Site::Panel(Point at, Heading facing, const std::string& texture, PanelStyle style) {
    const RoomStyle room = StyleBefore(at, facing);
    const int sill = room.floor + style.sill;
    const RoomStyle recess = room.Floor(sill, "PLATES").Ceiling(sill + style.height, "PLATES").Walls("STEP");
    Room(Slab(at, facing, style.width, 0, Skin), recess.Light(Brighter(room.light, style.glow)).Whole());
    return Line(Ahead(at, facing, Skin, -style.width / 2), Ahead(at, facing, Skin, style.width / 2)).Texture(texture);
}

void Site::Panels(const Points& places, Heading facing, const std::string& texture, PanelStyle style) {
    for (const Point at : places) Panel(at, facing, texture, style);
}

LineSettings& Site::Switch(Point at, Heading facing, const std::string& texture) {
    Glow(Ahead(at, facing, -16), 72);
    return Panel(at, facing, texture, {.glow = 4 * LightStep});
}

int Site::Doorway(Point at, Heading facing, const DoorStyle& style) {
    constexpr int Jamb = 24;
    const int floor = StyleBefore(at, facing).floor;
    const RoomStyle frame =
        RoomStyle{.light = 192, .wall = "STEP"}.Floor(floor, "TREAD").Ceiling(floor + Storey, "PLATES");
    // In a wall of 64 the jambs take 0 to 24 and 40 to 64, which leaves 16 units between them for
    // the door.
    for (const int near : {0, WallThickness - Jamb}) {
        Room(Slab(at, facing, style.width, near, near + Jamb), frame.Whole());
        // The lights run from 8 to 24 and from 40 to 56, so both meet the door and stop 8 short of
        // the wall's faces.
        const int strip = near == 0 ? Skin : near;
        for (const int aside : {-style.width / 2, style.width / 2}) {
            Line(Ahead(at, facing, strip, aside), Ahead(at, facing, strip + 16, aside)).Texture(style.lights);
        }
    }
    return Door(Slab(at, facing, style.width, Jamb, WallThickness - Jamb),
                frame.Ceiling(floor, "PLATES", style.face).Walls("TRACK").Tag(style.tag));
}

void Site::Window(Point at, Heading facing, int width, int sill, int top) {
    const RoomStyle room = StyleBefore(at, facing);
    Room(Slab(at, facing, width, 0, WallThickness),
         room.Floor(sill, "PLATES").Ceiling(top, "PLATES").Walls("IRON").Light(176).Whole());
    constexpr int Middle = WallThickness / 2;
    Line(Ahead(at, facing, Middle, -width / 2), Ahead(at, facing, Middle, width / 2)).Grate("BARS").Blocking();
}

// The recess takes the first 8 units and the door the next 8, so the room behind must begin at 16,
// as in Cache and Closet.
int Site::HiddenDoor(Point at, Heading facing, int width, const std::string& texture, int tag) {
    RoomStyle recess = StyleBefore(at, facing);
    recess = recess.Floor(recess.floor, "PLATES").Ceiling(recess.floor + Storey, "PLATES").Walls("STEP");
    Room(Slab(at, facing, width, 0, Skin), recess.Whole());
    const int door = Door(Slab(at, facing, width, Skin, 2 * Skin), recess.Ceiling(0, "PLATES", texture).Tag(tag));
    // The automap draws a secret line like a solid wall.
    Around(door).Flags(line_flag::Secret);
    return door;
}

Point Site::Cache(Point at, Heading facing, const std::string& texture) {
    const RoomStyle room = StyleBefore(at, facing);
    LineSettings& faces = Around(HiddenDoor(at, facing, 64, texture, 0));
    if (classic) {
        faces.Classic(ClassicOpenForGood);
    } else {
        // With tag 0 the special works on the door behind the used line, so a cache needs no tag.
        faces.Use(LineSpecial::OpenDoor, {0, Steady});
    }
    const RoomStyle vault = room.Floor(room.floor, "MOSAIC").Ceiling(room.floor + Storey, "COFFER").Walls("BRASS");
    Room(Slab(at, facing, 128, 2 * Skin, 144),
         vault.Light(176).Special(classic ? ClassicSecret : SECTOR_Secret).Whole());
    return Ahead(at, facing, 80);
}

Point Site::Closet(Point at, Heading facing, int tag) {
    const RoomStyle room = StyleBefore(at, facing);
    HiddenDoor(at, facing, 128, "IRONRUST", tag);
    Room(Slab(at, facing, 160, 2 * Skin, 128),
         room.Floor(room.floor, "RUSTY").Ceiling(room.floor + Storey, "RUSTY").Walls("PIPES").Light(128).Whole());
    return Ahead(at, facing, 72);
}

// The cabin begins at 64, where the door's wall ends, and must be laid before the switch, which
// reads its floor and light from it.
LineSettings& Site::ExitCabin(Point at, Heading facing) {
    const int floor = StyleBefore(at, facing).floor;
    Doorway(at, facing, {.face = "DOOREXIT", .lights = "LITESEA", .width = 64});
    const RoomStyle cabin =
        RoomStyle{.light = 160, .wall = "PATINA"}.Floor(floor, "TREAD").Ceiling(floor + 144, "COFFER");
    Room(Slab(at, facing, 192, WallThickness, 224), cabin);
    for (const int aside : {-64, 64}) Put(ActorType::ShortArcLamp, Ahead(at, facing, 196, aside));
    return Switch(Ahead(at, facing, 224), facing, "SW1EXIT");
}

PlacedThing& Site::Put(ActorType type, Point at, Heading facing) { return Thing(type, at, DegreesOf(facing)); }

void Site::PutAll(ActorType type, const Points& places) {
    for (const Point at : places) Put(type, at);
}

void Site::Monsters(ActorType type, Heading facing, const Points& places) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        PlacedThing& monster = Put(type, places[i], facing).Ambush();
        // These are indexes 2, 5 and so on, so the order of `places` decides who is left out; a
        // pair is complete on every skill.
        if (i % 3 == 2) monster.Skills(thing_flag::Medium | thing_flag::Hard);
    }
}

void Site::HardMonsters(ActorType type, Heading facing, const Points& places) {
    for (const Point at : places) Put(type, at, facing).Ambush().Skills(thing_flag::Hard);
}

void Site::Spots(int id, const Points& places) {
    for (const Point at : places) Put(ActorType::MapSpot, at).Id(id);
}

void Site::Sound(Ambience ambience, const Points& places) {
    for (const Point at : places) Thing(FirstAmbientNumber + static_cast<int>(ambience), at);
}

void Site::Starts(Point front, Heading facing, int entrance) {
    constexpr int Spacing = 48;
    for (int player = 0; player < Players; ++player) {
        // The first stands alone, so that one player sees the level straight on.
        const int aside = player == 0 ? 0 : player % 2 * Spacing - Spacing / 2;
        // The minus applies before the division, which truncates towards zero: player 0 gets 0,
        // players 1 and 2 get -1, player 7 gets -4. The files therefore need 192 units of floor
        // behind `front`.
        PlayerStart(player + 1, Ahead(front, facing, -(player + 1) / 2 * Spacing, aside), DegreesOf(facing))
            .Args({entrance});
    }
}

void Site::SupplyLine(Point from, Point to, Point depot) {
    Line(from, to).Walk(LineSpecial::StartScript, {SupplyScript}).Repeat();
    int spot = FirstSupplySpot;
    for (const Point at : Ring(depot, 32, std::ssize(Supplies))) Spots(spot++, {at});
}

void Site::DeathmatchStarts(const Points& places, Point lookingAt) {
    for (const Point at : places) {
        const double eighths = std::atan2(lookingAt.y - at.y, lookingAt.x - at.x) * 4 / std::numbers::pi;
        // The angle is -4 to 4 eighths, and adding 8 keeps the remainder from going negative. From
        // {0, 620} towards {0, 0} it is -2, then 6, which makes 270 degrees.
        DeathmatchStart(at, static_cast<int>(std::lround(eighths + 8) % 8) * 45);
    }
}

void Site::DeathmatchWeapon(ActorType type, Point at) { Put(type, at).Modes(thing_flag::Deathmatch); }

void AddSupplyScript(ScriptAssembler& code) {
    constexpr int DeathmatchGame = 2;
    // In a deathmatch the script jumps past both the spawning and the delay, and ends at once.
    code.Script(SupplyScript).Op(PCODE_GameType).Call(PCODE_Equal, {DeathmatchGame}).IfGoto("done");
    int spot = FirstSupplySpot;
    for (const ActorType supply : Supplies) code.Special(LineSpecial::Spawn, {spot++, supply, ToEast});
    // A script that is still running is not started again.
    code.Delay(Seconds(30)).Here("done").End();
}

}  // namespace content
