// What platform/ asks of the layers above it.
#pragma once

#include <string>

// sound/music: the song rests while the window is in the background.
void S_SuspendMusic();
void S_ContinueMusic();

// game/net: a line for the packet log on a datagram that the network driver passed over.
void Net_DebugRefusedDatagram(const std::string& line);
