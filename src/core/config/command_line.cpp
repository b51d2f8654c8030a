/*
 * Keeps the program's arguments in one list, searches it for switches and file names, and splices
 * in the words of a response file. Searches begin after the program's own name at 0, which leaves
 * 0 free to mean that a switch is absent. Spans and references handed out point into the list, so
 * they hold only until it is changed. M_ExpandResponseFile replaces the whole list and has to run
 * before any search that should see the file's words.
 */
#include "core/config/command_line.h"

#include <algorithm>

#include "core/console/print.h"
#include "core/errors.h"
#include "core/files/whole_file.h"
#include "core/text/strings.h"

DArgs CommandLine;

namespace {

bool IsSwitch(const std::string& argument) { return argument.starts_with('-') || argument.starts_with('+'); }

// Quotes mean nothing here, and a file that begins with a separator yields an empty first word.
std::vector<std::string> ResponseWords(std::string_view text) {
    // Blanks and control characters separate words, but so does everything above 'z', such as
    // braces, '~' and bytes outside ASCII.
    const auto isWordCharacter = [](char c) { return c >= '!' && c <= 'z'; };
    std::vector<std::string> words;
    for (const auto* start = text.begin(); start != text.end();) {
        const auto* end = std::find_if_not(start, text.end(), isWordCharacter);
        words.emplace_back(start, end);
        start = std::find_if(end, text.end(), isWordCharacter);
    }
    return words;
}

}  // namespace

void DArgs::Replace(std::vector<std::string> arguments) { argTexts = std::move(arguments); }

void DArgs::Append(std::string argument) { argTexts.push_back(std::move(argument)); }

const std::string& DArgs::ArgAt(int index) const {
    // Static, so that the reference returned for a missing argument stays valid.
    static const std::string absent;
    return index >= 0 && index < Count() ? argTexts[index] : absent;
}

std::span<const std::string> DArgs::ArgsFrom(int index) const {
    return std::span(argTexts).subspan(index >= 0 && index < Count() ? index : Count());
}

// Unlike the readers, this throws std::out_of_range for an index outside the list, a negative one
// included.
void DArgs::SetArg(int index, std::string argument) { argTexts.at(index) = std::move(argument); }

int DArgs::FindSwitch(std::string_view name) const {
    for (int i = 1; i < Count(); ++i) {
        if (EqualsNoCase(argTexts[i], name)) return i;
    }
    return 0;
}

std::optional<std::string> DArgs::SwitchValue(std::string_view name) const {
    const int index = FindSwitch(name);
    if (index == 0 || index + 1 == Count()) return std::nullopt;
    return argTexts[index + 1];
}

std::span<const std::string> DArgs::PlainArgsFrom(int index) const {
    const std::span<const std::string> rest = ArgsFrom(index);
    return {rest.begin(), std::find_if(rest.begin(), rest.end(), IsSwitch)};
}

std::vector<std::string> DArgs::CollectFiles(std::string_view name, std::string_view extension, bool allowNoDot) const {
    std::vector<std::string> files;
    for (const std::string& argument : PlainArgsFrom(1)) {
        const bool hasNoDot = argument.find('.') == std::string::npos;
        if (EndsWithNoCase(argument, extension) || (allowNoDot && hasNoDot)) files.push_back(argument);
    }
    // With ".wad" and "-file", the line "prog a.wad -file b.wad c -x" gives a.wad, b.wad and c.
    // The first part stops at the first switch, so no argument is taken twice, and words after the
    // switch need no extension.
    if (const int index = FindSwitch(name)) {
        for (const std::string& argument : PlainArgsFrom(index + 1)) files.push_back(argument);
    }
    return files;
}

void M_ExpandResponseFile() {
    int index = 1;
    while (index < CommandLine.Count() && !CommandLine.ArgAt(index).starts_with('@')) ++index;
    if (index >= CommandLine.Count()) return;

    const std::string path = CommandLine.ArgAt(index).substr(1);
    const std::optional<std::string> text = M_TryReadTextFile(path);
    if (!text) I_ThrowFatal("\nNo such response file!");
    C_Print("Found response file %s!\n", path.c_str());

    // Both spans look into the list that Replace discards, so their strings are copied into the
    // new list first. "prog -a @f -b" with "x y" in the file becomes "prog -a x y -b". The
    // inserted words are not searched for another '@'.
    const std::span<const std::string> before = CommandLine.ArgsFrom(0).first(index);
    const std::span<const std::string> after = CommandLine.ArgsFrom(index + 1);
    std::vector<std::string> arguments = ResponseWords(*text);
    arguments.insert(arguments.begin(), before.begin(), before.end());
    arguments.insert(arguments.end(), after.begin(), after.end());
    CommandLine.Replace(std::move(arguments));

    C_Print("%d command-line args:\n", CommandLine.Count());
    for (const std::string& argument : CommandLine.ArgsFrom(1)) C_Print("%s\n", argument.c_str());
}
