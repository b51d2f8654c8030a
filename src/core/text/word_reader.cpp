/*
 * Cuts words off the front of a text view: SkipToWord drops separators and comments, then ReadWord
 * takes a quoted word, a single mark or a run of characters, so that "x=5" gives "x", "=" and "5".
 */
#include "core/text/word_reader.h"

#include "core/text/strings.h"

namespace {

bool StandsAlone(char c) { return std::string_view("'():={}").find(c) != std::string_view::npos; }

// False when no word follows.
bool SkipToWord(std::string_view& text) {
    // The NUL has to be tested here, since IsSeparator accepts it and the loop would run on past
    // it.
    while (!text.empty() && text.front() != '\0') {
        if (text.starts_with("//")) {
            TakeUntil(text, '\n');
        } else if (IsSeparator(text.front())) {
            text.remove_prefix(1);
        } else {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> ReadWord(std::string_view& text) {
    if (!SkipToWord(text)) return std::nullopt;
    if (text.front() == '"') {
        text.remove_prefix(1);
        // Without a closing quote the word runs to the first NUL or the end of the text.
        return std::string(UpToNul(TakeUntil(text, '"')));
    }
    std::size_t length = 1;
    if (!StandsAlone(text.front())) {
        while (length < text.size() && !IsSeparator(text[length]) && !StandsAlone(text[length])) ++length;
    }
    std::string word(text.substr(0, length));
    text.remove_prefix(length);
    return word;
}
