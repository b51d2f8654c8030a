// One match of the sample game with monsters, bots, scripts and movers, as a level file and a demo in a folder.
#pragma once

#include <string>
#include <vector>

#include "core/function_ref.h"

// Each starts the whole game, so a process can call only one of them, once. They return the simulation's state after
// the last tic. `folder` is absolute and has a closing slash.
std::string RecordMatch(const std::string& folder);

// `prepare` runs between start-up and the first tic.
std::string ReplayMatch(
    const std::string& folder, std::vector<std::string> switches = {}, FunctionRef<void()> prepare = [] {});
