// Runs console text, from wherever it comes.
#include "core/config/command_line.h"
#include "core/console/buttons.h"
#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/console/syntax.h"
#include "core/files/whole_file.h"
#include "core/text/strings.h"
#include "core/upcalls.h"

namespace {

// Counts the commands that are running inside one another. One too many abandons them all: if only the innermost
// stopped, an alias that calls itself twice would still run 2^64 times.
class Nesting {
public:
    Nesting() {
        if (++depth <= MaxDepth || abandoned) return;
        abandoned = true;
        C_Print("Commands are nested too deeply\n");
    }
    ~Nesting() {
        if (--depth == 0) abandoned = false;
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

    static bool IsAbandoned() { return abandoned; }

private:
    static constexpr int MaxDepth = 64;
    static inline int depth = 0;
    static inline bool abandoned = false;
};

// A cvar's name alone shows the cvar, and followed by a value sets it.
const DConsoleCommand* AsCVarCommand(CommandArgs& args) {
    const FConsoleVariable* cvar = C_LookupCVar(args[0]);
    if (cvar == nullptr) return nullptr;
    args.ArgWords.front() = cvar->Name();
    args.ArgWords.insert(args.ArgWords.begin(), args.Count() == 1 ? "get" : "set");
    return C_FindCommand(args[0]);
}

bool BelongsToPass(std::string_view firstWord, CommandLinePass pass) {
    if (pass == CommandLinePass::SharedCVarGroups) return C_LookupSharedCVar(firstWord) != nullptr;
    return EqualsNoCase(firstWord, "set") == (pass == CommandLinePass::SetGroups);
}

const ConsoleCommand execCommand("exec", [](const CommandArgs& args) {
    if (args.Count() > 1) C_ExecuteFile(args[1]);
});

}  // namespace

void C_ExecuteText(std::string_view text) {
    // The text may be that of an alias or a binding which is about to replace itself.
    const std::string copy(UpToNul(text));
    for (std::string_view rest = copy; !rest.empty();) C_ExecuteCommand(TakePiece(rest));
}

void C_ExecuteCommand(std::string_view text) {
    const Nesting nesting;
    if (Nesting::IsAbandoned()) return;
    CommandArgs args = SplitIntoArguments(text);
    if (args.Count() == 0 || C_RunButtonWord(args[0])) return;

    const DConsoleCommand* command = C_FindCommand(args[0]);
    if (command == nullptr) command = AsCVarCommand(args);
    if (command == nullptr) {
        C_Print("Unknown command \"%s\"\n", args[0].c_str());
        return;
    }
    args.Issuer = G_CommandIssuer();
    command->Execute(args);
}

void C_ExecuteFile(const std::string& path) {
    const std::optional<std::string> text = M_TryReadTextFile(path);
    if (!text) {
        C_Print(PathIsReadable(path) ? "Error parsing \"%s\"\n" : "Could not open \"%s\"\n", path.c_str());
        return;
    }
    for (std::string_view rest = *text; !rest.empty();) {
        std::string_view line = TakeUntil(rest, '\n');
        if (line.ends_with('\r')) line.remove_suffix(1);
        C_ExecuteText(WithoutComment(line));
    }
}

void C_RunCommandLine(CommandLinePass pass) {
    for (int i = 1; i < CommandLine.Count(); ++i) {
        const std::string& first = CommandLine.ArgAt(i);
        if (!first.starts_with('+') || !BelongsToPass(first.substr(1), pass)) continue;
        std::vector<std::string> words{first.substr(1)};
        for (const std::string& word : CommandLine.PlainArgsFrom(i + 1)) words.push_back(word);
        C_ExecuteCommand(C_JoinArguments(words));
    }
}
