/*
 * Cuts console text into pieces and words, taking each off the front of the caller's view.
 * WithoutComment and TakePiece share one scan that respects quotes. SplitIntoArguments calls
 * C_NextArgument until nothing is left, and that adds cvar substitution to C_NextWord.
 * C_JoinArguments goes the other way, from words to text.
 */
#include "core/console/syntax.h"

#include <algorithm>

#include "core/console/cvar.h"
#include "core/text/strings.h"

namespace {

// The text before the first `stop` outside quotes. A quote that is not closed runs to the end.
std::string_view BeforeUnquoted(std::string_view text, std::string_view stop) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (!quoted && text.substr(i).starts_with(stop)) return text.substr(0, i);
    }
    return text;
}

}  // namespace

std::string_view WithoutComment(std::string_view line) { return BeforeUnquoted(line, "//"); }

std::string_view TakePiece(std::string_view& text) {
    const std::string_view piece = BeforeUnquoted(text, ";");
    // The last piece has no ';' behind it: for "b" the sum is 2 but only 1 character is left,
    // hence the minimum.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::optional<std::string> C_NextWord(std::string_view& text) {
    while (!text.empty() && IsSeparator(text.front())) text.remove_prefix(1);
    // The end is nullopt rather than an empty string, because a quoted "" is a word too.
    if (text.empty()) return std::nullopt;
    if (text.front() == '"') {
        text.remove_prefix(1);
        return std::string(TakeUntil(text, '"'));
    }
    std::string word(text.begin(), std::find_if(text.begin(), text.end(), IsSeparator));
    text.remove_prefix(word.size());
    return word;
}

std::optional<std::string> C_NextArgument(std::string_view& text) {
    std::optional<std::string> word = C_NextWord(text);
    // An unknown name leaves the word as typed, '$' included. Quoted words are substituted as
    // well, as their quotes are already gone.
    if (word && word->starts_with('$')) {
        if (const FConsoleVariable* cvar = C_LookupCVar(word->substr(1))) return cvar->Text();
    }
    return word;
}

CommandArgs SplitIntoArguments(std::string_view piece) {
    CommandArgs args;
    while (std::optional<std::string> word = C_NextArgument(piece)) {
        // The tail is what follows the first word, raw: quotes kept and cvars not substituted.
        if (args.ArgWords.empty()) args.ArgTail = piece;
        args.ArgWords.push_back(std::move(*word));
    }
    return args;
}

std::string C_JoinArguments(std::span<const std::string> words) {
    // A lone word comes back bare even if it holds spaces. Among several it is quoted: a and b c
    // give a "b c".
    if (words.size() == 1) return words.front();
    std::string joined;
    for (const std::string& word : words) {
        if (&word != &words.front()) joined += ' ';
        joined += word.find(' ') == std::string::npos ? word : '"' + word + '"';
    }
    return joined;
}
