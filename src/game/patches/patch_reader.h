// Splits the text of a patch into lines of two kinds: "key = value", and "Name argument", which opens a chunk.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class PatchLine { End, Key, Chunk };

// The text must outlive the reader.
class PatchReader {
public:
    explicit PatchReader(std::string_view text) : rest(text) {}

    // Passes over comments and empty lines. An empty key or value abandons the patch.
    PatchLine NextLine();
    bool NextKey() { return NextLine() == PatchLine::Key; }
    void SkipKeys();

    // Of the current line. For a chunk line the key is the chunk's name and the value its argument. Both are trimmed.
    PatchLine Kind() const { return kind; }
    const std::string& Key() const { return key; }
    const std::string& Value() const { return value; }
    bool KeyIs(std::string_view name) const;
    int Number() const;

    // The next line whatever it holds, trimmed.
    std::string_view TakeRawLine();

    // So many characters, not counting carriage returns; nothing when the text ends first.
    std::optional<std::string> TakeCharacters(std::size_t count);

    // Leaves the rest unread.
    void Abandon();
    bool Abandoned() const { return abandoned; }

private:
    std::string_view rest;
    PatchLine kind = PatchLine::End;
    std::string key;
    std::string value;
    bool abandoned = false;
};

// Takes the first word, and the white space around it, off the front of the text.
std::string_view DEH_TakeWord(std::string_view& text);
