// The one description of the simulation's state, by which tests compare two runs, two nodes or a game and its reload.
//
//     const std::string before = DescribeSimulation();
//     ...
//     EXPECT_EQ(FirstDifference(before, DescribeSimulation()), "");
#pragma once

#include <string>
#include <string_view>

// A line "name = value" for each field of the random streams, the level's counters, the script variables, players,
// bots, sectors, lines, polyobjects and thinkers. It holds no address, so it may go through a file to another process.
// It leaves out what only presentation or the local node decides: the lines' seen flag, sound sequences, ambient
// things' countdowns, particles, cameras, and opacity or visibility chosen by a local cvar.
std::string DescribeSimulation();

// Empty when two descriptions are equal; otherwise it names the first field to differ, with both values.
std::string FirstDifference(std::string_view expected, std::string_view actual);
