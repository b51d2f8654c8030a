/*
 * Turns the bytes of a lump into a description of playable samples, without copying them. A lump
 * that starts with "RIFF" is walked chunk by chunk, its format being decoded first and then
 * checked when the samples turn up; anything else is read as a raw header with samples behind it.
 * Every refusal prints its fault and yields nothing. The result points into the lump, which must
 * therefore outlive it.
 */
#include "sound/sound_lump.h"

#include <algorithm>

#include "core/console/print.h"
#include "core/math/convert.h"
#include "core/text/strings.h"

namespace {

struct WaveFormat {
    static constexpr int Pcm = 1;

    // Kept as a flag, so that the fault is reported only once the data chunk is reached.
    bool tooShort = false;
    unsigned tag = 0;
    int channels = 0;
    std::uint32_t rate = 0;
    int blockAlign = 0;
};

// Returns `nullopt_t`, so a caller can report and give up in one `return`.
std::nullopt_t Refuse(const char* name, const std::string& fault) {
    C_Print("%s: %s\n", name, fault.c_str());
    return std::nullopt;
}

std::optional<SoundLump> ReadRaw(ByteReader lump, const char* name) {
    lump.Skip(sizeof(std::uint16_t));
    SoundLump sound{.rate = lump.LE16(), .frames = lump.LE32()};
    if (lump.Failed()) return Refuse(name, "lump is too short");
    sound.data = lump.Rest();
    if (sound.frames > sound.data.size()) {
        // A count of 1000 with 900 bytes behind it reports 100 missing and plays the 900.
        C_Print("%s is missing %d bytes\n", name, SaturateToInt(sound.frames - std::ssize(sound.data)));
        sound.frames = sound.data.size();
    }
    // Bytes past the count are not sound; they are often padding.
    sound.data = sound.data.first(sound.frames);
    return sound;
}

WaveFormat ReadFormat(ByteReader chunk) {
    WaveFormat format{.tag = chunk.LE16(), .channels = chunk.LE16(), .rate = chunk.LE32()};
    chunk.Skip(sizeof(std::uint32_t));  // bytes a second
    format.blockAlign = chunk.LE16();
    chunk.Skip(sizeof(std::uint16_t));  // bits a sample
    // The fields above take 16 bytes; a longer chunk is fine and its rest is ignored.
    format.tooShort = chunk.Failed();
    return format;
}

std::optional<SoundLump> WaveData(ByteSpan data, const std::optional<WaveFormat>& format, const char* name) {
    using enum host::SampleType;
    if (!format) return Refuse(name, "no fmt chunk");
    if (format->tooShort) return Refuse(name, "fmt chunk too short");
    if (format->tag != WaveFormat::Pcm) return Refuse(name, Format("unknown format %u", format->tag));
    if (data.empty()) return Refuse(name, "no data chunk");
    if (format->channels > 2) return Refuse(name, "too many channels");
    if (format->channels == 0) return Refuse(name, "no channels");
    const int align = format->blockAlign;
    // This also keeps a zero from reaching the division below.
    if (align != 1 && align != 2 && align != 4) return Refuse(name, Format("bad blockalign (%d)", align));
    // The sample width follows from the bytes in a frame: one channel at 1 byte is `Mono8`, two
    // channels at 4 are `Stereo16`.
    const host::SampleType type =
        format->channels == 1 ? (align == 1 ? Mono8 : Mono16) : (align == 2 ? Stereo8 : Stereo16);
    // Only whole frames count: 1002 bytes at 4 a frame give 250.
    return SoundLump{data, type, format->rate, static_cast<std::uint32_t>(data.size() / align)};
}

std::optional<SoundLump> ReadWave(ByteReader lump, const char* name) {
    constexpr std::size_t TagBytes = 4, ChunkHeaderBytes = 8;
    lump.Skip(TagBytes);
    ByteReader form(lump.Bytes(lump.LE32()));
    if (lump.Failed()) return Refuse(name, "lump is too short");
    if (form.FixedText(TagBytes) != "WAVE") return Refuse(name, "not a WAVE file");

    std::optional<WaveFormat> format;
    while (form.Remaining() >= ChunkHeaderBytes) {
        const std::string_view tag = form.FixedText(TagBytes);
        const std::size_t size = form.LE32();
        // A chunk that claims more than is left is cut to what is there.
        const ByteSpan chunk = form.Bytes(std::min(size, form.Remaining()));
        if (tag == "fmt ") format = ReadFormat(ByteReader(chunk));
        // Returns at the first data chunk, so the fmt chunk must come before it.
        if (tag == "data") return WaveData(chunk, format, name);
    }
    return Refuse(name, "no data chunk");
}

}  // namespace

std::optional<SoundLump> ReadSoundLump(ByteSpan lump, const char* name) {
    return TextOf(lump).starts_with("RIFF") ? ReadWave(ByteReader(lump), name) : ReadRaw(ByteReader(lump), name);
}
