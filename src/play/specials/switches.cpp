/*
 * Changes a wall switch's texture when its line is used, and changes it back later if the switch
 * is repeatable. P_LoadSwitchList fills a flat list of texture pairs, which P_FlipSwitch searches
 * for a texture on the line's front side. For a repeatable switch it also creates a DActiveButton,
 * a thinker that remembers the old texture and restores it when its timer runs out. The list must
 * be loaded before any switch can be found.
 */
#include "play/specials/switches.h"

#include <vector>

#include "core/archive/object_archive.h"
#include "core/files/bytes.h"
#include "core/math/tics.h"
#include "core/wad/wad.h"
#include "render/textures/textures.h"
#include "sound/sound.h"
#include "world/edition.h"
#include "world/geometry.h"
#include "world/map_references.h"

namespace {

constexpr int ButtonTics = Seconds(1);

// Off and on textures in turn, so that an entry's partner is at its index with the lowest bit flipped.
std::vector<std::int16_t> SwitchTextures;

enum class WallPart : std::uint8_t { Upper, Middle, Lower };

std::int16_t& TextureAt(Side& side, WallPart part) {
    if (part == WallPart::Upper) return side.upperTexture;
    return part == WallPart::Middle ? side.middleTexture : side.lowerTexture;
}

void Click(Vertex where, std::string_view sound) {
    S_PlayAtCoords(where.x, where.y, EntityChannel::Voice, sound, 1, ATTEN_STATIC);
}

// Makes a repeatable switch spring back.
class DActiveButton final : public DThinker {
    RUNTIME_CLASS(DActiveButton, DThinker);

public:
    DActiveButton(Line& pressed, WallPart part, std::int16_t restingTexture, Vertex position)
        : line(&pressed), where(part), texture(restingTexture), soundOrigin(position) {}

    bool IsOn(const Line& other) const { return line == &other; }

    // With the timer at N, the texture returns on the Nth call.
    void RunTic() override {
        if (--timer > 0) return;
        TextureAt(*line->SideOn(FrontSide), where) = texture;
        Click(soundOrigin, "switches/normbutn");
        Remove();
    }

    void Persist(FObjectArchive& archive) override {
        DThinker::Persist(archive);
        TransferLineRef(archive, line);
        archive.Transfer(AsByte(where), texture, timer, soundOrigin.x, soundOrigin.y);
        // RunTic uses the line and its front side without testing them, so a savegame that lacks
        // either must fail here.
        archive.Check(line && line->SideOn(FrontSide) && R_IsTexture(texture), "switch");
    }

private:
    DActiveButton() = default;

    Line* line = nullptr;
    WallPart where{};
    std::int16_t texture = 0;
    std::int32_t timer = ButtonTics;
    Vertex soundOrigin;
};

const FClassEnroller<DActiveButton> buttonClass;

// A line has at most one button at a time. If a second press came while the switch was down, a new
// button would record the pressed texture as the resting one and leave the switch stuck there; the
// first button keeps the right texture and its own timer.
void P_ArmButtonTimer(Line& line, WallPart where, std::int16_t texture, Vertex position) {
    for (const DActiveButton& button : Thinkers<DActiveButton>()) {
        if (button.IsOn(line)) return;
    }
    new DActiveButton(line, where, texture, position);
}

// The high four bits name a family of editions, the low four the smallest member that has the switch.
bool BelongsToEdition(int level) {
    constexpr int Member = 0x0F;
    constexpr int Family = 0xF0;
    return (level & Member) <= (Edition.switchSet & Member) && (level & Family) == (Edition.switchSet & ~Member);
}

bool IsExit(LineSpecial special) {
    using enum LineSpecial;
    return special == Exit || special == SecretExit || special == ExitToMap || special == ExitToEnding;
}

}  // namespace

void P_LoadSwitchList() {
    constexpr std::size_t NameField = 9;
    const ByteVector lump = W_ReadLump(W_GetNumForName("SWITCHES"));
    // Loading again replaces the list instead of adding to it.
    SwitchTextures.clear();
    for (ByteReader records(lump);;) {
        const LumpName offName = records.FixedText(NameField);
        const LumpName onName = records.FixedText(NameField);
        const int level = records.LE16();
        if (level == 0) return;  // the terminator, or the end of the lump

        const int off = R_FindTextureIndex(offName.View());
        const int on = R_FindTextureIndex(onName.View());
        // A pair is dropped whole if either texture is unknown, since one odd entry would shift
        // the partners of all later ones.
        if (!BelongsToEdition(level) || off < 0 || on < 0) continue;
        SwitchTextures.push_back(static_cast<std::int16_t>(off));
        SwitchTextures.push_back(static_cast<std::int16_t>(on));
    }
}

void P_FlipSwitch(Line& line, bool repeatable) {
    // The sound must be chosen before the special is cleared, or a single-use exit would make the
    // ordinary click.
    const std::string_view sound = IsExit(line.special) ? "switches/exitbutn" : "switches/normbutn";
    if (!repeatable) line.special = LineSpecial::None;
    Side* const side = line.SideOn(FrontSide);
    if (!side) return;

    // The earliest list entry found on any part wins, and one part changes per press. Both
    // textures of a pair are listed, so a switch that is already on flips to off.
    for (std::size_t entry = 0; entry < SwitchTextures.size(); ++entry) {
        for (const WallPart part : {WallPart::Upper, WallPart::Lower, WallPart::Middle}) {
            std::int16_t& texture = TextureAt(*side, part);
            if (texture != SwitchTextures[entry]) continue;
            const Vertex middle{line.v1->x + line.dx / 2, line.v1->y + line.dy / 2};
            Click(middle, sound);
            // The button takes the texture's present value, so it must be armed before the swap
            // below.
            if (repeatable) P_ArmButtonTimer(line, part, texture, middle);
            texture = SwitchTextures[entry ^ 1];
            return;
        }
    }
}
