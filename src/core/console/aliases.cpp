/*
 * Lets the user name a piece of console text and run it as a command. The alias command replaces
 * or deletes entries, Aliases owns them, and the general command table supplies the order in which
 * they are listed and saved.
 */
#include "core/console/aliases.h"

#include <memory>

#include "core/config/config_line.h"
#include "core/console/command.h"
#include "core/console/print.h"
#include "core/text/strings.h"

namespace {

class DConsoleAlias final : public DConsoleCommand {
    RUNTIME_CLASS(DConsoleAlias, DConsoleCommand);

public:
    DConsoleAlias(std::string_view aliasName, std::string aliasText)
        : DConsoleCommand(aliasName), text(std::move(aliasText)) {}

    const std::string& AliasText() const { return text; }

    // Arguments given to the alias are ignored; the text runs as it stands.
    void Execute(const CommandArgs&) const override { C_ExecuteText(text); }
    bool IsUserDefined() const override { return true; }

private:
    std::string text;
};

std::vector<std::unique_ptr<DConsoleAlias>> Aliases;

std::vector<const DConsoleAlias*> AliasesInTableOrder() {
    std::vector<const DConsoleAlias*> ordered;
    for (const DConsoleCommand* command : C_AllCommands()) {
        if (const auto* alias = ObjectAs<DConsoleAlias>(command)) ordered.push_back(alias);
    }
    return ordered;
}

void ListAliases() {
    C_Print("Current alias commands:\n");
    for (const DConsoleAlias* alias : AliasesInTableOrder()) {
        C_Print("%s : %s\n", alias->Name().c_str(), alias->AliasText().c_str());
    }
}

const ConsoleCommand aliasCommand("alias", [](const CommandArgs& args) {
    if (args.Count() == 1) {
        ListAliases();
        return;
    }
    // The old alias goes first, so its name is free when the new one is made. With a name alone,
    // this is the whole deletion.
    std::erase_if(Aliases, [&](const auto& alias) { return EqualsNoCase(alias->Name(), args[1]); });
    if (args.Count() == 2) return;

    // A built-in command keeps its name.
    auto alias = std::make_unique<DConsoleAlias>(args[1], args.JoinFrom(2));
    // The lookup must return this very object. If the name leads to another command, the new alias
    // is not kept and is destroyed on return.
    if (C_FindCommand(args[1]) == alias.get()) Aliases.push_back(std::move(alias));
});

}  // namespace

void C_SaveAliases(std::string& config) {
    for (const DConsoleAlias* alias : AliasesInTableOrder()) {
        AppendConfigLine(config, "alias", alias->Name(), alias->AliasText());
    }
}
