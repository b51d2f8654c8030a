/*
 * Keeps a sorted, counted set of words for completion. Lower-case keys do the matching, while each
 * entry keeps the spelling that is handed back.
 */
#include "core/console/completion.h"

#include <map>

#include "core/text/strings.h"

namespace {

struct FCompletionEntry {
    std::string word;
    int refs = 0;
};

// By the word in lower case. Never destroyed, because static objects come and go in any order.
std::map<std::string, FCompletionEntry>& Entries() {
    static auto& entries = *new std::map<std::string, FCompletionEntry>;
    return entries;
}

}  // namespace

void C_AddCompletion(std::string_view word) {
    FCompletionEntry& entry = Entries()[ToLower(word)];
    // Only the first use sets the spelling: adding "Foo" and then "foo" leaves "Foo" with two
    // uses.
    if (entry.refs++ == 0) entry.word = word;
}

void C_RemoveCompletion(std::string_view word) {
    const auto found = Entries().find(ToLower(word));
    // A word that was never added is ignored.
    if (found != Entries().end() && --found->second.refs == 0) Entries().erase(found);
}

std::vector<std::string> C_FindCompletion(std::string_view prefix) {
    std::vector<std::string> words;
    for (const auto& [key, entry] : Entries()) {
        if (StartsWithNoCase(key, prefix)) words.push_back(entry.word);
    }
    return words;
}
