/*
 * Finds a patch as a file or a lump, checks its header and hands each chunk to the reader for its
 * kind. ApplyText holds the reading position in one Patch and loops while the current line opens a
 * chunk. An include comes back through ApplyPatch with a Patch of its own, so the outer one
 * resumes where it stood. All of them share one copy of the original tables.
 */
#include "game/patches/patches.h"

#include <new>
#include <optional>

#include "core/console/print.h"
#include "core/files/paths.h"
#include "core/files/whole_file.h"
#include "core/text/strings.h"
#include "core/wad/wad.h"
#include "game/patches/chunks.h"

namespace {

constexpr std::string_view Signature = "Patch File for DeHackEd v";
constexpr const char* PatchLumpName = "DEHACKED";
constexpr int KnownFormat = 6;

struct GameVersion {
    int number;
    int spriteOffsetBase;
};
constexpr GameVersion AssumedVersion{19, 129284};
constexpr GameVersion GameVersions[] = {{16, 129044}, {17, 129044}, AssumedVersion, {20, 129044}, {21, 129380}};

struct Header {
    int version;
    int format;
};

void ApplyPatch(const std::string& name, PatchRole role);

// Only states with an action get a pointer number, counted from 0 in state order. If just states
// 0, 2 and 5 had one, number 1 would mean state 2.
BuiltinTables CopyTables() {
    BuiltinTables tables{SpriteNames, ActorStateTable, {}};
    for (StateId id{}; id <= StateId::LastPatchPointer; id = id + 1) {
        if (ActorStateTable[id].action != Action::None) tables.pointerStates.push_back(id);
    }
    return tables;
}

void ReadInclude(Patch& patch) {
    std::string_view name = patch.Value();
    // A copy loses its first word, while the whole name is kept in case that word is no option:
    // "notext a.deh" gives "a.deh", but "my a.deh" stays as it is.
    std::string_view afterOption = name;
    const bool withoutText = EqualsNoCase(DEH_TakeWord(afterOption), "notext");
    const std::string file(withoutText ? afterOption : name);

    // One level only, so a patch that includes itself cannot recurse without end.
    if (patch.role != PatchRole::Main) {
        C_Print("Sorry, can't nest includes\n");
    } else if (file.empty()) {
        C_Print("Include directive is missing filename\n");
    } else {
        C_DevPrint("Including %s\n", file.c_str());
        ApplyPatch(file, withoutText ? PatchRole::IncludedWithoutText : PatchRole::Included);
        C_DevPrint("Done with include\n");
    }
    // Needed on the failing branches too: without it the loop in ApplyText would meet this same
    // line again and never end.
    patch.NextLine();
}

struct ChunkKind {
    std::string_view name;
    void (*read)(Patch&);
};

constexpr ChunkKind ChunkKinds[] = {
    {"Thing", DEH_ReadThing},     {"Sound", DEH_ReadSound},
    {"Frame", DEH_ReadFrame},     {"Sprite", DEH_ReadSprite},
    {"Ammo", DEH_ReadAmmo},       {"Weapon", DEH_ReadWeapon},
    {"Pointer", DEH_ReadPointer}, {"Cheat", DEH_ReadCheats},
    {"Misc", DEH_ReadMisc},       {"Text", DEH_ReadText},
    {"include", ReadInclude},     {"[STRINGS]", DEH_ReadStrings},
    {"[PARS]", DEH_ReadPars},     {"[CODEPTR]", DEH_ReadCodePointers},
};

void DEH_DispatchChunk(Patch& patch) {
    for (const ChunkKind& kind : ChunkKinds) {
        if (patch.KeyIs(kind.name)) return kind.read(patch);
    }
    C_Print("Unknown chunk %s encountered. Skipping.\n", patch.Key().c_str());
    // Key lines left behind would end the loop in ApplyText as keys out of context.
    patch.SkipKeys();
}

// Both forms leave the reader on the first chunk. Nothing when the header is incomplete or no chunk follows it.
std::optional<Header> ReadSignedHeader(PatchReader& reader) {
    std::optional<int> version;
    std::optional<int> format;
    // Without an equals sign the signature would read as a chunk line and end the loop below
    // before its first key.
    reader.TakeRawLine();
    while (reader.NextKey()) {
        if (reader.KeyIs("Varn version")) version = reader.Number();
        if (reader.KeyIs("Patch format")) format = reader.Number();
    }
    // Optionals tell a missing key from a value of 0. The end also covers a header abandoned at an
    // incomplete line.
    if (!version || !format || reader.Kind() == PatchLine::End) return std::nullopt;
    return Header{*version, *format};
}

Header AssumeHeader(PatchReader& reader) {
    C_DevPrint("Patch does not have DeHackEd signature. Assuming .qtx\n");
    // Key lines ahead of the first chunk are passed over unread, since the version and format are
    // assumed.
    reader.SkipKeys();
    return {AssumedVersion.number, KnownFormat};
}

GameVersion VersionByNumber(int number) {
    for (const GameVersion& version : GameVersions) {
        if (version.number == number) return version;
    }
    C_Print("Patch created with unknown VARN version.\nAssuming version 1.9.\n");
    return AssumedVersion;
}

void ApplyText(const std::string& name, std::string_view text, PatchRole role) {
    // Filled on the first call only, before any chunk has been read. It must stay ahead of the
    // loop below, or the copy would hold patched values.
    static const BuiltinTables builtin = CopyTables();
    // The reader only views the text, so both callers keep the string alive until this function
    // returns.
    Patch patch{PatchReader(UpToNul(text)), builtin, role};

    // Either function moves the patch itself, through its base class, so the loop below starts
    // where the header ended.
    const std::optional<Header> header = text.starts_with(Signature) ? ReadSignedHeader(patch) : AssumeHeader(patch);
    if (!header) {
        C_Print("\"%s\" is not a DeHackEd patch file\n", name.c_str());
        return;
    }
    if (header->format != KnownFormat) {
        C_Print("DeHackEd patch version is %d.\nUnexpected results may occur.\n", header->format);
    }
    patch.spriteOffsetBase = VersionByNumber(header->version).spriteOffsetBase;

    while (patch.Kind() == PatchLine::Chunk) DEH_DispatchChunk(patch);
    // The loop leaves a key or the end. An abandoned patch is at its end too, hence the extra test
    // before success is announced. Chunks already read keep their changes.
    if (patch.Kind() == PatchLine::Key) {
        C_Print("Key %s encountered out of context\n", patch.Key().c_str());
    } else if (!patch.Abandoned()) {
        C_Print("Patch installed\n");
    }
}

std::optional<std::string> FindPatch(const std::string& name) {
    std::string path;
    for (const char* extension : {".deh", ".qtx"}) {
        path = AppendMissingExtension(name, extension);
        if (std::optional<std::string> text = M_TryReadTextFile(path)) return text;
    }
    // Files come before lumps, so a lump is used only when neither file name could be read.
    if (const int lump = W_TryNumForName(BaseNamePart(name)); lump != NoLump) return W_ReadLumpText(lump);
    // Names the last path tried, the one for ".qtx".
    C_Print("Could not open DeHackEd patch \"%s\"\n", path.c_str());
    return std::nullopt;
}

void ApplyPatch(const std::string& name, PatchRole role) {
    if (const std::optional<std::string> text = FindPatch(name)) ApplyText(name, *text, role);
}

}  // namespace

void DEH_ApplyPatch(const std::string& name, bool useLump) {
    try {
        // A named patch that can't be found is reported, while a missing default lump passes in
        // silence.
        if (!name.empty()) {
            ApplyPatch(name, PatchRole::Main);
        } else if (const int lump = W_TryNumForName(PatchLumpName); useLump && lump != NoLump) {
            ApplyText(PatchLumpName, W_ReadLumpText(lump), PatchRole::Main);
        }
    } catch (const std::bad_alloc&) {
        C_Print("Not enough memory to apply patch\n");
    }
}
