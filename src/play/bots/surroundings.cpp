/*
 * Keeps one list of actors between calls and rebuilds it only when the thinker census gives a
 * different number made, so repeated calls in a tic cost little.
 */
#include "play/bots/surroundings.h"

#include <optional>
#include <vector>

#include "core/object/thinker_census.h"
#include "world/actor.h"

std::span<const ActorRef> BOT_Surroundings() {
    static std::vector<ActorRef> actors;
    static std::optional<unsigned> listedAt;
    const unsigned made = TakeThinkerCensus().made;
    // An empty listedAt equals no number, so the first call builds the list.
    if (listedAt == made) return actors;

    listedAt = made;
    actors.clear();
    for (AActor& actor : FActorScan()) {
        if (actor.type != ActorType::Bot) actors.emplace_back(&actor);
    }
    return actors;
}
