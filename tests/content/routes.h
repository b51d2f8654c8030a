// The way through each level of the campaign: its doors, lifts, keys and levers, and a few supplies.
#pragma once

#include "pilot.h"

namespace routes {

constexpr int East = 0, North = 90, West = 180, South = 270;

inline const Route LandingStage{
    {{0, -100}},           {{448, 540}},          {{-416, 376}, North},  // armour, then the warehouse
    {{-448, 704}},         {{-768, 864}, North},  {{-768, 960}},         // shotgun and lift
    {{-512, 1208}, North}, {{-480, 1508}, North},                        // the gate's lever
    {{-512, 1288}, South}, {{-416, 456}, South},  {{0, 560}},
    {{1648, 992}},         {{320, 1528}, North},  // key and its door
    {{320, 2168}, North},  {{320, 2372}, North}};

inline const Route PumpHalls{
    {{0, -200}},           {{0, -72}, North}, {{-568, 320}, West}, {{-1024, 340}},   // two guns
    {{-1216, 568}, North}, {{-1216, 700}},    {{-1216, 1632}},     {{-1248, 1952}},  // blue key and teleporter
    {{568, 320}, East},    {{1184, 352}},     {{1700, 352}, East},                   // the stairs' switch
    {{648, 960}, West},    {{496, 1344}},     {{0, 1400}, North},                    // red key and its door
    {{0, 2336}, North},    {{0, 2432}},       {{0, 2680}, North},  {{0, 2884}, North}};

inline const Route CourtToWell{
    {{0, -736}},        {{-884, 64}, West}, {{-1640, 64}}, {{-1344, 1188}, North},  // launcher and lever
    {{-972, 64}, East}, {{800, 64}},        {{1376, 32}}};

inline const Route SunkenOrrery{
    {{0, -960}},       {{0, -776}, North}, {{-696, 0}, West},    {{-1560, 500}}, {{-1568, 1028}, North},  // grotto
    {{-776, 0}, East}, {{696, 0}, East},   {{1472, 964}, North},                  // winding room
    {{776, 0}, West},  {{0, 1120}},        {{0, -696}, South},   {{32, -1376}}};  // key

inline const Route CourtToGate{{{1320, -250}}, {{1580, -170}},      {{1580, 240}},      {{1170, 240}},  // up the well
                               {{0, -320}},    {{-64, 884}, North}, {{0, 1448}, North}, {{0, 1652}, North}};

inline const Route FoundryHeart{
    {{0, -1400}},         {{-200, -1380}},    {{0, -1270}},        {{-570, -556}}, {{0, -392}, North},  // arms
    {{624, 96}},          {{-624, 96}},       {{0, 504}, North},   {{0, 736}},     {{0, 888}, North},   // key
    {{-932, 1728}, West}, {{0, 2660}, North}, {{932, 1728}, East}, {{420, 1728}}};                      // levers

}  // namespace routes
