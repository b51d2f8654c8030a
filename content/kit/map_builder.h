// Writes a level as rooms, line settings and things; vertices, lines, sides and openings follow from them.
//
//     MapBuilder map;
//     const int hall = map.Room(Box(0, 0, 256, 256));
//     const int door = map.Door(Box(256, 96, 272, 160));
//     map.Room(Box(272, 0, 528, 256), {.floor = 16, .tag = 7});
//     map.Line({0, 96}, {0, 160}).Use(LineSpecial::FloorDownBy, {7, 8, 16}).Repeat().Texture("SW1PLAIN");
//     map.PlayerStart(1, {64, 128});
//     map.AddTo(wad, "MAP01");
//
// Shapes are painted onto solid rock in the order given, each covering what lies under it, so a room or pillar within
// a room comes after it. Wherever two rooms touch there is an opening. Mistakes throw `std::runtime_error`.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/kit/map_lumps.h"
#include "content/kit/number.h"
#include "content/kit/shapes.h"
#include "world/actor_type.h"
#include "world/line_specials.h"

namespace content {

inline constexpr const char* SkyFlat = "F_SKY1";

struct RoomStyle {
    int floor = 0;
    int ceiling = 128;
    int light = 192;
    Number special = 0;
    int tag = 0;
    std::string floorFlat = "FLOOR";
    std::string ceilingFlat = "CEILING";
    std::string wall = "WALL";  // What one sees from inside this room.
    std::string riser{};        // The edge of this floor seen from a lower room; empty for that room's wall.
    std::string lintel{};       // The edge of this ceiling seen from a higher room; empty for that room's wall.
    bool whole = false;         // Overlays pass it by: whatever moves or counts as a secret must stay one sector.

    bool operator==(const RoomStyle&) const = default;

    RoomStyle Heights(int newFloor, int newCeiling) const;
    RoomStyle Floor(int height, std::string flat = {}, std::string newRiser = {}) const;
    RoomStyle Ceiling(int height, std::string flat = {}, std::string newLintel = {}) const;
    RoomStyle Walls(std::string texture) const;
    RoomStyle Light(int level) const;
    RoomStyle Special(Number kind) const;
    RoomStyle Tag(int newTag) const;
    RoomStyle Whole() const;
};

using ArgList = std::initializer_list<Number>;

// What to change on one side of a line.
struct SideSettings {
    std::optional<std::string> upper{};
    std::optional<std::string> middle{};
    std::optional<std::string> lower{};
    std::optional<Point> offset{};
};

// What to change on a chosen set of lines. Later settings go over earlier ones.
class LineSettings {
public:
    // A special of the extended format, by how it is set off.
    LineSettings& On(LineActivation activation, Number number, ArgList arguments = {});
    LineSettings& Walk(Number number, ArgList arguments = {}) { return On(LineActivation::Cross, number, arguments); }
    LineSettings& Use(Number number, ArgList arguments = {}) { return On(LineActivation::Use, number, arguments); }
    LineSettings& Shoot(Number number, ArgList arguments = {}) { return On(LineActivation::Impact, number, arguments); }
    LineSettings& Push(Number number, ArgList arguments = {}) { return On(LineActivation::Push, number, arguments); }
    // A special that nobody sets off: it acts when the level starts, or only marks the line.
    LineSettings& Special(Number number, ArgList arguments = {}) { return Walk(number, arguments); }
    // A special of the classic format, whose number also says how it is set off.
    LineSettings& Classic(int number, int tag = 0);

    LineSettings& Repeat() { return Flags(line_flag::Repeatable); }
    LineSettings& Monsters() { return Flags(line_flag::MonstersMayActivate); }
    LineSettings& Blocking() { return Flags(line_flag::Blocking); }
    // Adds `line_flag` bits.
    LineSettings& Flags(Number bits);

    // What the front shows: the middle of a wall, or the parts above and below an opening.
    LineSettings& Texture(std::string name);
    // A see-through texture across an opening, on both sides.
    LineSettings& Grate(const std::string& name);
    LineSettings& Offset(int x, int y);
    LineSettings& Front(SideSettings settings);
    LineSettings& Back(SideSettings settings);

private:
    friend class MapCompiler;

    struct Action {
        MapFormat format;
        int special;
        SpecialArgs args;
    };

    std::optional<Action> action;
    int flags = 0;
    std::optional<std::string> texture;
    SideSettings front;
    SideSettings back;
};

// A thing that has been placed, with the less common settings.
struct PlacedThing : ThingRecord {
    PlacedThing& Id(int thingId);
    PlacedThing& Height(int aboveFloor);
    PlacedThing& Special(Number number, ArgList arguments = {});
    PlacedThing& Args(ArgList arguments) { return Special(0, arguments); }
    // Only on the skills, or in the modes, given as `thing_flag` bits.
    PlacedThing& Skills(int bits);
    PlacedThing& Modes(int bits);
    PlacedThing& Ambush();
    PlacedThing& Dormant();
};

struct PolyobjectStyle {
    int mirror = 0;
    int sequence = 0;
    bool crushes = false;
    std::string wall = "WALL";
};

enum class Heading { East = 0, North = 90, West = 180, South = 270 };

class MapBuilder {
public:
    explicit MapBuilder(MapFormat mapFormat = MapFormat::Extended) : format(mapFormat) {}

    // Adds a room and returns its sector number; rooms are numbered from 0 in the order they are added.
    int Room(Outline outline, RoomStyle style = {});
    // Gives a room one more piece of floor, which need not touch the rest.
    void Extend(int room, Outline outline);
    // Solid rock again; `wall` is its texture, or empty for that of the room it is seen from.
    void Pillar(Outline outline, std::string wall = {});
    // A closed room whose `lintel` (by default "DOOR") is the door's face and whose `wall` is its track. Without a
    // tag it opens when used and closes again; `Around(door)` sets any other special.
    int Door(Outline outline, RoomStyle style = {});
    // Cuts a rectangle into `steps` rooms. The first has `style`; each further one towards `heading` is `rise` higher.
    std::vector<int> Stairs(const Outline& box, Heading heading, int steps, int rise, RoomStyle style = {});
    RoomStyle& Style(int room) { return rooms.at(room); }

    // Changes the style of all rooms so far where they lie under the outline, and leaves rock alone: a pool of light,
    // a beam. The changed parts are sectors of their own, so sector numbers may then differ from room numbers.
    void Overlay(Outline outline, std::function<void(RoomStyle&)> change);
    // The style of the room that has been painted at a point, without overlays.
    RoomStyle StyleAt(Point at) const;

    // The stretch between two points: part of a wall or opening, or a new line across the floor. Its front is to the
    // right of the way from `from` to `to`, except that a wall always faces its room.
    LineSettings& Line(Point from, Point to);
    // The openings between two rooms, with their fronts towards the first.
    LineSettings& Between(int frontRoom, int backRoom);
    // All openings of a room, with their fronts facing out of it: a door's faces, a lift's or teleporter's edges.
    LineSettings& Around(int room);
    // All solid walls of a room.
    LineSettings& WallsOf(int room);

    PlacedThing& Thing(int editorNumber, Point at, int angle = 0);
    PlacedThing& Thing(ActorType type, Point at, int angle = 0) {
        return Thing(ActorTypeInfoTable[type].editorNumber, at, angle);
    }
    // The start of player 1 to 8.
    PlacedThing& PlayerStart(int player, Point at, int angle = 0);
    PlacedThing& DeathmatchStart(Point at, int angle = 0);

    // A polyobject that starts out as `outline` and turns about `pivot`; the closet it is drawn in is added outside
    // the level, after all other rooms. The edge from the first corner to the second defines it, and the settings
    // returned are those of the other edges.
    LineSettings& Polyobject(int number, Outline outline, Point pivot, PolyobjectStyle style = {});
    // The compiled scripts, from `ScriptAssembler::Assemble`.
    void Scripts(ByteVector behavior) { scripts = std::move(behavior); }

    // Sets offsets and pegging so that each room's wall texture stands on its floor and runs on without seams.
    // Without this, both are exactly as the line settings give them.
    void AlignTextures() { alignTextures = true; }

    MapRecords Records() const;
    MapLumps Lumps() const { return EncodeMap(Records()); }
    void AddTo(WadFile& wad, std::string_view name) const { Lumps().AddTo(wad, name); }
    // A file that holds only this map.
    WadFile ToWad(std::string_view name = "MAP01") const;

private:
    friend class MapCompiler;

    static constexpr int Rock = -1;
    static constexpr int AnyRoom = -2;

    struct Shape {
        Outline outline;
        int room;
        std::string wall;
        std::function<void(RoomStyle&)> change{};  // only of an overlay
    };

    // Settings for the lines along a stretch, or else for those with the given rooms in front and behind.
    struct Rule {
        std::optional<std::array<Point, 2>> stretch{};
        int frontRoom = AnyRoom;
        int backRoom = AnyRoom;
        LineSettings settings{};
    };

    struct PolyobjectPlan {
        int number;
        Outline outline;
        Point pivot;
        PolyobjectStyle style;
        LineSettings faces;
    };

    int RoomAt(Point at) const;
    LineSettings& AddRule(Rule rule);
    void AddCloset(const PolyobjectPlan& plan);

    MapFormat format;
    bool alignTextures = false;
    std::vector<Shape> shapes;
    std::deque<RoomStyle> rooms;  // Deques, because references to their elements are handed out.
    std::deque<Rule> rules;
    std::deque<PlacedThing> things;
    std::deque<PolyobjectPlan> polyobjects;
    ByteVector scripts;
};

}  // namespace content
