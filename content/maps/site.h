// The architecture that the sample game's levels share: doorways, facades, vaults, lamps and the like.
//
// A piece takes its floor height and light from the room it is put into, so that room comes first. A piece on a wall
// is placed by the middle of its stretch of wall and the heading of someone who looks at it.
#pragma once

#include <string>
#include <vector>

#include "content/audio/audio.h"
#include "content/kit/map_builder.h"
#include "content/kit/script_assembler.h"

namespace content {

using Points = std::vector<Point>;

// Speeds and waits for line specials.
constexpr int Slow = 8, Steady = 16, Fast = 32, Sudden = 64;
constexpr int LiftWait = 105;
// Their angles, which are in 256ths of a turn.
constexpr int ToEast = 0, ToNorth = 64, ToWest = 128, ToSouth = 192;
constexpr int QuarterTurn = 64;

constexpr int Storey = 128;  // the height of doors, switches and most wall textures
constexpr int WallThickness = 64;

// So far ahead of a point, and so far to the right.
Point Ahead(Point at, Heading heading, int distance, int aside = 0);
Heading Opposite(Heading heading);
// The rectangle of that width which lies between two distances ahead.
Outline Slab(Point at, Heading heading, int width, int near, int far);
Outline Octagon(Point centre, int reach);
// Natural rock: the outline with its edges broken up.
Outline Ragged(const Outline& outline, int roughness = 24);
// `count` points, each one `step` after the last.
Points Row(Point first, Point step, int count);
Points Ring(Point centre, int radius, int count, double firstDegrees = 0);

struct PanelStyle {
    int width = 64;
    int sill = 0;
    int height = Storey;
    int glow = 16;  // added to the room's light
};

struct DoorStyle {
    std::string face = "DOOR";
    std::string lights = "LITEWARM";
    int width = 128;
    int tag = 0;  // of a door that is opened from elsewhere
};

class Site : public MapBuilder {
public:
    explicit Site(MapFormat mapFormat = MapFormat::Extended);

    // Ground.
    // A part of the surrounding room with another floor.
    int Floor(const Outline& outline, int height, const std::string& flat, const std::string& riser = {});
    // Crates stand on the grid of the flats.
    void Crate(Point southWest, int height = 64);
    // A round pillar with a base and, indoors, a capital.
    void Column(Point at, int reach, const std::string& texture);
    // A lift that waits at `top` and comes down when it is used.
    int Lift(const Outline& outline, const RoomStyle& style, int top, int tag);
    // A teleporter's plate; its centre must be that of a square of the flats' grid.
    int Pad(Point centre, int tag = 0);
    static void Railing(LineSettings& lines);

    // Outdoors. All open ground of one place shares the height of its sky, which these lower along the walls.
    // A mass of rock or masonry behind which there is only sky.
    void Crag(const Outline& outline, int top, const std::string& texture = "CLIFF");
    // Ends the walls along the outline at `top`.
    void Eaves(const Outline& outline, int top);
    void Facade(Point at, Heading facing, int width, int top, const std::string& texture);
    // A facade that rises in steps from `eaves` to its middle.
    void Gable(Point at, Heading facing, int width, int eaves, const std::string& texture);
    void Battlements(Point at, Heading facing, int width, int top, const std::string& texture);
    void Tower(Point at, int reach, int top, const std::string& texture);
    void Lighthouse(Point at, const std::string& lantern);

    // Ceilings and light.
    void Roof(const Outline& outline, int height, const std::string& flat, const std::string& edge = {});
    // Opens the ceiling, which must be at `height` all round, and lets a patch of daylight in.
    void Skylight(const Outline& outline, int height);
    // A round-headed passage; the style's ceiling is its crown.
    void Arch(Point at, Heading facing, int width, int depth, const RoomStyle& style);
    void Shade(const Outline& outline, int lightChange);
    void Glow(Point at, int radius = 96);
    // Things that shine, each in a pool of its light.
    void Lamps(ActorType type, const Points& places, int radius = 80);
    // Like pads, these keep to the flats' grid.
    void CeilingLamps(const Points& centres, const std::string& flat = "LAMPWARM");

    // Walls.
    // A shallow recess with its own texture; returns its back.
    LineSettings& Panel(Point at, Heading facing, const std::string& texture, PanelStyle style = {});
    void Panels(const Points& places, Heading facing, const std::string& texture, PanelStyle style = {});
    LineSettings& Switch(Point at, Heading facing, const std::string& texture);
    // A door through a wall of the usual thickness; returns the door's own room.
    int Doorway(Point at, Heading facing, const DoorStyle& style = {});
    // A barred opening through such a wall.
    void Window(Point at, Heading facing, int width, int sill, int top);
    // A panel that opens when used, with a secret room behind it; returns that room's middle.
    Point Cache(Point at, Heading facing, const std::string& texture);
    // A shutter that the tag opens, with room for two monsters side by side; returns the middle between them.
    Point Closet(Point at, Heading facing, int tag);
    // The exit door and the cabin behind it; returns the switch.
    LineSettings& ExitCabin(Point at, Heading facing);

    // Things.
    PlacedThing& Put(ActorType type, Point at, Heading facing = Heading::East);
    void PutAll(ActorType type, const Points& places);
    // They wait until they see a player. Every third of a group stays away on the easy skills.
    void Monsters(ActorType type, Heading facing, const Points& places);
    void HardMonsters(ActorType type, Heading facing, const Points& places);
    // Places at which scripts make things appear.
    void Spots(int id, const Points& places);
    void Sound(Ambience ambience, const Points& places);
    // Eight players, in two files behind the first, for those who arrive by the numbered entrance.
    void Starts(Point front, Heading facing, int entrance = 0);
    // A line across a passage; walking over it brings ammunition and armour to `depot`, at most twice a minute.
    // Whoever dies starts again with a pistol in a level already picked clean. The level needs `AddSupplyScript`.
    void SupplyLine(Point from, Point to, Point depot);
    void DeathmatchStarts(const Points& places, Point lookingAt);
    // A weapon that only a deathmatch has.
    void DeathmatchWeapon(ActorType type, Point at);

private:
    RoomStyle StyleBefore(Point wall, Heading facing) const;
    RoomStyle StyleInside(const Outline& outline) const;
    int HiddenDoor(Point at, Heading facing, int width, const std::string& texture, int tag);

    bool classic;
};

void AddSupplyScript(ScriptAssembler& code);

}  // namespace content
