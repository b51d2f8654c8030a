// What the map builder writes, as the engine loads it.
#include <gtest/gtest.h>

#include "support/test_level.h"
#include "world/polyobject.h"

namespace {

using content::Box;

TEST(BuiltLevel, PolyobjectsStandWhereTheyWereDrawnWithTheirSpecials) {
    content::MapBuilder map;
    map.Room(Box(0, 0, 256, 256));
    // A strip 32 units wide that joins the two rooms, so the polyobjects stand in different rooms
    // of one connected level.
    map.Room(Box(256, 64, 288, 192));
    map.Room(Box(288, 0, 544, 256));
    map.Polyobject(3, Box(100, 120, 164, 136), {104, 128}).Use(LineSpecial::PolyTurnLeft, {3, 8, 64});
    map.Polyobject(4, Box(400, 96, 416, 160), {408, 100}, {.crushes = true});
    map.PlayerStart(1, {32, 32});
    const TestLevel level(map);

    ASSERT_EQ(Polyobjects.size(), 2u);
    // The order in which polyobjects are loaded is not relied on, so the gate is found by its tag.
    const Polyobject& gate = Polyobjects[Polyobjects[0].Tag == 3 ? 0 : 1];
    EXPECT_FALSE(gate.Crush);
    EXPECT_EQ(gate.StartSpot.x, Units(104));
    content::Bounds bounds;
    for (const Vertex& corner : gate.BasePoints) bounds.Add(content::Point{corner.x / FixedOne, corner.y / FixedOne});
    // Corners are kept relative to the anchor: 100 - 104 = -4 and 120 - 128 = -8, up to 164 - 104
    // = 60 and 136 - 128 = 8.
    EXPECT_EQ(bounds.Corners(), Box(-4, -8, 60, 8));
    EXPECT_NO_THROW(level.LineWith(LineSpecial::PolyTurnLeft));
}

}  // namespace
