// What platform/ asks of the layers above it.
#pragma once

// sound/music: the song rests while the window is in the background.
void S_SuspendMusic();
void S_ContinueMusic();
