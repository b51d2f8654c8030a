// Scrolling walls and flats, and floors that carry things along.
#pragma once

struct Sector;

// Starts the scrollers that lines ask for, and clears those lines' specials.
void P_StartScrollers();

// For a sector of one of the conveyor kinds.
void P_StartConveyor(const Sector& sector);
