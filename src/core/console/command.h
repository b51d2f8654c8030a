// Console commands, and running console text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/object/object.h"

class AActor;

// What one run of a command is given. Word 0 is the command's name as typed.
struct CommandArgs {
    std::vector<std::string> ArgWords;
    std::string ArgTail;       // the text after word 0, untouched
    AActor* Issuer = nullptr;  // the console player's actor, if there is one

    int Count() const { return static_cast<int>(ArgWords.size()); }

    // A word that is not there reads as empty, or as 0.
    const std::string& operator[](int index) const;
    int Int(int index) const;
    float Float(int index) const;

    // The words from this one on, as C_JoinArguments joins them.
    std::string JoinFrom(int index) const;
};

// A command is in the table from its construction to its destruction, unless its name was taken.
class DConsoleCommand : public DObject {
    RUNTIME_CLASS(DConsoleCommand, DObject);

public:
    explicit DConsoleCommand(std::string_view commandName);
    ~DConsoleCommand() override;
    DConsoleCommand(const DConsoleCommand&) = delete;
    DConsoleCommand& operator=(const DConsoleCommand&) = delete;

    const std::string& Name() const { return name; }

    virtual void Execute(const CommandArgs& args) const = 0;
    virtual bool IsUserDefined() const { return false; }

private:
    std::string name;
};

// A built-in command, defined in the file whose behaviour it governs:
//     const ConsoleCommand sizeUpCommand("sizeup", [] { ... });
//     const ConsoleCommand giveCommand("give", [](const CommandArgs& args) { ... });
class ConsoleCommand final : public DConsoleCommand {
public:
    ConsoleCommand(std::string_view commandName, void (*function)(const CommandArgs&));
    ConsoleCommand(std::string_view commandName, void (*function)());

    void Execute(const CommandArgs& args) const override;

private:
    void (*withArguments)(const CommandArgs&) = nullptr;
    void (*withoutArguments)() = nullptr;
};

// Runs each piece of the text; pieces end at a ';' outside double quotes.
void C_ExecuteText(std::string_view text);

// Runs one piece: a button word, a command, or the name of a cvar with or without a new value.
void C_ExecuteCommand(std::string_view text);

// Runs each line of a file, as the command "exec" does.
void C_ExecuteFile(const std::string& path);

enum class CommandLinePass {
    SetGroups,         // "+set"
    OtherGroups,       // all but those
    SharedCVarGroups,  // of the others, those that begin with the name of a shared cvar
};

// Runs "+" groups of the command line.
void C_RunCommandLine(CommandLinePass pass);

// Null when there is none. Case is ignored.
const DConsoleCommand* C_FindCommand(std::string_view name);

// Every command and alias, by the hash of its name and then by name.
std::vector<const DConsoleCommand*> C_AllCommands();

std::uint32_t C_HashName(std::string_view name);

// Joins words with blanks. Unless there is only one, those that hold a blank are put in double quotes.
std::string C_JoinArguments(std::span<const std::string> words);
