/*
 * Builds the maps and node files that bot tests run on, and puts bots into a level that is already
 * running. UseRoute only edits the command line, so it has to come before the level starts. AddBot
 * comes afterwards, since it needs a live level to place the actor in.
 */
#include "support/bot_match.h"

#include "core/config/command_line.h"
#include "core/files/bytes.h"

using content::Box;
using enum ActorType;

ByteVector NodeFile(const std::vector<RouteNode>& route) {
    ByteWriter file;
    // The count comes first, then five 32-bit values for each node, so the ten nodes of
    // TwoFortsRoute take 4 + 10 * 20 = 204 bytes.
    file.LE32(route.size());
    for (const RouteNode& node : route) {
        file.LE32(Units(node.at.x));
        file.LE32(Units(node.at.y));
        file.LE32(Degrees(node.degrees));
        file.LE32(static_cast<std::uint32_t>(node.kind));
        file.LE32(node.param);
    }
    return file.data;
}

void UseRoute(const TempFolder& folder, const std::vector<RouteNode>& route) {
    const std::string path = folder.Write("route.nod", NodeFile(route));
    // The first call's path stays on the command line, so a later route is seen only if it is
    // written to the same folder.
    if (CommandLine.HasSwitch("-nodes")) return;
    if (CommandLine.Count() == 0) CommandLine.Append("ulmaris");
    CommandLine.Append("-nodes");
    CommandLine.Append(path);
}

AActor& AddBot(TestLevel& level, content::Point at, int degrees, const std::string& team) {
    // Taken before BOT_AddOne, so that it still names this record if the count changes.
    FBotRecord& bot = Bots[BotCount];
    bot.team = team;
    BOT_AddOne();
    level.Place(*bot.actor, at);
    bot.actor->angle = Degrees(degrees);
    bot.actor->reactionTime = 0;
    return *bot.actor;
}

content::MapBuilder TwoForts() {
    content::MapBuilder map;
    map.Room(Box(0, 0, 768, 768));
    map.Room(Box(768, 64, 1184, 256));
    map.Room(Box(992, 256, 1184, 512));
    map.Room(Box(992, 512, 1408, 704));
    map.Room(Box(1408, 0, 2176, 768));
    map.Thing(BlueCard, BlueBase);
    map.Thing(RedCard, RedBase);
    for (int start = 1; start <= 3; ++start) {
        map.PlayerStart(start, {128 * start, 704});
        map.DeathmatchStart({2176 - 128 * start, 64}, 180);
    }
    map.Thing(Shotgun, {384, 576});
    map.Thing(Shotgun, {1792, 192});
    return map;
}

std::vector<RouteNode> TwoFortsRoute() {
    // The way out runs along y 130 and 570 and the way back along y 650 and 200, so each direction
    // has nodes of its own in the shared passage.
    return {{{256, 384}},  {{700, 130}},  {{1130, 130}}, {{1130, 570}}, {{1480, 570}},
            {{1920, 384}}, {{1480, 650}}, {{1040, 650}}, {{1040, 200}}, {{700, 200}}};
}

content::MapBuilder Armoury() {
    constexpr int Bay = 512;
    constexpr ActorType Weapons[] = {Shotgun, SuperShotgun, Chaingun, RocketLauncher, PlasmaGun, BlastCannon, Chainsaw};
    constexpr ActorType Supplies[] = {LargeHealth, GreenArmor, RocketAmmo, HealthSphere, Invisibility, BlueArmor};
    content::MapBuilder map;
    map.Room(Box(0, 0, 4 * Bay, 4 * Bay));
    map.PlayerStart(1, {32, 32});
    for (int bay = 0; bay < 16; ++bay) {
        // Bay 6 is column 2, row 1, with its centre at (1280, 768). It gets weapon 6, the
        // Chainsaw, and supply 6 % 6 = 0, LargeHealth.
        const int x = bay % 4 * Bay + Bay / 2;
        const int y = bay / 4 * Bay + Bay / 2;
        map.Pillar(Box(x - 96, y - 96, x + 96, y + 96));
        map.DeathmatchStart({x - 160, y}, 90);
        map.Thing(Weapons[bay % std::size(Weapons)], {x - 160, y + 160});
        map.Thing(Supplies[bay % std::size(Supplies)], {x + 160, y});
    }
    return map;
}
