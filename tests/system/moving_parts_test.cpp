// Polyobjects, doors and scripts at work in the real program, as seen on its screen.
#include <gtest/gtest.h>

#include "content/kit/map_builder.h"
#include "content/kit/script_assembler.h"
#include "core/console/command.h"
#include "support/running_game.h"
#include "support/virtual_desktop.h"
#include "world/geometry.h"

namespace {

using content::Box;
using enum LineSpecial;

// The player looks at a slab, behind which is a shut door, behind which is a pitch-dark room.
content::MapBuilder SlabBeforeDoor() {
    const content::RoomStyle lit{
        .light = 255, .floorFlat = "FLAGS", .ceilingFlat = "FLAGS", .wall = "BASALTB", .lintel = "DOOR"};
    content::MapBuilder map;
    map.Room(Box(0, -256, 384, 256), lit);
    map.Door(Box(384, -64, 400, 64), lit.Tag(1));
    map.Room(Box(400, -256, 1024, 256), lit.Light(0));
    map.Polyobject(1, Box(192, -48, 224, 48), {208, 0}, {.wall = "BRASS"});
    map.PlayerStart(1, {32, 0});
    map.DeathmatchStart({32, 0});

    content::ScriptAssembler code;
    code.OpenScript(1).Delay(100).Special(OpenDoor, {1, 64}).Op(PCODE_TagWaitDirect, {1});
    code.Delay(20).Special(PolyTurnLeft, {1, 32, 64}).Op(PCODE_PolyWaitDirect, {1});
    code.Special(PolyMove, {1, 32, 64, 128}).Op(PCODE_PolyWaitDirect, {1}).PrintToAll("The way is clear").End();
    map.Scripts(code.Assemble());
    return map;
}

// The average of the green channel over a patch in the middle of the view.
int BrightnessAhead(RunningGame& game, const std::string& file) {
    constexpr int Reach = 4;
    C_ExecuteText("screenshot " + file);
    game.RunTics(2);
    const Screenshot shot = ReadPcx(game.Folder().Read(file));
    int sum = 0;
    for (int y = -Reach; y < Reach; ++y) {
        for (int x = -Reach; x < Reach; ++x) sum += shot.At(shot.width / 2 + x, shot.height * 2 / 5 + y) >> 8 & 0xFF;
    }
    return sum / (4 * Reach * Reach);
}

TEST(MovingParts, ScriptOpensADoorAndTakesAPolyobjectOutOfTheView) {
    RunningGame game;
    SlabBeforeDoor().ToWad().Save("slab.wad");
    game.Start({"-file", "slab.wad", "-warp", "1"});
    game.RunTics(125);
    EXPECT_EQ(Sectors[1].ceilingHeight, Units(124));
    const int slab = BrightnessAhead(game, "slab.pcx");

    game.RunTics(90);
    EXPECT_TRUE(game.Printed().Contains("The way is clear"));
    EXPECT_LT(BrightnessAhead(game, "clear.pcx"), slab / 2);
}

}  // namespace
