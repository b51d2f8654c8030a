/*
 * Builds a hall with a row of niches along its north side and three polyobject rooms along its
 * south side, and one script that sets them going. Niches are numbered by tag as they are added,
 * and the script's specials use the same tags, so map and script have to be built together. The
 * script is assembled only after its last instruction has been added.
 */
#include "support/works.h"

#include "content/kit/script_assembler.h"

namespace {

using content::Box;
using enum LineSpecial;

constexpr int QuakeSpot = 9;

// Each has a niche of its own, which its first argument names.
const struct {
    // Arguments left out of an entry are zero, and the niche's tag is put in front of them as the
    // first of five.
    LineSpecial special;
    std::array<int, 4> arguments;
} Machines[] = {
    {FloorUpBy, {1, 100}},         {Crusher, {4, 10}},         {CloseDoor, {2}},
    {LiftUpBy, {2, 50, 8}},        {ClosePillar, {1}},         {ElevatorUpBy, {1, 200}},
    {WaggleFloor, {16, 32}},       {GlowLight, {255, 64, 50}}, {FlickerLight, {255, 64}},
    {StrobeLight, {255, 0, 5, 9}}, {SectorTint, {255, 128}},
};

constexpr SectorKind Lights[] = {SectorKind::PhasedLight, SectorKind::FlashingLight, SectorKind::GlowingLight,
                                 SectorKind::FireLight, SectorKind::FirstConveyor};

}  // namespace

content::MapBuilder WorksMap(const content::RoomStyle& hall, const std::string& lever) {
    content::MapBuilder map;
    content::ScriptAssembler script;
    map.Room(Box(0, 0, 1280, 768), hall.Tag(100));
    script.OpenScript(1);

    int tag = 0;
    const auto addNiche = [&](content::RoomStyle style) {
        ++tag;
        // Niches are 64 wide at steps of 72. The sixteen in use end at 16 * 72 + 64 = 1216; a
        // seventeenth would reach 1288, beyond the hall's 1280.
        map.Room(Box(tag * 72, 768, tag * 72 + 64, 832), style.Tag(tag));
    };
    for (const auto& [special, a] : Machines) {
        addNiche(hall);
        // addNiche must come first, since it raises the tag that is passed here.
        script.Special(special, {tag, a[0], a[1], a[2], a[3]});
    }
    for (const SectorKind kind : Lights) addNiche(hall.Special(kind));

    for (const int number : {1, 2, 3}) {
        const int x = number * 300;
        map.Room(Box(x - 100, -256, x + 180, 0), hall.Ceiling(120));
        map.Polyobject(number, Box(x, -136, x + 64, -120), {x, -128}, {.wall = hall.wall});
    }
    script.Special(PolyTurnLeft, {1, 4, 255})
        .Special(PolyMove, {2, 1, 0, 100})
        .Special(PolySlideDoor, {3, 2, 0, 64, 70});
    // The wait of 90 tics puts the first brightening ten tics before WorksBusyTic. The loop after
    // it has no exit, so the script itself never finishes.
    script.Special(Earthquake, {3, 200, 1, 8, QuakeSpot}).Delay(WorksBusyTic - 10).Special(Brighten, {100, 1});
    script.Here("again").Special(Darken, {100, 1}).Delay(17).Goto("again");
    map.Scripts(script.Assemble());

    map.Line({0, 0}, {0, 64}).Special(Wind, {100, 4, 64});
    map.Line({0, 192}, {0, 320}).Use(Brighten, {1, 8}).Repeat().Texture(lever);
    map.PlayerStart(1, {48, 256}, 180);
    for (const int x : {200, 500, 800, 1100}) map.DeathmatchStart({x, 650}, 270);
    map.Thing(ActorType::Barrel, {900, 100}).Id(QuakeSpot);
    map.Thing(ActorType::GreenArmor, {48, 256});
    map.Thing(ActorType::Sower, {1200, 100}, 180);
    for (const int y : {100, 300, 500}) map.Thing(ActorType::SowerTarget, {1000, y});
    int x = 400;
    for (const ActorType type : {ActorType::Sentry, ActorType::Brinekin, ActorType::Snapper, ActorType::Strider,
                                 ActorType::Mender, ActorType::Hive, ActorType::Warden}) {
        // x grows before it is used, so the seven stand at 500 to 1100.
        map.Thing(type, {x += 100, 400}, 180);
    }
    return map;
}
