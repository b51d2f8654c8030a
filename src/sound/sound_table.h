// The table of logical sound names, filled from the SNDINFO lumps.
#pragma once

#include <string_view>

#include "sound/sound.h"

void S_LoadSndInfo();

// The index of the name, or `NoSound`.
int S_LookupSound(std::string_view name);

// Gives the name a lump, adding it to the table when it is new. Returns its index.
int S_DefineSound(std::string_view name, std::string_view lumpName);

// Appends an entry; look-ups find it after the next `S_BuildSoundHash`.
int S_NewSoundEntry(std::string_view name, int lump);
void S_BuildSoundHash();
