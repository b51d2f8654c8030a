#include "play/specials/animations.h"

#include <optional>
#include <vector>

#include "core/errors.h"
#include "core/files/bytes.h"
#include "core/math/random.h"
#include "core/text/scanner.h"
#include "core/wad/wad.h"
#include "render/textures/flats.h"
#include "render/textures/textures.h"

namespace {

struct Frame {
    int picture;
    std::uint8_t minimumTics;
    std::uint8_t maximumTics;  // unless the two are equal, never quite reached
};

struct Animation {
    bool isTexture = false;
    bool isRange = false;  // each picture of a range shows a different frame; those of a list all show the same
    std::vector<Frame> frames{};
    std::size_t current = 0;
    std::uint8_t countdown = 0;  // wraps, so 0 lasts 256 tics
};

constexpr std::size_t FewestFrames = 2;

std::vector<Animation> Animations;

// The text lump: "flat" or "texture" and a name, then "pic n tics t" or "pic n rand a b" for each frame.
class AnimDefsReader {
public:
    void Read() {
        while (SC_GetWord()) {
            if (SC_WordIs("flat") || SC_WordIs("texture")) {
                Open(SC_WordIs("texture"));
            } else if (SC_WordIs("warp")) {
                ReadWarp();
            } else {
                if (SC_WordIs("pic")) ReadPic();
                AppendFrame();  // any other word repeats the last one
            }
        }
        Close();
    }

private:
    static constexpr std::size_t MostFrames = 32;

    void Open(bool isTexture) {
        Close();
        baseName = SC_RequireWord();
        base = isTexture ? R_TextureIndexForName(baseName) : R_FlatNumForName(baseName);
        const bool missing = isTexture && base == 0;  // the look-up has said so; a missing flat is an error
        if (!missing) open = Animation{.isTexture = isTexture};
    }

    void Close() {
        if (!open) return;
        if (open->frames.size() < FewestFrames) {
            I_ThrowFatal("P_InitAnimDefs: %s needs at least 2 frames", baseName.c_str());
        }
        open->countdown = open->frames.front().minimumTics;
        Animations.push_back(*open);
        open.reset();
    }

    // Only flats can warp.
    void ReadWarp() {
        Close();
        SC_RequireWord();
        if (SC_WordIs("flat")) {
            FlatWarpFlags[R_FlatNumForName(SC_RequireWord())] = true;
        } else if (SC_WordIs("texture")) {
            R_TextureIndexForName(SC_RequireWord());
        } else {
            SC_RaiseError();
        }
    }

    void ReadPic() {
        const int number = SC_RequireNumber();
        SC_RequireWord();
        const bool random = SC_WordIs("rand");
        if (!random && !SC_WordIs("tics")) SC_RaiseError();
        const auto minimum = static_cast<std::uint8_t>(SC_RequireNumber());
        lastPic = {number, minimum, random ? static_cast<std::uint8_t>(SC_RequireNumber()) : minimum};
    }

    void AppendFrame() {
        if (!open || !lastPic || open->frames.size() == MostFrames) return;
        const int picture = base + lastPic->picture - 1;
        if (!(open->isTexture ? R_IsTexture(picture) : R_IsFlat(picture))) {
            SC_RaiseError("%s has no picture %d", baseName.c_str(), lastPic->picture);
        }
        open->frames.push_back({picture, lastPic->minimumTics, lastPic->maximumTics});
    }

    std::optional<Animation> open;
    std::string baseName;
    int base = 0;
    std::optional<Frame> lastPic;  // its picture counts from 1 at the base
};

void P_InitAnimDefs() {
    if (W_TryNumForName("ANIMDEFS") == NoLump) return;
    SC_Open("ANIMDEFS");
    AnimDefsReader().Read();
    SC_CloseScript();
}

// A range whose first picture is missing belongs to another edition.
void AddRange(bool isTexture, const LumpName& firstName, const LumpName& lastName, std::uint8_t tics) {
    const bool missing =
        isTexture ? R_FindTextureIndex(firstName.View()) < 0 : W_FindLumpInNamespace(firstName, LNS_Flats) == NoLump;
    if (missing) return;
    const auto numberOf = isTexture ? R_TextureIndexForName : R_FlatNumForName;
    const int first = numberOf(firstName.View());
    const int last = numberOf(lastName.View());
    if (last <= first) I_ThrowFatal("P_InitPicAnims: bad cycle from %s to %s", firstName.c_str(), lastName.c_str());

    Animation range{.isTexture = isTexture, .isRange = true, .countdown = static_cast<std::uint8_t>(tics - 1)};
    for (int picture = first; picture <= last; ++picture) range.frames.push_back({picture, tics, tics});
    Animations.push_back(range);
}

void ReadRanges(ByteReader records) {
    constexpr std::uint8_t EndMark = 0xFF;
    constexpr std::size_t NameField = 9;
    for (;;) {
        const std::uint8_t kind = records.U8();
        const LumpName last = records.FixedText(NameField);
        const LumpName first = records.FixedText(NameField);
        const auto tics = static_cast<std::uint8_t>(records.LE32());
        if (kind == EndMark || records.Failed()) return;
        AddRange(kind != 0, first, last, tics);
    }
}

// Animations are neither reset nor archived, so they must not draw on the simulation's random streams.
std::uint8_t DurationOf(const Frame& frame) {
    const int spread = frame.maximumTics - frame.minimumTics;
    return static_cast<std::uint8_t>(frame.minimumTics + (spread != 0 ? M_PresentationRandom() % spread : 0));
}

void Advance(Animation& animation) {
    const std::vector<Frame>& frames = animation.frames;
    if (--animation.countdown == 0) {
        animation.current = (animation.current + 1) % frames.size();
        animation.countdown = DurationOf(frames[animation.current]);
    }
    std::vector<int>& drawnAs = animation.isTexture ? TextureFrameMap : FlatFrameMap;
    for (const Frame& frame : frames) {
        const std::size_t lead = animation.isRange ? frame.picture : 0;
        drawnAs[frame.picture] = frames[(animation.current + lead) % frames.size()].picture;
    }
}

}  // namespace

void P_InitPicAnims() {
    Animations.clear();
    P_InitAnimDefs();
    if (const int lump = W_TryNumForName("ANIMATED"); lump != NoLump) ReadRanges(ByteReader(W_ReadLump(lump)));
}

void P_AdvancePicAnims() {
    for (Animation& animation : Animations) Advance(animation);
}
