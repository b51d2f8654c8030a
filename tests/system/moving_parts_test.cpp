// Polyobjects, doors and scripts at work in the real program, as seen on its screen.
#include <gtest/gtest.h>

#include "content/kit/map_builder.h"
#include "content/kit/script_assembler.h"
#include "core/console/command.h"
#include "core/math/tics.h"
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

Screenshot Shoot(RunningGame& game, const std::string& file) {
    C_ExecuteText("screenshot " + file);
    game.RunTics(2);
    return ReadPcx(game.Folder().Read(file));
}

// Within the rows where a centred message stands.
int PixelsChanged(const Screenshot& before, const Screenshot& after) {
    int changed = 0;
    for (int y = before.height / 4; y < before.height * 2 / 5; ++y) {
        for (int x = 0; x < before.width; ++x) changed += before.At(x, y) != after.At(x, y);
    }
    return changed;
}

// The average of the green channel over a patch in the middle of the view.
int BrightnessAhead(const Screenshot& shot) {
    constexpr int Reach = 4;
    int sum = 0;
    for (int y = -Reach; y < Reach; ++y) {
        for (int x = -Reach; x < Reach; ++x) sum += shot.At(shot.width / 2 + x, shot.height * 2 / 5 + y) >> 8 & 0xFF;
    }
    return sum / (4 * Reach * Reach);
}

TEST(MovingParts, ScriptOpensADoorAndTakesAPolyobjectOutOfTheViewAndSaysSo) {
    RunningGame game;
    SlabBeforeDoor().ToWad().Save("slab.wad");
    game.Start({"-file", "slab.wad", "-warp", "1"});
    game.RunTics(125);
    EXPECT_EQ(Sectors[1].ceilingHeight, Units(124));
    const int slab = BrightnessAhead(Shoot(game, "slab.pcx"));

    game.RunTics(90);
    EXPECT_TRUE(game.Printed().Contains("The way is clear"));
    const Screenshot announced = Shoot(game, "announced.pcx");
    game.RunTics(Seconds(3));
    const Screenshot clear = Shoot(game, "clear.pcx");
    EXPECT_LT(BrightnessAhead(clear), slab / 2);
    EXPECT_GT(PixelsChanged(announced, clear), 100);
    EXPECT_EQ(PixelsChanged(clear, Shoot(game, "still.pcx")), 0);
}

}  // namespace
