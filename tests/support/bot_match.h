// Maps, routes and contestants for the tests of bots.
#pragma once

#include <vector>

#include "play/bots/bots.h"
#include "play/bots/nodes.h"
#include "support/temp_folder.h"
#include "support/test_level.h"

struct RouteNode {
    content::Point at;
    NodeKind kind = NodeKind::Plain;
    int param = 0;
    int degrees = 0;
};

ByteVector NodeFile(const std::vector<RouteNode>& route);

// Puts "-nodes" and a file with the route on the command line, for the levels that start from now on.
void UseRoute(const TempFolder& folder, const std::vector<RouteNode>& route);

// Adds a bot, and moves it from its start to the given place.
AActor& AddBot(TestLevel& level, content::Point at, int degrees = 0, const std::string& team = "red");

// Two armed halls joined by a dog-leg, out of sight of one another. The blue flag and the player starts are in the
// western one, the red flag and the deathmatch starts in the eastern one. The route goes there and back.
inline constexpr content::Point BlueBase{128, 384};
inline constexpr content::Point RedBase{2048, 384};
content::MapBuilder TwoForts();
std::vector<RouteNode> TwoFortsRoute();

// A pillared hall with sixteen deathmatch starts, every weapon, and supplies.
content::MapBuilder Armoury();
