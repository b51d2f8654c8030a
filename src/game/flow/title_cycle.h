// What is shown while no game runs: the title page, the attract demos and the credit pages, in turn.
#pragma once

// Raised while the cycle waits to be advanced, which is done before the next tic.
inline bool TitleAdvanceRequested = false;

// Raised by the player set-up menu, whose figure needs the pages behind it rather than a demo.
inline bool TitleDemosHeldOff = false;

void D_BeginTitleSequence();
void D_RequestTitleAdvance();
void D_AdvanceTitleSequence();
void D_TickTitlePage();
void D_DrawTitlePage();

// For when a game or a demo has taken the pages' place.
void D_ReleaseTitlePage();
