// The bots in a savegame. The level's snapshot holds their bodies, but nothing that makes them bots.

#include <algorithm>

#include "core/archive/object_archive.h"
#include "play/bots/bots.h"
#include "play/bots/nodes.h"
#include "play/bots/routes.h"
#include "play/level/save_sections.h"

namespace {

// One list of calls serves both saving and loading, so its order is the layout of the section. The
// references `actor` and `goal` are not in it; they go through TransferReferences.
void TransferRecord(FObjectArchive& archive, FBotRecord& bot) {
    archive.Transfer(bot.forwardMove, bot.sideMove, bot.armor, bot.frags, std::span(bot.powers), bot.team,
                     bot.colorIndex, bot.dodging, bot.strafeTics, bot.lostTics, bot.hasGoal, bot.guarding,
                     bot.currentNode, bot.onRoute, bot.nextNode, bot.destinationNode, bot.carriesFlag);
    archive.Transfer(bot.cells, bot.rockets, bot.bullets, bot.shells, bot.weapon, bot.hasChainsaw, bot.hasShotgun,
                     bot.hasSuperShotgun, bot.hasChaingun, bot.hasLauncher, bot.hasPlasma, bot.hasBFG);
    archive.Transfer(bot.sawTics, bot.pistolTics, bot.plasmaTics, bot.rocketTics, bot.superShotgunPhase,
                     bot.shotgunTics, bot.chaingunTics, bot.bfgCharge, bot.bfgCharging, bot.superShotgunFiring);
    archive.Check(bot.team.size() <= MaxBotTeamLength, "bot team");
    // The index selects from the 11 entries of BotColorStrings, so 0 to 10 pass.
    archive.Check(bot.colorIndex >= 0 && bot.colorIndex < std::ssize(BotColorStrings), "bot colour");
    archive.Check(bot.weapon >= BotWeapon::Fist && bot.weapon <= BotWeapon::BlastCannon, "bot weapon");
}

// Gathers one reference from each record into an array, transfers them together and puts each back
// in its slot; `field` tells which reference.
void TransferReferences(FObjectArchive& archive, std::span<FBotRecord, MaxBots> bots, ActorRef FBotRecord::*field) {
    std::array<ActorRef, MaxBots> actors;
    std::ranges::transform(bots, actors.begin(), field);
    TransferActorsByPlace(archive, actors);
    for (int slot = 0; slot < MaxBots; ++slot) bots[slot].*field = actors[slot];
}

// Corpses included.
void TransferBodies(FObjectArchive& archive) {
    // Nothing in the file says which body an entry belongs to, so loading has to meet the bodies
    // in the order in which they were saved.
    for (AActor& body : FActorScan()) {
        if (body.type != ActorType::Bot) continue;
        auto slot = static_cast<std::uint8_t>(body.botIndex);
        archive.Transfer(slot, AsByte(body.botActive), body.moveAngle);
        // BotOf uses `botIndex` as a subscript unchecked, so the number is tested before the body
        // gets it.
        archive.Check(slot < MaxBots, "bot number");
        body.botIndex = slot;
    }
}

// Each body that thinks must be the one body of a bot in the game.
void CheckBodies(FObjectArchive& archive, std::span<const FBotRecord> bots, int count) {
    // Record and body must point at each other, hence a loop for each direction. If two active
    // bodies both claimed slot 3, only one could be that record's `actor`, and the second loop
    // would reject the other.
    for (int slot = 0; slot < MaxBots; ++slot) {
        const AActor* const body = bots[slot].actor;
        archive.Check(!body || (body->type == ActorType::Bot && body->botIndex == slot), "bot body");
    }
    for (const AActor& body : FActorScan()) {
        archive.Check(!body.botActive || (body.botIndex < count && bots[body.botIndex].actor == &body), "bot body");
    }
}

// The game may have been saved with another node file.
void LeaveUnknownRoute(FBotRecord& bot) {
    // With 10 nodes, 0 to 10 pass and 11 does not.
    const auto isKnown = [](int node) { return node >= 0 && node <= BotNodeCount(); };
    if (isKnown(bot.currentNode) && isKnown(bot.nextNode) && isKnown(bot.destinationNode)) return;
    bot.currentNode = 0;
    if (bot.actor) BOT_ResetRoute(*bot.actor);
}

// Works on copies, so that a damaged file leaves no damaged list.
void PersistBots(FObjectArchive& archive) {
    std::array<FBotRecord, MaxBots> bots = Bots;
    std::int32_t count = BotCount;
    archive.Transfer(count, BotRespawnTics);
    archive.Check(count >= 0 && count <= MaxBots, "number of bots");
    // Every slot is transferred, used or not, so the section does not depend on `count`.
    for (FBotRecord& bot : bots) TransferRecord(archive, bot);
    TransferReferences(archive, bots, &FBotRecord::actor);
    TransferReferences(archive, bots, &FBotRecord::goal);
    TransferBodies(archive);
    if (archive.IsWriting()) return;

    // Needs the references as well as the bodies' numbers, so it follows both transfers.
    CheckBodies(archive, bots, count);
    Bots = bots;
    BotCount = count;
    // BotsInGame reads the global list and count, which therefore have to be in place by now.
    for (FBotRecord& bot : BotsInGame()) LeaveUnknownRoute(bot);
}

const SaveSection botSection("BOTS", PersistBots);

}  // namespace
