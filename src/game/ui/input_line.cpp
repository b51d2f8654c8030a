/*
 * Edits one line of text with a cursor that stays between 0 and its length. History and completion
 * put whole lines in through Replace, which leaves recalled and completion alone, so its callers
 * reset those as needed. FollowCursor must run after changes for ViewStart to suit the console's
 * width.
 */
#include "game/ui/input_line.h"

#include <algorithm>

#include "core/console/completion.h"
#include "core/text/strings.h"

void FInputLine::FollowCursor(int columns) {
    const int reach = columns - 2;  // the prompt and the cursor take a column each
    // With 80 columns and the cursor at 100, the view starts at 100 - 78 = 22. A short line gives
    // a negative start, which the clamp turns into 0.
    if (viewStart >= Length() || cursor - viewStart >= reach) viewStart = cursor - reach;
    viewStart = std::clamp(viewStart, 0, cursor);
}

void FInputLine::Insert(char character) {
    if (Length() < MaxLength) text.insert(cursor++, 1, character);
    StopSuggesting();
}

void FInputLine::DeleteBeforeCursor() {
    if (cursor == 0) return;
    --cursor;
    viewStart = std::max(viewStart - 1, 0);
    DeleteAtCursor();
}

void FInputLine::DeleteAtCursor() {
    if (cursor == Length()) return;
    text.erase(cursor, 1);
    // Only the completion round ends here; history browsing keeps its place.
    completion.reset();
}

void FInputLine::MoveCursorTo(int position) { cursor = std::clamp(position, 0, Length()); }

void FInputLine::RecallEarlier() {
    if (history.empty()) return;
    // With three lines and no browsing yet this gives index 2, the newest. At index 0 it stays on
    // the oldest.
    recalled = std::max<std::size_t>(recalled.value_or(history.size()), 1) - 1;
    Replace(history[*recalled]);
    completion.reset();
}

void FInputLine::RecallLater() {
    if (recalled && *recalled + 1 < history.size()) {
        Replace(history[++*recalled]);
        completion.reset();
    } else {
        // Going past the newest line, or not browsing at all, leaves an empty line.
        Clear();
    }
}

void FInputLine::Complete() {
    if (!completion) {
        const std::size_t wordStart = text.find_first_not_of(' ');
        if (wordStart == std::string::npos) return;
        std::vector<std::string> words = C_FindCompletion(text.substr(wordStart));
        if (words.empty()) return;
        completion = CompletionRound{text, wordStart, std::move(words)};
    }
    if (completion->next < completion->words.size()) {
        // Built from the saved line each time, so one suggestion replaces another and leading
        // blanks survive.
        Replace(completion->typed.substr(0, completion->wordStart) + completion->words[completion->next++] + ' ');
    } else {
        Replace(completion->typed);
        completion.reset();
    }
}

std::string FInputLine::Submit() {
    std::string line = text;
    // A line equal to the newest one, ignoring case, is not stored twice in a row.
    if (history.empty() || !EqualsNoCase(history.back(), line)) history.push_back(line);
    if (history.size() > MaxHistory) history.pop_front();
    Clear();
    return line;
}

void FInputLine::Clear() {
    Replace("");
    StopSuggesting();
}

void FInputLine::StopSuggesting() {
    recalled.reset();
    completion.reset();
}

void FInputLine::Replace(std::string_view newText) {
    text = newText.substr(0, MaxLength);
    cursor = Length();
    viewStart = 0;
}
