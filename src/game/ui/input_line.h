// The line being typed into the console, with its history and its tab completion.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FInputLine {
public:
    static constexpr int MaxLength = 255;
    static constexpr std::size_t MaxHistory = 50;

    const std::string& Text() const { return text; }
    int Cursor() const { return cursor; }
    // The first character on show.
    int ViewStart() const { return viewStart; }
    // The oldest line first.
    const std::deque<std::string>& History() const { return history; }

    // Scrolls the view so that the cursor shows in a console of that many columns.
    void FollowCursor(int columns);

    void Insert(char character);
    void DeleteBeforeCursor();
    void DeleteAtCursor();
    void MoveCursorTo(int position);

    void RecallEarlier();
    void RecallLater();

    // Replaces the typed word with the next name that begins with it, and after the last one with itself again.
    void Complete();

    // Empties the line, and returns what it held after adding that to the history.
    std::string Submit();
    void Clear();
    // Ends history browsing and the round of completions.
    void StopSuggesting();

private:
    struct CompletionRound {
        std::string typed;  // the line before the first Tab
        std::size_t wordStart = 0;
        std::vector<std::string> words;
        std::size_t next = 0;
    };

    int Length() const { return static_cast<int>(text.size()); }
    void Replace(std::string_view newText);

    std::string text;
    int cursor = 0;
    int viewStart = 0;
    std::deque<std::string> history;
    std::optional<std::size_t> recalled;  // index into the history while browsing it
    std::optional<CompletionRound> completion;
};
