// The table of logical sound names, filled from the SNDINFO lumps.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/wad/wad.h"
#include "sound/sound.h"

namespace host {
class Sample;
}

// Longer names are cut to this.
constexpr std::size_t MaxSoundNameLength = 63;

struct SoundEntry {
    std::string Name;
    int Lump = NoLump;

    // Filled on first use.
    std::shared_ptr<const host::Sample> Data;
    int Link = NoSound;  // the entry whose data this one shares
    int LengthMs = 0;
    std::uint32_t Rate = 0;

    int HashNext = NoSound;
    int HashHead = NoSound;  // of the chain whose bucket is this entry's index
};

inline std::vector<SoundEntry> SoundTable;

// The sounds that the channel rules treat specially; set by `S_LoadSndInfo`.
struct SpecialSoundSet {
    int sawUp = NoSound;
    int itemPickup = NoSound;
    int chat = NoSound;
    int rapidFire[3] = {NoSound, NoSound, NoSound};
    int emptyLump = NoLump;
};

inline SpecialSoundSet SpecialSounds;

void S_LoadSndInfo();

// The index of the name, or `NoSound`.
int S_LookupSound(std::string_view name);

// The index of "player/<voice>/<sound>", or `NoSound`.
int S_LookupPlayerSound(std::string_view voice, std::string_view sound);

// Gives the name a lump, adding it to the table when it is new. Returns its index.
int S_DefineSound(std::string_view name, std::string_view lumpName);

// Appends an entry; look-ups find it after the next `S_BuildSoundHash`.
int S_NewSoundEntry(std::string_view name, int lump);
void S_BuildSoundHash();
