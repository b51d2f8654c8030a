/*
 * Sorts the sprite lumps, which lie between two marker lumps, into frames and directions by their
 * names alone. R_FindSpriteLumps has to run before R_LoadSpritesAndSkins, or the lump range is
 * still empty and the named sprites get no frames. A sprite's number is its place in SpriteTable,
 * so the order of installation matters. Picture sizes are read later: R_SpriteFrame primes the
 * whole sprite when it finds the frame it was asked for unprimed.
 */
#include "render/textures/sprites.h"

#include "core/console/print.h"
#include "core/errors.h"
#include "core/wad/wad.h"
#include "render/canvas/picture.h"
#include "render/textures/skins.h"

std::vector<SpriteRecord> SpriteTable;
int FirstSpriteLump = 0;
int LastSpriteLump = -1;

namespace {

// `at` is where a frame letter and a rotation digit stand in the lump's name. Only empty slots are filled.
void R_InstallSpriteLump(std::vector<SpriteFrameRecord>& frames, int lump, std::size_t at, bool mirrored) {
    const LumpName name = W_LumpName(lump);
    const int letter = name[at] - 'A';
    const int rotation = name[at + 1] - '0';
    if (letter < 0 || letter >= MaxSpriteFrames || rotation < 0 || rotation > SpriteRotations) {
        I_ThrowFatal("R_InstallSpriteLump: Bad frame characters in lump %i", lump);
    }
    // A letter may come before the ones below it. If C is first, three frames exist at once, and A
    // and B keep Rotate at -1 until a lump fills them or RefuseIncomplete objects.
    if (letter >= std::ssize(frames)) frames.resize(letter + 1);
    SpriteFrameRecord& frame = frames[letter];
    for (int slot = 0; slot < SpriteRotations; ++slot) {
        // Rotation 0 fills whichever of the eight slots are still empty, while rotation 3 can fill
        // only slot 2.
        if ((rotation != 0 && slot != rotation - 1) || frame.Lumps[slot] != NoLump) continue;
        frame.Lumps[slot] = lump;
        frame.Flip[slot] = mirrored;
        frame.Width[slot] = SpriteFrameRecord::Unprimed;
        // Once 1, this stays 1: a rotation 0 lump that merely fills the gaps left by single
        // rotations must not turn the frame into a one-picture frame.
        if (frame.Rotate != 1) frame.Rotate = rotation != 0 ? 1 : 0;
    }
}

void RefuseIncomplete(const SpriteRecord& sprite) {
    char letter = 'A';
    for (const SpriteFrameRecord& frame : sprite.frames) {
        if (frame.Rotate == -1) {
            I_ThrowFatal("R_InstallSprite: No patches found for %s frame %c", sprite.name.c_str(), letter);
        }
        for (const int lump : frame.Lumps) {
            if (lump != NoLump) continue;
            I_ThrowFatal("R_InstallSprite: Sprite %s frame %c is missing rotations", sprite.name.c_str(), letter);
        }
        ++letter;
    }
}

void R_BuildSpriteFrames(std::span<const std::string> names) {
    std::vector<std::string> owners;
    // Cut out once here, so that the search below does not build every lump's name again for each
    // sprite.
    for (int lump = FirstSpriteLump; lump <= LastSpriteLump; ++lump) owners.push_back(R_SpriteNameOfLump(lump));
    for (const std::string& name : names) {
        // The last loaded first, so that it wins.
        std::vector<int> lumps;
        for (int lump = LastSpriteLump; lump >= FirstSpriteLump; --lump) {
            if (owners[lump - FirstSpriteLump] == name) lumps.push_back(lump);
        }
        R_InstallSprite(name, lumps);
    }
}

}  // namespace

void R_FindSpriteLumps() {
    FirstSpriteLump = W_GetNumForName("S_START") + 1;
    LastSpriteLump = W_GetNumForName("S_END") - 1;
}

std::string R_SpriteNameOfLump(int lump) { return std::string(W_LumpName(lump).View().substr(0, SpriteNameLength)); }

void R_LoadSpritesAndSkins(std::span<const std::string> names) {
    // Sprite numbers are positions, so the named sprites must go into an empty table before the
    // skins are parsed.
    SpriteTable.clear();
    R_BuildSpriteFrames(names);
    R_ParseSkins();
}

void R_InstallSprite(std::string_view name, std::span<const int> lumps) {
    constexpr std::size_t MirroredAt = SpriteNameLength + 2;
    SpriteRecord sprite{.name = std::string(name)};
    for (const int lump : lumps) {
        // A lump named ABCDA2A8 fills slot 1 of frame A as it is and slot 7 mirrored, the second
        // pair standing at position 6.
        R_InstallSpriteLump(sprite.frames, lump, SpriteNameLength, false);
        if (W_LumpName(lump)[MirroredAt] != '\0') R_InstallSpriteLump(sprite.frames, lump, MirroredAt, true);
    }
    RefuseIncomplete(sprite);
    SpriteTable.push_back(std::move(sprite));
}

void R_PrimeSprite(int sprite) {
    if (!R_IsSprite(sprite)) return;
    SpriteRecord& record = SpriteTable[sprite];
    C_DevPrint("cache sprite %s\n", record.name.c_str());
    for (int index = 0; index < std::ssize(record.frames); ++index) {
        SpriteFrameRecord& frame = record.frames[index];
        for (int slot = 0; slot < SpriteRotations; ++slot) {
            // Width doubles as the mark for all three sizes, so a slot that has been measured is
            // not measured again.
            if (frame.Width[slot] != SpriteFrameRecord::Unprimed) continue;
            if (frame.Lumps[slot] == NoLump) I_ThrowRecoverable("Sprite %d, rotation %d has no lump", index, slot);
            const Picture& picture = V_Picture(frame.Lumps[slot]);
            frame.Width[slot] = Units(picture.width);
            frame.LeftOffset[slot] = Units(picture.leftOffset);
            frame.TopOffset[slot] = Units(picture.topOffset);
        }
    }
}

// The pointer leads into SpriteTable, so it must not be kept while sprites are installed or the
// table is reloaded.
const SpriteFrameRecord* R_SpriteFrame(int sprite, int frame) {
    if (!R_IsSprite(sprite) || frame < 0 || frame >= std::ssize(SpriteTable[sprite].frames)) return nullptr;
    const SpriteFrameRecord& record = SpriteTable[sprite].frames[frame];
    // Slots are primed in order, so the last one speaks for all.
    if (record.Width.back() == SpriteFrameRecord::Unprimed) R_PrimeSprite(sprite);
    return &record;
}
