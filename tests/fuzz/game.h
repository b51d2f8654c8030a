// The game that the targets feed: the fixture with the sample game's sounds and menus, on the sealed machine.
#pragma once

#include <initializer_list>
#include <string_view>

#include "fuzz/input.h"

// Lumps that are there for `ReplaceLumps` to fill, as are the last of each kind of text lump and the pictures
// "PIECE" and "PIECE2".
inline constexpr const char* SpareMap = "MAP40";
inline constexpr const char* SpareClassicMap = "MAP41";
inline constexpr const char* SpareSong = "SONG";
inline constexpr const char* SpareSound = "NOISE";  // and its logical name

// A skin named "diver", with its pictures.
content::WadFile Skin();

// Some columns of one or two posts.
ByteVector SmallPicture(int width = 4, int height = 6);
void AddPictures(content::WadFile& wad, std::initializer_list<const char*> names);

// Makes the game's files.
void InstallGame();

// The real start-up, with one more file over the game's. It ends on MAP01.
void StartUp(ByteSpan addOnFile = {});

// Both, and the first tics, so that no input pays for what they load.
void StartGame();

// Leaves whatever the last input was doing, and puts the bots, the buttons and the cvars back.
void ResetGame();

// Gives the lumps from the last one named `first` on the contents of the input's, in order.
void ReplaceLumps(std::string_view first, const Input& input, std::size_t limit = 1);

void EnterMap(std::string_view name);

// One pass of the main loop, with its sound.
void RunPass(bool drawn);

// Runs, turns, shoots and uses, and draws some of the frames.
void Play(int tics);

// Gives the player everything, and puts one of the weapons into his hands.
void Arm(std::size_t choice);

// Runs every line's special, as if the player had set it off.
void SetOffEveryLine();
