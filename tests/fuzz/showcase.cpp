/*
 * Builds small levels that share out the engine's numbers by remainder: level n holds the specials
 * and actor types n, n + 32, n + 64 and so on, so that 32 levels together cover them. Rooms lays
 * out the common ground and its things; Showcase adds switches with arguments, a polyobject and
 * scripts in the extended format, while ClassicShowcase adds tagged switches in the classic one.
 * What the switches act upon carries ShowcaseTag.
 */
#include "fuzz/showcase.h"

#include "content/kit/script_assembler.h"
#include "world/builtin_maps.h"

using namespace content;

namespace {

constexpr int FirstAmbientThing = 14001;
constexpr int Switches = 8;
constexpr int SwitchWidth = 32;
constexpr int FirstGeneralSpecial = 0x2F80;  // from here up, a classic number is a set of fields

MapBuilder Rooms(MapFormat format, int number) {
    const RoomStyle plain;
    const int sectorKind = format == MapFormat::Classic ? number : static_cast<int>(SectorKind::ClassicNone) + number;
    MapBuilder map(format);
    const int hall = map.Room(Box(0, 0, 384, 384), plain.Heights(0, 192));
    const int yard = map.Room(Box(384, 0, 640, 384), plain.Floor(-16, "LIQUID1").Ceiling(256, SkyFlat).Special(number));
    map.Room(Box(192, 128, 320, 256), plain.Heights(16, 160).Tag(ShowcaseTag).Special(sectorKind));
    map.Door(Box(64, 384, 128, 400));
    map.Room(Box(0, 400, 192, 464), plain.Walls("ANIM1").Light(96));
    map.Between(hall, yard).Grate("GRATE");
    for (int player = 1; player <= 2; ++player) {
        map.PlayerStart(player, {64, 128 + 64 * player});
        map.DeathmatchStart({128, 128 + 64 * player});
    }
    map.Thing(ActorType::Sentry, {352, 192}, 180);

    // Items lie in the player's way.
    int place = 0;
    // With number 5 this tries types 5, 37, 69 and so on. Types without a positive editor number
    // cannot be placed in a map and are left out.
    for (int type = number; ActorTypeInfoTable.Has(ActorType{type}); type += ShowcaseCount) {
        if (ActorTypeInfoTable[type].editorNumber <= 0) continue;
        const bool isItem = ActorTypeInfoTable[type].flags.Has(ActorFlag::SPECIAL);
        map.Thing(ActorType{type}, isItem ? Point{96, 192} : Point{160 + 96 * place++, 64}, 135);
    }
    for (int sound = 0; sound < 4; ++sound) map.Thing(FirstAmbientThing + sound, {32, 32});
    return map;
}

// The switches lie side by side on the hall's wall at y = 0, which is 384 long and so has room for
// indices 0 to 11.
LineSettings& Switch(MapBuilder& map, int index) {
    return map.Line({(index + 1) * SwitchWidth, 0}, {index * SwitchWidth, 0}).Texture("SW1PLAIN");
}

ByteVector Scripts() {
    ScriptAssembler code;
    code.Script(ShowcaseTag, 1).Print("Started").Op(PCODE_TagWaitDirect, {ShowcaseTag}).End();
    code.OpenScript(2).Here("again").Op(PCODE_IncMapVar, {0}).Push({7}).Delay(3).Op(PCODE_Drop).Goto("again");
    return code.Assemble();
}

// Leaving the level would cut the rest short.
bool EndsLevel(int special) {
    using enum LineSpecial;
    const auto kind = static_cast<LineSpecial>(special);
    return kind == Exit || kind == SecretExit || kind == ExitToMap || kind == ExitToEnding;
}

}  // namespace

MapBuilder Showcase(int number) {
    MapBuilder map = Rooms(MapFormat::Extended, number);
    for (int index = 0; index < Switches; ++index) {
        // Indices 0 to 7 cover the numbers up to 255: level 5 has 5, 37, 69 and on to 229.
        const int special = number + index * ShowcaseCount;
        const bool shapesPolyobject = special == static_cast<int>(LineSpecial::PolyOutline) ||
                                      special == static_cast<int>(LineSpecial::PolyPiece);
        if (EndsLevel(special) || shapesPolyobject) continue;
        Switch(map, index).Use(special, {ShowcaseTag, 1 + number % 2 * 7, 3, 2, 1}).Repeat();
    }
    map.Line({0, 64}, {0, 128}).Special(LineSpecial::IdentifyLine, {ShowcaseTag});
    map.Polyobject(ShowcaseTag, Box(224, 304, 288, 320), {256, 312});
    map.Thing(ActorType::TeleportDestination, {256, 192}).Id(ShowcaseTag);
    map.Thing(ActorType::Warden, {330, 330}).Id(ShowcaseTag).Special(LineSpecial::StartScript, {ShowcaseTag});
    map.Scripts(Scripts());
    return map;
}

MapBuilder ClassicShowcase(int number) {
    constexpr int GeneralStep = 0x283;
    MapBuilder map = Rooms(MapFormat::Classic, number);
    // One switch more than in the extended format, so the plain numbers reach 31 + 8 * 32 = 287.
    for (int index = 0; index <= Switches; ++index) {
        Switch(map, index).Classic(number + index * ShowcaseCount, ShowcaseTag);
    }
    // The step changes several fields at once from level to level. The largest number, 12160 + 31
    // * 643 = 32093, still fits in 16 signed bits.
    Switch(map, Switches + 1).Classic(FirstGeneralSpecial + number * GeneralStep, ShowcaseTag);
    map.Thing(ActorType::TeleportDestination, {256, 192});
    return map;
}

std::string ShowcaseName(int number) { return NumberedMapName(number + 2); }
