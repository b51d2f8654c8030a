// What the two levels of the hub know of each other, and the deep water that both have.
#pragma once

#include "content/maps/site.h"

namespace content {

constexpr int TideCourtLevel = 3, OrreryLevel = 4, FoundryLevel = 5;
constexpr int FromOrrery = 1;           // the court's second entrance
constexpr int RaiseCausewayScript = 1;  // the court's; the orrery starts it

// Floods the rooms tagged `tag`, whose ceilings must all be at `ceiling`, up to `surface`. What is seen under water
// comes from a closet at `outOfTheWay`, which is tagged `lookTag`.
inline void DeepWater(Site& map, Point outOfTheWay, int tag, int surface, int ceiling, int lookTag) {
    const RoomStyle below{.light = 160, .tag = lookTag, .floorFlat = "SAND", .ceilingFlat = "WATER1", .wall = "BASALT"};
    map.Room(Square(outOfTheWay, 32), below.Heights(surface, ceiling));
    map.Line(outOfTheWay + Point{-32, 32}, outOfTheWay + Point{32, 32}).Special(LineSpecial::HeightSource, {tag, 1});
    map.Put(ActorType::WaterZone, outOfTheWay);
}

inline ScriptAssembler& TintUnderwater(ScriptAssembler& code, int lookTag) {
    return code.Special(LineSpecial::SectorTint, {lookTag, 130, 220, 255})
        .Special(LineSpecial::SectorFade, {lookTag, 8, 56, 80});
}

}  // namespace content
