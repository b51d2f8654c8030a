// Choosing the one song that plays.
#pragma once

#include <string_view>

class FConsoleVariable;
extern FConsoleVariable snd_musicvolume;

// Where a song's name may lead. Names from peers and demos are `LumpOnly`, names from game data `PlainFile` (no
// folder), and only what the user typed may be any path.
enum class MusicSource { LumpOnly, PlainFile, AnyPath };

// An empty name ends the music; a name that cannot be found leaves the old song playing.
void S_SwitchMusic(std::string_view name, bool looping, MusicSource source = MusicSource::PlainFile);
void S_PlayMusicOnce(std::string_view name);
void S_EndMusic();

// Hold a MUS or MIDI song while the game is paused or its window is in the background; a module plays on.
void S_SuspendMusic();
void S_ContinueMusic();

// The level of tracker modules, from 0 to 127.
void S_SetMusicLevel(int level);
