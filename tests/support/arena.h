// Rooms and targets for the tests of fighting.
#pragma once

#include "support/test_level.h"

inline constexpr PlayerCommand HoldFire{.buttons = BT_Attack};

// One room from (0, 0) to (1024, 1024), in which the players start at (128, 512), (128, 576), ... facing east.
inline content::MapBuilder Arena(const content::RoomStyle& style = {}) {
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 1024, 1024), style);
    for (int player = 1; player <= 4; ++player) {
        map.PlayerStart(player, {128, 448 + 64 * player});
        map.DeathmatchStart({128, 448 + 64 * player});
    }
    return map;
}

inline constexpr int DummyHealth = 100000;

// Something to shoot at that neither dies, fights back nor is pushed. It takes over a spare type.
inline AActor& SpawnDummy(TestLevel& level, content::Point at) {
    constexpr ActorType Spare{169};
    ActorTypeInfo& info = ActorTypeInfoTable[Spare];
    info.hitPoints = DummyHealth;
    info.height = Units(56);
    info.mass = 0;
    info.flags = ActorFlag::SOLID | ActorFlag::SHOOTABLE;
    return level.Spawn(Spare, at);
}

inline int DamageTo(const AActor& dummy) { return DummyHealth - dummy.health; }
