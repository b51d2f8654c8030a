/*
 * Eats the patch text from the front: each read shortens the same view, so lines and counted
 * characters can be taken in turn, each from where the last stopped. Key and value are copies,
 * replaced by the next line read through NextLine. Giving up empties the view, so later reads find
 * the end.
 */
#include "game/patches/patch_reader.h"

#include <algorithm>

#include "core/console/print.h"
#include "core/math/convert.h"
#include "core/text/strings.h"

namespace {

// Unlike IsSeparator, this leaves the bytes from 128 up alone: texts hold colour escapes.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

PatchLine PatchReader::NextLine() {
    std::string_view line;
    while (line.empty()) {
        // Key and value still hold the last line here.
        if (rest.empty()) return kind = PatchLine::End;
        const bool isComment = rest.front() == '#';
        line = TakeRawLine();
        // The mark counts only as the line's very first character, before trimming.
        if (isComment) line = {};
    }

    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        key = DEH_TakeWord(line);
        value = line;
        return kind = PatchLine::Chunk;
    }

    // Only the first equals sign splits, so "a = b=c" has the value "b=c".
    key = Trimmed(line.substr(0, equals));
    value = Trimmed(line.substr(equals + 1));
    kind = PatchLine::Key;
    if (key.empty() || value.empty()) {
        C_Print("Patch ends at incomplete line \"%s\"\n", std::string(line).c_str());
        Abandon();
    }
    return kind;
}

void PatchReader::SkipKeys() {
    while (NextKey()) continue;
}

bool PatchReader::KeyIs(std::string_view name) const { return EqualsNoCase(key, name); }

int PatchReader::Number() const { return TextToInt(value); }

std::string_view PatchReader::TakeRawLine() { return Trimmed(TakeUntil(rest, '\n')); }

std::optional<std::string> PatchReader::TakeCharacters(std::size_t count) {
    std::string text;
    for (; text.size() < count; rest.remove_prefix(1)) {
        if (rest.empty()) return std::nullopt;
        // Carriage returns are consumed without counting, so CRLF and LF texts give the same
        // result.
        if (rest.front() != '\r') text += rest.front();
    }
    return text;
}

void PatchReader::Abandon() {
    rest = {};
    kind = PatchLine::End;
    abandoned = true;
}

std::string_view DEH_TakeWord(std::string_view& text) {
    text = Trimmed(text);
    const std::string_view word(text.begin(), std::find_if(text.begin(), text.end(), IsBlank));
    text = Trimmed(text.substr(word.size()));
    return word;
}
