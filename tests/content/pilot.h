// Plays a level through tic commands: walks a route by finding its way from stop to stop, and shoots what it meets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/demos/demos.h"
#include "content/kit/shapes.h"

class AActor;

struct Stop {
    content::Point at;
    std::optional<int> useFacing{};  // degrees; the pilot presses use there
};

using Route = std::vector<Stop>;

// For the console player.
class Pilot {
public:
    explicit Pilot(Route stops) : route(std::move(stops)) {}

    // Looks at the level and changes nothing in it.
    content::Beat Decide();
    bool HasArrived() const { return stop >= std::ssize(route); }
    std::string Whereabouts() const;

private:
    content::Beat Fight(AActor& body, const AActor& enemy);
    content::Beat Travel(const AActor& body);
    content::Beat Arrive(const AActor& body);
    void FindAnotherWay(const AActor& body);
    void MoveOn(int stops);

    Route route;
    int stop = 0;
    std::vector<content::Point> walk;  // what is left of the way there
    int beatsOnWalk = 0;
    int beatsWithoutWay = 0;
    int setbacks = 0;
    int dodge = 1;
    std::optional<content::Point> lastPlace;
};

// Runs the game ticker for one beat, with this as the console player's command.
void PlayBeat(const content::Beat& beat);
