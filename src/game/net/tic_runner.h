// Runs the game's tics as the nodes deliver their commands.
#pragma once

// Waits for the clock, then runs the tics that every node has delivered. Once per pass of the main loop.
void TryRunTics();

// Builds one command and runs one tic, whatever the clock says. Takes the place of TryRunTics under SingleTics.
void RunSingleTic();
