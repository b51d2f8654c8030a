// The chunks that replace texts: "Text", which finds one by what it says, and "[STRINGS]", which names it.

#include <algorithm>
#include <charconv>

#include "core/console/print.h"
#include "core/files/paths.h"
#include "core/math/convert.h"
#include "core/text/string_table.h"
#include "core/text/strings.h"
#include "core/wad/lump_name.h"
#include "game/patches/chunks.h"
#include "world/map_record.h"

namespace {

// Savegames are named by an entry of the string table, and fall back to its built-in text rather than leave the
// game's folder; the author of the patch is told.
void TellOfRefusedSavegameName(const StringTableEntry& entry) {
    // The comparison is by address, so callers must pass the entry of the table itself and not a
    // copy.
    const StringTableEntry& savegameName = D_StringTable()[static_cast<std::size_t>(StringId::SAVEGAMENAME)];
    if (&entry != &savegameName || IsPlainFileName(entry.Current)) return;
    C_Print("SAVEGAMENAME \"%s\" could lead to another folder; savegames keep the name \"%s\".\n",
            entry.Current.c_str(), entry.Default);
}

// Each of these three returns whether the old text was found.
bool RenameSprites(const std::string& oldText, const std::string& newText) {
    constexpr std::size_t SpriteNameLength = 4;
    // This searches the names as they are now, so a sprite renamed by an earlier chunk is found
    // under its new name only.
    if (std::ranges::count(SpriteNames, oldText) == 0) return false;
    if (newText.size() == SpriteNameLength) {
        std::ranges::replace(SpriteNames, oldText, newText);
    } else {
        // The function still returns true after this message: the old text was a sprite name, so
        // ReplaceText must not go on to look for it among music and strings.
        C_Print("Sprite name \"%s\" must have 4 characters.\n", newText.c_str());
    }
    return true;
}

bool RenameMusic(const std::string& oldText, const std::string& newText) {
    const std::string oldName = "d_" + oldText;
    bool found = false;
    for (MapRecord* map : G_AllMapRecords()) {
        // Only built-in map records are changed; a record that has taken the place of a built-in
        // one keeps its music. The loop does not stop at a match, since several maps may share a
        // tune.
        if (map != G_BuiltinMapRecord(map->mapName) || !EqualsNoCase(map->music, oldName)) continue;
        // Patches give the name without "d_", so "runnin" becomes "d_runnin". Anything beyond the
        // length of a lump name is cut off.
        map->music = ("d_" + newText).substr(0, LumpName::MaxLength);
        found = true;
    }
    return found;
}

bool ReplaceString(const std::string& oldText, const std::string& newText) {
    for (StringTableEntry& entry : D_StringTable()) {
        // The comparison is with the built-in text, so a string that was already replaced can
        // still be found by its original wording. Only the first match is changed.
        if (!EqualsNoCase(entry.Default, oldText)) continue;
        entry.Current = newText;
        TellOfRefusedSavegameName(entry);
        return true;
    }
    return false;
}

void ReplaceText(const std::string& oldText, const std::string& newText) {
    C_DevPrint("Searching for text:\n%s\n", oldText.c_str());
    // The order matters: the first search that finds the text ends the chain, so a text that is
    // both a sprite name and a string changes only the sprites.
    if (RenameSprites(oldText, newText) || RenameMusic(oldText, newText) || ReplaceString(oldText, newText)) return;
    C_DevPrint("   (Unmatched)\n");
}

void ReadTextPair(Patch& patch, int oldLength, int newLength) {
    // Both texts are taken before anything is decided, so even a chunk that is skipped has its
    // characters consumed and they are not read as keys.
    const std::optional<std::string> oldText = patch.TakeCharacters(oldLength);
    const std::optional<std::string> newText = patch.TakeCharacters(newLength);
    if (!oldText || !newText) {
        C_Print("Unexpected end-of-file.\n");
        patch.Abandon();
    } else if (patch.role == PatchRole::IncludedWithoutText) {
        C_Print("Skipping text chunk in included patch.\n");
    } else {
        ReplaceText(*oldText, *newText);
    }
}

// Takes the digits after the first `skip` characters, and those too. Takes nothing when there are no digits.
std::optional<char> TakeCharacterCode(std::string_view& text, std::size_t skip, std::size_t maxDigits, int base) {
    const std::string_view digits = text.substr(skip, maxDigits);
    unsigned code = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
    if (error != std::errc()) return std::nullopt;
    // The digits are a view into the same text, so the distance to their end includes the skipped
    // characters. For "x41Z" three characters go, "Z" stays, and the code is 65.
    text.remove_prefix(end - text.data());
    // Three octal digits can reach 511, of which only the low eight bits are kept.
    return static_cast<char>(code);
}

// The text begins just after a backslash, and is not empty.
char TakeEscape(std::string_view& text) {
    const char first = text.front();
    // Hexadecimal codes have an "x" and up to two digits, octal codes up to three digits and no
    // prefix. An "x" without digits falls through to the switch and stands for itself.
    const std::optional<char> code =
        first == 'x' ? TakeCharacterCode(text, 1, 2, 16) : TakeCharacterCode(text, 0, 3, 8);
    if (code) return *code;

    text.remove_prefix(1);
    switch (ToLower(first)) {
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return first;
    }
}

std::string Unescaped(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        result += TakeUntil(text, '\\');
        // A lone backslash at the end leaves nothing to decode, and this check keeps TakeEscape
        // from reading the front of an empty text.
        if (!text.empty()) result += TakeEscape(text);
    }
    // An escape can produce a NUL, as "\0" does; the text ends there and the rest is dropped.
    return std::string(UpToNul(result));
}

// Joins the lines while the escapes are still undecoded, so a final backslash here means
// continuation and not a character of the text.
std::string ContinuedValue(PatchReader& reader) {
    std::string text = reader.Value();
    while (text.ends_with('\\')) {
        text.pop_back();
        text += reader.TakeRawLine();
    }
    return text;
}

}  // namespace

void DEH_ReadText(Patch& patch) {
    std::string_view lengths = patch.Value();
    const int oldLength = TextToInt(DEH_TakeWord(lengths));
    const int newLength = TextToInt(lengths);
    // Taking the first word leaves the second length in the view; if nothing is left, the number
    // read from it just above is not used.
    if (lengths.empty()) {
        C_Print("Text chunk is missing size of new string.\n");
    } else if (oldLength < 0 || newLength < 0) {
        C_Print("Text chunk has a negative size.\n");
    } else {
        ReadTextPair(patch, oldLength, newLength);
    }
    patch.SkipKeys();
}

void DEH_ReadStrings(Patch& patch) {
    C_DevPrint("[Strings]\n");
    const std::span<StringTableEntry> table = D_StringTable();
    while (patch.NextKey()) {
        // The value is read before the name is looked up, so the continuation lines of an unknown
        // string are consumed too and not taken for keys.
        const std::string text = ContinuedValue(patch);
        const auto entry = std::ranges::find_if(table, [&](const auto& row) { return patch.KeyIs(row.Name); });
        if (entry == table.end()) {
            C_Print("Unknown string: %s\n", patch.Key().c_str());
            continue;
        }
        entry->Current = Unescaped(text);
        C_Print("%s set to:\n%s\n", patch.Key().c_str(), entry->Current.c_str());
        TellOfRefusedSavegameName(*entry);
    }
}
