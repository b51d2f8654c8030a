// Plain sounds for tests, and the start of the sound system on a TestLevel.
#pragma once

#include <cstdlib>

#include "content/kit/wad_file.h"
#include "content/kit/wave.h"
#include "sound/output.h"
#include "sound/sound_table.h"

// "TONE" is two seconds of 441 Hz and "BLIP" a fiftieth of one. The test's own names follow "a" to "e", all tones.
inline content::WadFile SoundData(const std::string& sndinfo = "", std::string_view sndseq = "") {
    content::WadFile wad;
    wad.Add("TONE", content::Tone(content::Timbre::Pure, 2, 441).RiffLump());
    wad.Add("BLIP", content::Tone(content::Timbre::Pure, 0.02f, 441).RawLump());
    wad.AddText("SNDINFO", "a TONE b TONE c TONE d TONE e TONE blip BLIP\n" + sndinfo);
    wad.AddText("SNDSEQ", sndseq);
    return wad;
}

inline void StartTestSound() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    I_InitSound();
    S_LoadSndInfo();
    S_Init();
}
