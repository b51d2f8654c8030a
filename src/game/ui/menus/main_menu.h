// The main menu, and the ways into the menus that its lines lead to.
#pragma once

class Menu;

Menu& M_MainMenu();

// Fit the main and the episode menu to the edition.
void M_InitMainMenu();
void M_InitEpisodeMenu();

// Each pushes its menu, or says why it cannot.
void M_ChooseNewGame();
void M_ChooseLoad();
void M_ChooseSave();
void M_ChooseOptions();
// Ends the program when an option menu names a cvar that does not exist.
void M_RequireOptionCvars();
void M_ChoosePlayerSetup();
// Ends the program when the player setup names a cvar that does not exist.
void M_RequirePlayerSetupCvars();

// To be called with a request for a game: the full console, if it is up, may then be put away.
void M_LeaveFullConsole();
