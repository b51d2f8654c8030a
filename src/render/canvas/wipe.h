// The transition from the last frame of one game phase to the first of the next: melt, burn or crossfade.
#pragma once

// Reads `wipetype` and keeps a copy of the screen as it stands.
void Wipe_CaptureOld();
// Keeps a copy of the newly drawn screen and puts the old one back.
void Wipe_CaptureNew();
// Draws the wipe that many tics further on. Returns true once it is over and the screen shows the new picture.
bool Wipe_Advance(int tics);
