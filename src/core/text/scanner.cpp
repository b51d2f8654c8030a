/*
 * Splits the text of one script into words and reads them as strings, integers or floating-point
 * numbers. Each read goes through SC_GetWord, which skips separators and comments, cuts the next
 * word out at the cursor and keeps it in the shared state Scanned; the number readers then parse
 * that stored word. A script must be opened first, since reading, pushing back, marking and
 * raising errors all check for it. Pushing back replays the stored word, while a mark moves the
 * cursor itself.
 */
#include "core/text/scanner.h"

#include <algorithm>
#include <optional>

#include "core/errors.h"
#include "core/math/convert.h"
#include "core/text/strings.h"
#include "core/wad/wad.h"

namespace {

// A longer plain word is split at this length and goes on as the next word, whereas a longer
// quoted one loses its tail.
constexpr std::size_t MaxWordLength = 4095;

struct Place {
    std::size_t offset = 0;
    int line = 1;
};

struct Script {
    bool isOpen = false;
    std::string name;
    std::string text;
    Place cursor;
    std::optional<Place> mark;
    bool ended = false;
    bool pushedBack = false;
    bool crossedLine = false;
    std::string word;
    int number = 0;
    double floatValue = 0;
} Scanned;

void RequireOpen() {
    if (!Scanned.isOpen) I_ThrowFatal("SC_ call before SC_Open().");
}

std::string_view Rest() { return std::string_view(Scanned.text).substr(Scanned.cursor.offset); }

bool StandsAlone(char c) { return c == '{' || c == '}' || c == '|' || c == '='; }
bool StartsLineComment(std::string_view text) { return text.starts_with(';') || text.starts_with("//"); }
bool StartsBlockComment(std::string_view text) { return text.starts_with("/*"); }

std::size_t LengthThrough(std::string_view text, std::string_view closing, std::size_t from) {
    const std::size_t found = text.find(closing, from);
    return found == std::string_view::npos ? text.size() : found + closing.size();
}

// The length of the separator or comment with which the text begins.
std::size_t GapLength(std::string_view text) {
    if (StartsLineComment(text)) return LengthThrough(text, "\n", 1);
    // The search starts at 2 so that the star of the opening pair cannot also serve as the closing
    // one. An unclosed comment runs to the end of the text.
    if (StartsBlockComment(text)) return LengthThrough(text, "*/", 2);
    return !text.empty() && IsSeparator(text.front()) ? 1 : 0;
}

void SkipToWord() {
    // Each pass removes one separator or one whole comment; a length of 0 means that a word or the
    // end of the text is reached.
    while (const std::size_t length = GapLength(Rest())) {
        const std::string_view gap = Rest().substr(0, length);
        const auto lineBreaks = static_cast<int>(std::count(gap.begin(), gap.end(), '\n'));
        Scanned.cursor.offset += length;
        Scanned.cursor.line += lineBreaks;
        if (lineBreaks > 0) Scanned.crossedLine = true;
    }
}

std::size_t PlainWordLength(std::string_view text) {
    if (StandsAlone(text.front())) return 1;
    // The first character is taken untested, because SkipToWord has already passed separators and
    // comments. The word is therefore never empty, and the cursor moves on.
    std::size_t length = 1;
    while (length < text.size() && !StandsAlone(text[length]) && !IsSeparator(text[length]) &&
           !StartsLineComment(text.substr(length)) && !StartsBlockComment(text.substr(length))) {
        ++length;
    }
    return length;
}

void TakeWord() {
    std::string_view rest = Rest();
    std::string_view word;
    if (rest.front() == '"') {
        rest.remove_prefix(1);
        word = TakeUntil(rest, '"');
    } else {
        word = rest.substr(0, PlainWordLength(rest.substr(0, MaxWordLength)));
        rest.remove_prefix(word.size());
    }
    Scanned.word = UpToNul(word.substr(0, MaxWordLength));
    // What is left fixes the cursor: with 100 characters in the script and 40 left in rest, the
    // offset becomes 60, whatever was trimmed from the stored word.
    Scanned.cursor.offset = Scanned.text.size() - rest.size();
}

[[noreturn]] void RaiseBadConstant(const char* reader) {
    I_ThrowRecoverable("%s: Bad numeric constant \"%s\".\nScript %s, Line %d\n", reader, Scanned.word.c_str(),
                       Scanned.name.c_str(), Scanned.cursor.line);
}

}  // namespace

void SC_Open(std::string_view lumpName) { SC_OpenLumpIndex(W_GetNumForName(lumpName), lumpName); }

void SC_OpenLumpIndex(int lump, std::string_view name) { SC_BeginScript(W_ReadLumpText(lump), name); }

void SC_BeginScript(std::string text, std::string_view name) {
    // Replacing the whole state clears the mark, the pushed-back word and the line count. The new
    // name is copied before the old state goes.
    Scanned = {.isOpen = true, .name = std::string(name), .text = std::move(text)};
}

void SC_CloseScript() { Scanned = {}; }

bool SC_GetWord() {
    RequireOpen();
    if (Scanned.pushedBack) {
        // The stored word and the crossed-line flag still hold, so nothing is scanned again.
        // SC_GetNumber can thus parse a word first read as plain text.
        Scanned.pushedBack = false;
        return true;
    }
    Scanned.crossedLine = false;
    SkipToWord();
    Scanned.ended = Rest().empty();
    if (!Scanned.ended) TakeWord();
    return !Scanned.ended;
}

bool SC_GetNumber() {
    if (!SC_GetWord()) return false;
    const std::optional<int> number = Scanned.word == "MAXINT" ? INT32_MAX : ParseInt(Scanned.word, 0);
    if (!number) RaiseBadConstant("SC_GetNumber");
    Scanned.number = *number;
    Scanned.floatValue = *number;
    return true;
}

bool SC_GetFloat() {
    if (!SC_GetWord()) return false;
    const std::optional<double> value = ParseFloat(Scanned.word);
    if (!value) RaiseBadConstant("SC_GetFloat");
    Scanned.floatValue = *value;
    Scanned.number = FloatToInt(static_cast<float>(*value));
    return true;
}

std::string SC_RequireWord() {
    if (!SC_GetWord()) SC_RaiseError("Missing string (unexpected end of file).");
    return Scanned.word;
}

int SC_RequireNumber() {
    if (!SC_GetNumber()) SC_RaiseError("Missing integer (unexpected end of file).");
    return Scanned.number;
}

double SC_RequireFloat() {
    if (!SC_GetFloat()) SC_RaiseError("Missing floating-point number (unexpected end of file).");
    return Scanned.floatValue;
}

void SC_ExpectWord(std::string_view expected) {
    SC_RequireWord();
    if (!SC_WordIs(expected))
        SC_RaiseError("Expected '%s', got '%s'.", std::string(expected).c_str(), Scanned.word.c_str());
}

const std::string& SC_Word() { return Scanned.word; }
int SC_Number() { return Scanned.number; }
double SC_Float() { return Scanned.floatValue; }
int SC_Line() { return Scanned.cursor.line; }
bool SC_CrossedLine() { return Scanned.crossedLine; }

bool SC_WordIs(std::string_view text) {
    RequireOpen();
    return EqualsNoCase(Scanned.word, text);
}

int SC_FindInList(std::span<const std::string_view> list) {
    const auto found = std::find_if(list.begin(), list.end(), SC_WordIs);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

int SC_RequireInList(std::span<const std::string_view> list) {
    const int index = SC_FindInList(list);
    if (index < 0) SC_RaiseError();
    return index;
}

void SC_PushBack() {
    RequireOpen();
    Scanned.pushedBack = true;
}

void SC_MarkPosition() {
    RequireOpen();
    // The cursor stands behind the current word, so returning here reads the word after it. At the
    // end of the text an earlier mark is dropped, and SC_ReturnToMark then does nothing.
    Scanned.mark = Scanned.ended ? std::nullopt : std::optional(Scanned.cursor);
}

void SC_ReturnToMark() {
    RequireOpen();
    if (!Scanned.mark) return;
    Scanned.cursor = *Scanned.mark;
    Scanned.ended = false;
    // A word pushed back since would otherwise be read before the text at the mark.
    Scanned.pushedBack = false;
}

void SC_RaiseError(const char* format, ...) {
    RequireOpen();
    std::va_list arguments;
    va_start(arguments, format);
    const std::string message = FormatVa(format, arguments);
    va_end(arguments);
    I_ThrowRecoverable("Script error, \"%s\" line %d:\n%s\n", Scanned.name.c_str(), Scanned.cursor.line,
                       message.c_str());
}

void SC_RaiseError() { SC_RaiseError("Bad syntax."); }
