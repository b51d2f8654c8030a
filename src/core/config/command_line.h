// The program's arguments.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Argument 0 is the program. Switches are whole arguments, and their case is ignored.
class DArgs {
public:
    void Replace(std::vector<std::string> arguments);
    void Append(std::string argument);

    int Count() const { return static_cast<int>(argTexts.size()); }

    // Empty outside the list.
    const std::string& ArgAt(int index) const;
    std::span<const std::string> ArgsFrom(int index) const;

    void SetArg(int index, std::string argument);

    // The index of the switch, or 0.
    int FindSwitch(std::string_view name) const;
    bool HasSwitch(std::string_view name) const { return FindSwitch(name) != 0; }

    // The argument after the switch, whatever it is.
    std::optional<std::string> SwitchValue(std::string_view name) const;

    // The arguments from this index up to the next that begins with '-' or '+'.
    std::span<const std::string> PlainArgsFrom(int index) const;

    // The leading plain arguments that end with the extension (or have none, if that is allowed), and then all plain
    // arguments after the switch.
    std::vector<std::string> CollectFiles(std::string_view name, std::string_view extension, bool allowNoDot) const;

private:
    std::vector<std::string> argTexts;
};

extern DArgs CommandLine;

// Replaces the first "@file" argument with the words of that file.
void M_ExpandResponseFile();
