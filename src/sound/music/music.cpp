/*
 * Keeps at most one song loaded, with its name and whether it is held. S_SwitchMusic finds the
 * data in a file or a lump, ends the old song and starts the new one. Ending a song also lifts the
 * hold, so the next one does not inherit it.
 */
#include "sound/music/music.h"

#include <optional>
#include <string>
#include <utility>

#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/files/whole_file.h"
#include "core/text/strings.h"
#include "core/wad/wad.h"
#include "sound/music/songs.h"

FConsoleVariable snd_musicvolume("snd_musicvolume", "9", CVF_CONFIG,
                                 [](FConsoleVariable& self) { S_SetMusicLevel(self.Int()); });

namespace {

std::string MusicName;
std::unique_ptr<MusicSong> Song;  // null, too, when the named one could not be played
bool MusicHeld = false;

bool MayNameFile(std::string_view name, MusicSource source) {
    // A name with a slash or backslash is not tried as a file under PlainFile, but can still be
    // looked up as a lump.
    if (source == MusicSource::PlainFile) return name.find_first_of("/\\") == std::string_view::npos;
    return source == MusicSource::AnyPath;
}

std::optional<ByteVector> ReadMusic(const std::string& name, MusicSource source) {
    if (MayNameFile(name, source)) {
        // A readable file takes precedence over a lump of the same name.
        if (auto file = M_TryReadWholeFile(name)) return file;
    }
    if (const int lump = W_TryNumForName(name); lump != NoLump) return W_ReadLump(lump);
    C_Print("Music lump \"%s\" not found\n", Printable(name.substr(0, LumpName::MaxLength)).c_str());
    return {};
}

}  // namespace

void S_SwitchMusic(std::string_view name, bool looping, MusicSource source) {
    // The same song plays on without a restart, even if `looping` differs. If it could not be
    // created before, Song is null and it is tried again.
    if (Song && EqualsNoCase(MusicName, name)) return;
    if (name.empty()) return S_EndMusic();
    const std::optional<ByteVector> data = ReadMusic(std::string(name), source);
    // Returns before the old song is ended, so music that cannot be found leaves the current song
    // playing.
    if (!data) return;
    S_EndMusic();
    // Set after S_EndMusic, which clears the name.
    MusicName = name;
    Song = I_CreateSong(*data);
    I_StartSong(Song.get(), looping);
}

void S_PlayMusicOnce(std::string_view name) { S_SwitchMusic(name, false); }

void S_EndMusic() {
    S_ContinueMusic();
    I_EndSong(Song.get());
    Song.reset();
    MusicName.clear();
}

void S_SuspendMusic() {
    // Without a song the flag is left alone, and a second call does not hold the song again.
    if (Song && !std::exchange(MusicHeld, true)) I_HoldSong(Song.get());
}

void S_ContinueMusic() {
    if (std::exchange(MusicHeld, false)) I_ContinueSong(Song.get());
}

void S_SetMusicLevel(int level) {
    if (level < 0 || level > 127) {
        C_Print("Attempt to set music volume at %d", level);
    } else {
        I_ApplyModuleVolume(level);
    }
}
