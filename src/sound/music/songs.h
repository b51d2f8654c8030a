// Songs of each kind, and the devices that play them.
#pragma once

#include <memory>

#include "core/files/bytes.h"

class MusicSong {
public:
    virtual ~MusicSong() = default;

    // Returns false when it could not be started.
    virtual bool Start(bool looping) = 0;
    virtual void Halt() = 0;
    virtual void Hold() {}
    virtual void Continue() {}

    // From 0 to 1 for MIDI songs, to nearly 2 for modules.
    virtual void ApplyVolume(float volume) = 0;
    virtual bool UsesMidiDevice() const = 0;
};

void I_InitMusic();

// Tells the kind by the first bytes. Null, with the reason printed, for data that cannot be played.
std::unique_ptr<MusicSong> I_CreateSong(ByteSpan data);

// These accept null.
void I_StartSong(MusicSong* song, bool looping);
void I_EndSong(MusicSong* song);
void I_HoldSong(MusicSong* song);
void I_ContinueSong(MusicSong* song);

void I_ApplyModuleVolume(int level);
