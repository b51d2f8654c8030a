// The lumps that hold the sound effects, give them their names and string them into sequences.

#include <sstream>

#include "content/audio/audio.h"
#include "content/audio/effects.h"

namespace content {
namespace {

// Each text is what follows the number in a $ambient line of SNDINFO: the sound's logical name,
// how it is heard, when it plays and its volume. The name has to be one that Effects() supplies,
// as `ambient/drip` is; `random 1.5 5` waits between 1.5 and 5 seconds. A new Ambience gets no
// definition until it has a row here.
constexpr std::pair<Ambience, const char*> Ambiences[] = {
    {Ambience::Surf, "ambient/surf point continuous 0.6"},
    {Ambience::Drips, "ambient/drip point random 1.5 5 0.7"},
    {Ambience::Machinery, "ambient/machinery point 1.5 continuous 0.7"},
    {Ambience::Furnace, "ambient/furnace point 2 continuous 0.7"},
    {Ambience::Wind, "ambient/wind continuous 0.3"},
    {Ambience::Waterfall, "ambient/waterfall point 1.5 continuous 0.7"},
    {Ambience::DeepCall, "ambient/deepcall surround random 14 35 0.5"},
    {Ambience::Clockwork, "ambient/clockwork point 2 periodic 1 0.7"},
};

// A sequence stays at "stopsound" or "nostopcutoff", so those come last.
constexpr std::string_view Sequences = R"(:DoorOpenNormal
    play doors/open
    nostopcutoff
end
:DoorCloseNormal
    play doors/close
    nostopcutoff
end
:DoorOpenBlazing
    play doors/fastopen
    nostopcutoff
end
:DoorCloseBlazing
    play doors/fastclose
    nostopcutoff
end
:DoorNormal
    door 0
    playrepeat plats/pt1_mid
    stopsound plats/pt1_stop
end
:DoorHeavy
    door 1
    platform 1
    playrepeat world/stonemove
    stopsound plats/pt1_stop
end
:Platform
    platform 0
    playuntildone plats/pt1_strt
    playrepeat plats/pt1_mid
    stopsound plats/pt1_stop
end
:Floor
    playrepeat world/stonemove
    stopsound plats/pt1_stop
end
:CeilingNormal
    playrepeat plats/pt1_mid
end
:CeilingSemiSilent
    stopsound plats/pt1_stop
end
:Water
    platform 6
    door 6
    playrepeat ambient/waterfall
end
:PlatformMetal
    platform 2
    playuntildone plats/pt1_strt
    playrepeat ambient/machinery
    stopsound plats/pt1_stop
end
:PlatformMetal2
    platform 9
    playrepeat plats/pt1_mid
    stopsound switches/normbutn
end
:DoorMetal
    door 2
    playuntildone doors/open
    playrepeat plats/pt1_mid
    stopsound plats/pt1_stop
end
:DoorMetal2
    door 9
    playrepeat ambient/machinery
    stopsound switches/normbutn
end
:DoorCreak
    door 3
    play doors/creak
    nostopcutoff
end
:Lava
    platform 5
    door 5
    playrepeat ambient/furnace
end
:Ice
    platform 7
    door 7
    playrepeat world/icemove
end
:Earth
    platform 8
    door 8
    playrepeat world/stonemove
end
:Wind
    playrepeat ambient/wind
end
:Silence
    platform 4
    door 4
end
)";

std::string SoundInfo() {
    std::string text;
    for (const Effect& effect : Effects()) {
        std::istringstream names(effect.names);
        // One lump may answer to several names, each on a line of its own: `misc/chat misc/chat2
        // Chat` yields three lines that all end in DSCHAT.
        for (std::string name; names >> name;) text += name + " " + effect.lump + "\n";
    }
    // The enumerator's value becomes the index, so Surf gives `$ambient 1 ambient/surf point
    // continuous 0.6`, which thing 14001 plays. Renumbering Ambience changes what things already
    // placed in a map play.
    for (const auto& [ambience, definition] : Ambiences) {
        text += "$ambient " + std::to_string(static_cast<int>(ambience)) + " " + definition + "\n";
    }
    return text;
}

}  // namespace

void AddSoundEffects(WadFile& wad) {
    for (const Effect& effect : Effects()) {
        // Eight bits hiss audibly in a long, quiet sound.
        const Wave wave = effect.wave.Peaking(effect.level);
        // The test counts the samples of the finished wave, not a length given in the effect
        // tables. A wave of exactly WaveRate / 2 samples still goes out raw.
        wad.Add(effect.lump, wave.samples.size() > WaveRate / 2 ? wave.RiffLump() : wave.RawLump());
    }
}

// SNDINFO and the lumps of AddSoundEffects come from the same Effects() list, so names and lumps
// agree. DSEMPTY is not on that list and therefore gets no name line.
void AddSoundDefinitions(WadFile& wad) {
    wad.AddText("SNDINFO", SoundInfo());
    wad.AddText("SNDSEQ", Sequences);
    wad.Add("DSEMPTY", Wave{{0, 0, 0, 0}}.RawLump());
}

}  // namespace content
