/*
 * Builds the skin table by walking the lumps for names that start with S_SKIN. For each one,
 * LoadSkin parses the text into a SkinDefinition, then claims sounds, sprite pictures and face
 * pictures among the later lumps of the same file by moving them into the skin's own namespace. A
 * skin's number is its index in SkinTable and also picks its namespace. Each skin lump installs
 * one sprite, even if an empty one, and the sound hash is built once at the end.
 */
#include "render/textures/skins.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/console/command.h"
#include "core/console/print.h"
#include "core/text/strings.h"
#include "core/text/word_reader.h"
#include "render/textures/sprites.h"
#include "render/upcalls.h"
#include "world/sprite_id.h"

std::vector<SkinRecord> SkinTable;

namespace {

constexpr int PlayerSprite = static_cast<int>(SpriteId::PLAY);
constexpr std::size_t NameLength = 16;
constexpr std::size_t FacePrefixLength = 3;
// A skin lump with fewer lumps after it cannot be followed by a set of pictures.
constexpr int FewestFollowingLumps = 23;

enum class SoundKind { Pain, Death, Single };

struct SkinSound {
    const char* key;
    SoundKind kind;
    const char* name;
};

// The position of a row is also the position of its value in SkinDefinition::sounds.
constexpr std::array<SkinSound, 8> SkinSounds{{
    {"dsplpain", SoundKind::Pain},
    {"dspldeth", SoundKind::Death},
    {"dspdiehi", SoundKind::Single, "xdeath1"},
    {"dsoof", SoundKind::Single, "land1"},
    {"dsnoway", SoundKind::Single, "grunt1"},
    {"dsslop", SoundKind::Single, "gibbed"},
    {"dspunch", SoundKind::Single, "fist"},
    {"dsjump", SoundKind::Single, "jump1"},
}};

// What follows the prefix at the start of a face picture's name.
constexpr std::array FaceKinds{"TR", "TL", "OUCH", "EVL", "KILL", "GOD0", "ST", "DEAD0"};

// The keys of a skin lump; each is empty when not given.
struct SkinDefinition {
    std::string name;
    std::string sprite;
    std::string face;
    std::array<std::string, SkinSounds.size()> sounds;
};

void SetKey(SkinDefinition& definition, std::string_view key, std::string_view value) {
    if (EqualsNoCase(key, "name")) definition.name = value.substr(0, NameLength);
    // Upper case, because the name is later compared exactly with the names taken from lumps.
    if (EqualsNoCase(key, "sprite")) definition.sprite = ToUpper(value.substr(0, SpriteNameLength));
    if (EqualsNoCase(key, "face")) definition.face = ToUpper(value.substr(0, FacePrefixLength));
    for (std::size_t i = 0; i < SkinSounds.size(); ++i) {
        if (EqualsNoCase(key, SkinSounds[i].key)) definition.sounds[i] = value;
    }
}

SkinDefinition ReadDefinition(int lump, int number) {
    const std::string contents = W_ReadLumpText(lump);
    std::string_view text = contents;
    SkinDefinition definition;
    while (const std::optional<std::string> key = ReadWord(text)) {
        const std::string sign = ReadWord(text).value_or("");
        if (sign != "=") {
            // A missing sign ends the reading, but the keys before it still count.
            C_Print("Bad format for skin %d: %s %s", number, key->c_str(), sign.c_str());
            break;
        }
        SetKey(definition, *key, ReadWord(text).value_or(""));
    }
    return definition;
}

// The lumps that a skin may claim: those after its own that come from the same file.
std::vector<int> LumpsAfter(int skinLump) {
    std::vector<int> lumps;
    for (int lump = skinLump + 1; lump < W_LumpCount(); ++lump) {
        if (W_Lump(lump).FileHandle == W_Lump(skinLump).FileHandle) lumps.push_back(lump);
    }
    return lumps;
}

int ClaimSoundLump(const SkinRecord& skin, const std::vector<int>& lumps, const LumpName& name) {
    const auto own = std::find_if(lumps.begin(), lumps.end(), [&](int lump) { return W_LumpNameIs(lump, name); });
    // A lump of the skin's own file is preferred and claimed; one found by W_TryNumForName instead
    // keeps its namespace.
    if (own == lumps.end()) return W_TryNumForName(name);
    W_AssignNamespace(*own, skin.Namespace);
    return *own;
}

void RegisterSound(const char* skin, const SkinSound& sound, int lump) {
    switch (sound.kind) {
        case SoundKind::Pain:
            for (const int health : {25, 50, 75, 100}) {
                // One lump serves eight names, from pain25_1 to pain100_2, as a skin gives a
                // single pain sound.
                for (const int take : {1, 2}) S_NewSoundEntry(Format("player/%s/pain%d_%d", skin, health, take), lump);
            }
            break;
        case SoundKind::Death:
            for (const int take : {1, 2, 3, 4}) S_NewSoundEntry(Format("player/%s/death%d", skin, take), lump);
            break;
        case SoundKind::Single: S_NewSoundEntry(Format("player/%s/%s", skin, sound.name), lump); break;
    }
}

// Without a name, the sprite is the run of like-named lumps right after the skin lump.
std::vector<int> SpriteLumpsOf(std::vector<int> lumps, const std::string& name) {
    // The next line reads the first lump when no name is given.
    if (lumps.empty()) return lumps;
    const std::string wanted = name.empty() ? R_SpriteNameOfLump(lumps.front()) : name;
    const auto isForeign = [&](int lump) { return R_SpriteNameOfLump(lump) != wanted; };
    // With pictures of sprites A, A, B, A in that order, an unnamed sprite keeps the first two,
    // while a sprite named A keeps three.
    if (name.empty()) lumps.erase(std::find_if(lumps.begin(), lumps.end(), isForeign), lumps.end());
    std::erase_if(lumps, isForeign);
    return lumps;
}

void ClaimFace(SkinRecord& skin, const std::vector<int>& lumps, const std::string& prefix) {
    // Anything but three characters, a missing key included, leaves Face empty.
    if (prefix.size() != FacePrefixLength) return;
    skin.Face = prefix;
    for (const int lump : lumps) {
        const LumpName name = W_LumpName(lump);
        for (const char* kind : FaceKinds) {
            // Only the start has to match: the prefix ABC claims ABCOUCH0, for example.
            if (name.View().starts_with(prefix + kind)) W_AssignNamespace(lump, skin.Namespace);
        }
    }
}

// A skin without frames of its own shows the player's sprite; its entry in the sprite table stays empty.
SkinRecord LoadSkin(int skinLump, int number) {
    SkinRecord skin{
        .Name = Format("skin%ld", long{number}), .Sprite = PlayerSprite, .Namespace = SkinNamespace(number)};
    W_AssignNamespace(skinLump, skin.Namespace);
    // With 100 lumps, a skin at lump 76 has 23 after it and is read; one at 77 keeps its default
    // name and the player's sprite and registers no sounds.
    if (skinLump >= W_LumpCount() - FewestFollowingLumps) {
        R_InstallSprite("", {});
        return skin;
    }
    const SkinDefinition definition = ReadDefinition(skinLump, number);
    const std::vector<int> lumps = LumpsAfter(skinLump);
    // Set before the sounds, whose entries carry the skin's name.
    if (!definition.name.empty()) skin.Name = definition.name;
    for (std::size_t i = 0; i < SkinSounds.size(); ++i) {
        if (definition.sounds[i].empty()) continue;
        RegisterSound(skin.Name.c_str(), SkinSounds[i], ClaimSoundLump(skin, lumps, definition.sounds[i]));
    }
    const std::vector<int> pictures = SpriteLumpsOf(lumps, definition.sprite);
    for (const int lump : pictures) W_AssignNamespace(lump, skin.Namespace);
    // R_InstallSprite appends the new entry further down, so the table's size before that call is
    // its index.
    if (!pictures.empty()) skin.Sprite = static_cast<int>(SpriteTable.size());
    // The last first, as for the sprites of the actors, so that a later picture of a frame wins.
    const std::vector<int> newestFirst(pictures.rbegin(), pictures.rend());
    R_InstallSprite(pictures.empty() ? "" : R_SpriteNameOfLump(pictures.front()), newestFirst);
    ClaimFace(skin, lumps, definition.face);
    return skin;
}

const ConsoleCommand skinsCommand("skins", [] {
    for (int i = 0; i < SkinCount(); ++i) C_Print("% 3d %s\n", i, SkinTable[i].Name.c_str());
});

}  // namespace

int R_SkinIndexForName(std::string_view name) {
    for (int i = 0; i < SkinCount(); ++i) {
        // Names from skin lumps are cut to 16 characters, so the wanted one is cut too. Of skins
        // with the same name the first wins.
        if (EqualsNoCase(SkinTable[i].Name, name.substr(0, NameLength))) return i;
    }
    return 0;
}

void R_ParseSkins() {
    SkinTable = {{.Name = "Base", .Face = "STF", .Sprite = PlayerSprite, .Namespace = LNS_Global}};
    for (int lump = 0; lump < W_LumpCount(); ++lump) {
        // Base is already in the table, so the first skin lump becomes skin 1; the count is read
        // before the new record is added.
        if (W_Lump(lump).Name.View().starts_with("S_SKIN")) SkinTable.push_back(LoadSkin(lump, SkinCount()));
    }
    // Skins can add sound entries, so the hash is built after the last of them; Base adds none.
    if (SkinCount() > 1) S_BuildSoundHash();
}
