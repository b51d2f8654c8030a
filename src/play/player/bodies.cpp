// Tells the thinker list and the archive which actors are the players' bodies, for travel within a hub.
#include "core/upcalls.h"
#include "world/player.h"

std::optional<int> P_PlayerOfBody(const DObject& object) {
    const AActor* const actor = ObjectAs<AActor>(&object);
    if (!actor || !actor->player || actor->player->body != actor) return std::nullopt;
    return IndexOf(*actor->player);
}

DObject* P_BodyOfPlayer(int player) {
    return player >= 0 && player < MaxPlayers ? Players[player].body.Get() : nullptr;
}
