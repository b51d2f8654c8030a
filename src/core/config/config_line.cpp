/*
 * Builds a configuration line by trying several spellings and parsing each with the console's own
 * syntax functions until one yields the same name and text. M_ConfigCanKeep and AppendConfigLine
 * share that search, so the answer of the first agrees with what the second does.
 */
#include "core/config/config_line.h"

#include <optional>

#include "core/console/print.h"
#include "core/console/syntax.h"

namespace {

std::string Quoted(const std::string& word) { return '"' + word + '"'; }

bool ReadsBack(std::string_view line, const std::string& name, const std::string& text) {
    std::string_view rest = WithoutComment(line);
    // The first piece must be the whole line. If a comment were cut off or a second command split
    // away, it would be shorter and the line is refused.
    if (line.find('\n') != std::string_view::npos || TakePiece(rest) != line) return false;
    const CommandArgs args = SplitIntoArguments(line);
    const bool fits = args.Count() == 3 || args[0] == "alias";  // which alone joins further words
    return fits && args[1] == name && args.JoinFrom(2) == text;
}

// The first of the usual forms that reads back.
std::optional<std::string> LineThatReadsBack(std::string_view command, const std::string& name,
                                             const std::string& text) {
    // For "set" the bare name is tried first and the quoted one only if both forms of the text
    // fail. For other commands the two names are equal, and the second round changes nothing.
    const std::string usualName = command == "set" ? name : Quoted(name);
    for (const std::string& writtenName : {usualName, Quoted(name)}) {
        for (const std::string& writtenText : {Quoted(text), text}) {
            std::string line = std::string(command) + ' ' + writtenName + ' ' + writtenText;
            if (ReadsBack(line, name, text)) return line;
        }
    }
    return std::nullopt;
}

}  // namespace

bool M_ConfigCanKeep(std::string_view command, const std::string& name, const std::string& text) {
    return LineThatReadsBack(command, name, text).has_value();
}

void AppendConfigLine(std::string& config, std::string_view command, const std::string& name, const std::string& text) {
    if (const std::optional<std::string> line = LineThatReadsBack(command, name, text)) {
        config += *line + '\n';
        return;
    }
    C_Warn("Not saving \"%s %s\": its text would not read back\n", std::string(command).c_str(), name.c_str());
}
