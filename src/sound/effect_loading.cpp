// Turns the sound table's lumps into samples, each lump once.

#include "core/console/print.h"
#include "core/math/convert.h"
#include "core/text/strings.h"
#include "sound/output.h"
#include "sound/sound_lump.h"
#include "sound/sound_table.h"

namespace {

constexpr std::uint32_t DefaultRate = 11025;

int EmptyLump() { return W_GetNumForName("dsempty"); }

// A skin's or gender's missing sound is the male one of the same name.
int LumpInPlaceOf(std::string_view name) {
    constexpr std::string_view Prefix = "player/";
    // Looks for the slash after the skin or gender: from "player/female/death" the name "death" is
    // looked up for the male player.
    const std::size_t slash = name.find('/', Prefix.size());
    if (StartsWithNoCase(name, Prefix) && slash != std::string_view::npos) {
        const int male = S_LookupPlayerSound("male", name.substr(slash + 1));
        // If the male sound has no lump either, the empty one is used.
        if (male != NoSound && SoundTable[male].Lump != NoLump) return SoundTable[male].Lump;
    }
    return EmptyLump();
}

bool ShareLoadedLump(SoundEntry& entry) {
    for (int index = 0; index < std::ssize(SoundTable); ++index) {
        const SoundEntry& other = SoundTable[index];
        // Accepts only entries that hold their own data, so links are one step deep; S_EmitByIndex
        // follows just one. The entry being loaded has no data yet and cannot match itself.
        if (!other.Data || other.Link != NoSound || other.Lump != entry.Lump) continue;
        C_DevPrint("Linked to %s (%d)\n", other.Name.c_str(), index);
        entry.Link = index;
        entry.LengthMs = other.LengthMs;
        entry.Data = other.Data;
        return true;
    }
    return false;
}

void Adopt(SoundEntry& entry, const SoundLump& sound) {
    entry.Rate = sound.rate != 0 ? sound.rate : DefaultRate;
    // Multiplies in 64 bits, since a long sound times 1000 can pass 32 bits. 22050 frames at a
    // rate of 11025 last 2000 ms.
    entry.LengthMs = SaturateToInt(std::int64_t{sound.frames} * 1000 / entry.Rate);
    entry.Data = std::make_shared<host::Sample>(sound.data, sound.type);
}

bool LoadLump(SoundEntry& entry) {
    if (ShareLoadedLump(entry)) return true;
    const ByteVector lump = W_ReadLump(entry.Lump);
    const std::optional<SoundLump> sound = ReadSoundLump(lump, entry.Name.c_str());
    if (sound) Adopt(entry, *sound);
    return sound.has_value();
}

void getsfx(SoundEntry& entry) {
    if (entry.Lump == NoLump) entry.Lump = LumpInPlaceOf(entry.Name);
    if (LoadLump(entry)) return;
    entry.Lump = EmptyLump();
    // The last resort is a default sample. It leaves Data set, so the sound is not loaded again at
    // each request.
    if (!LoadLump(entry)) Adopt(entry, {});
}

}  // namespace

void I_EnsureEffectLoaded(int sound) {
    SoundEntry& entry = SoundTable[sound];
    if (SoundKitOff || entry.Data) return;
    C_DevPrint("loading sound \"%s\" (%d)\n", entry.Name.c_str(), sound);
    getsfx(entry);
}
