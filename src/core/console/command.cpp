/*
 * Keeps the table that leads from a name to its command object. Constructing a DConsoleCommand
 * enters it and destroying it takes it out, so a static ConsoleCommand needs no separate
 * registration. Lookup and listing both rest on the key that KeyOf builds from C_HashName, which
 * ignores case.
 */
#include "core/console/command.h"

#include <algorithm>
#include <map>

#include "core/console/buttons.h"
#include "core/console/completion.h"
#include "core/console/print.h"
#include "core/math/convert.h"
#include "core/text/strings.h"

namespace {

// Commands are listed, and aliases saved, in the order of this key.
using CommandKey = std::pair<std::uint32_t, std::string>;

// The name follows the bucket in the key, so commands that share a bucket stay distinct. "use"
// hashes to 1033, and 1033 % 251 puts it in bucket 29.
CommandKey KeyOf(std::string_view name) {
    constexpr std::uint32_t BucketCount = 251;
    return {C_HashName(name) % BucketCount, ToLower(name)};
}

// Never destroyed, because static commands come and go in any order.
std::map<CommandKey, const DConsoleCommand*>& CommandTable() {
    // Made on first use, so that a static command in another file can register before this file's
    // own statics are initialized.
    static auto& table = *new std::map<CommandKey, const DConsoleCommand*>;
    return table;
}

const ConsoleCommand commandListCommand("cmdlist", [] {
    for (const FButtonEntry& entry : ButtonTable) {
        const std::string name(entry.name);
        C_Print("+%s\n-%s\n", name.c_str(), name.c_str());
    }
    for (const DConsoleCommand* command : C_AllCommands()) {
        if (!command->IsUserDefined()) C_Print("%s\n", command->Name().c_str());
    }
    // Every button stands for two words, its "+" and its "-" form.
    C_Print("%d commands\n", static_cast<int>(2 * ButtonCount + CommandTable().size()));
});

const ConsoleCommand keyCommand("key", [](const CommandArgs& args) {
    for (int i = 1; i < args.Count(); ++i) C_Print(" %08x", C_HashName(args[i]));
    if (args.Count() > 1) C_Print("\n");
});

}  // namespace

const std::string& CommandArgs::operator[](int index) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string absent;
    return index >= 0 && index < Count() ? ArgWords[index] : absent;
}

int CommandArgs::Int(int index) const { return TextToInt((*this)[index]); }

float CommandArgs::Float(int index) const { return static_cast<float>(TextToFloat((*this)[index])); }

std::string CommandArgs::JoinFrom(int index) const {
    // The index is capped at Count(), where the span is empty; subspan past the end would be
    // undefined. The index must not be negative.
    return C_JoinArguments(std::span(ArgWords).subspan(std::min(index, Count())));
}

DConsoleCommand::DConsoleCommand(std::string_view commandName) : name(commandName) {
    // try_emplace leaves an earlier command of that name in place. The newcomer then exists but
    // cannot be found by name, and adds no completion.
    if (CommandTable().try_emplace(KeyOf(name), this).second) {
        C_AddCompletion(name);
    } else {
        C_Print("DConsoleCommand c'tor: %s exists\n", name.c_str());
    }
}

DConsoleCommand::~DConsoleCommand() {
    // A command that lost its name to an earlier one has no entry or completion of its own, and
    // must not remove those of the other.
    if (C_FindCommand(name) != this) return;
    CommandTable().erase(KeyOf(name));
    C_RemoveCompletion(name);
}

ConsoleCommand::ConsoleCommand(std::string_view commandName, void (*function)(const CommandArgs&))
    : DConsoleCommand(commandName), withArguments(function) {}

ConsoleCommand::ConsoleCommand(std::string_view commandName, void (*function)())
    : DConsoleCommand(commandName), withoutArguments(function) {}

void ConsoleCommand::Execute(const CommandArgs& args) const {
    // Each constructor sets one of the two pointers and leaves the other null.
    withArguments != nullptr ? withArguments(args) : withoutArguments();
}

const DConsoleCommand* C_FindCommand(std::string_view name) {
    const auto found = CommandTable().find(KeyOf(name));
    return found == CommandTable().end() ? nullptr : found->second;
}

std::vector<const DConsoleCommand*> C_AllCommands() {
    std::vector<const DConsoleCommand*> commands;
    for (const auto& [key, command] : CommandTable()) commands.push_back(command);
    return commands;
}

std::uint32_t C_HashName(std::string_view name) {
    std::uint32_t hash = 0;
    // The second letter multiplies by 3 and later ones by 2. For "use": 117, then 117 * 3 + 115 =
    // 466, then 466 * 2 + 101 = 1033.
    for (std::size_t i = 0; i < name.size(); ++i) hash = hash * (i == 1 ? 3 : 2) + ToLower(name[i]);
    return hash;
}
