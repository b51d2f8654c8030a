// docs/reference.md names every command and cvar, and nothing else as one.

#include <gmock/gmock.h>

#include <set>

#include "core/console/buttons.h"
#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/files/bytes.h"
#include "core/files/whole_file.h"
#include "core/text/strings.h"
#include "support/paths.h"

namespace {

using Entries = std::set<std::string>;

// The rows of all tables whose first column has this heading.
std::vector<std::string> RowsUnder(const std::string& heading) {
    // The views below point into this buffer, so rows are copied out as strings before it goes.
    const ByteVector file = M_ReadWholeFile(SourceFolder() + "/docs/reference.md");
    std::vector<std::string> rows;
    bool inTable = false;
    for (std::string_view text = TextOf(file); !text.empty();) {
        const std::string_view line = TakeUntil(text, '\n');
        // Tested before inTable is updated, so a row counts only if a line above it opened the
        // table. The ruled line under the heading has no backquote after its bar and is passed
        // over.
        if (inTable && line.starts_with("| `")) rows.emplace_back(line);
        // A table lasts until the next empty line. The bar after the heading is part of the match,
        // so a longer heading that merely begins alike does not count.
        inTable = line.starts_with("| " + heading + " |") || (inTable && !line.empty());
    }
    return rows;
}

// Takes its first set by value and thins out that copy, so the caller's set stays whole for the
// comparison the other way round.
Entries Without(Entries entries, const Entries& others) {
    std::erase_if(entries, [&](const std::string& entry) { return others.contains(entry); });
    return entries;
}

// Compares both ways, so that a failure lists just the odd entries and says on which side they
// are.
void ExpectTheSame(const Entries& registered, const Entries& documented) {
    EXPECT_THAT(Without(registered, documented), testing::IsEmpty()) << "missing from the reference";
    EXPECT_THAT(Without(documented, registered), testing::IsEmpty()) << "only in the reference";
}

// As its row begins.
std::string Describe(const FConsoleVariable& cvar) {
    // The order matters: a cvar with several kinds must have them in the reference in this order,
    // such as "saved, shared", or its row will not match.
    constexpr std::pair<CVarFlag, const char*> Kinds[] = {{CVF_CONFIG, "saved"},
                                                          {CVF_PLAYERINFO, "player"},
                                                          {CVF_SHAREDINFO, "shared"},
                                                          {CVF_NEXTGAME, "next game"},
                                                          {CVF_LOCKED, "read-only"}};
    std::string kinds;
    for (const auto& [flag, word] : Kinds) {
        if (cvar.Has(flag)) kinds.append(kinds.empty() ? "" : ", ").append(word);
    }
    const std::string initial = cvar.DefaultText().empty() ? "empty" : "`" + cvar.DefaultText() + "`";
    // Ends after the kinds without a closing bar, just where the documented row is cut off.
    // Without any kind the text ends in a bar and one blank.
    return "| `" + cvar.Name() + "` | " + initial + " | " + kinds;
}

}  // namespace

TEST(Reference, ListsEveryCommand) {
    Entries registered;
    for (const DConsoleCommand* command : C_AllCommands()) registered.insert(command->Name());
    // Buttons are not in the command list, but their + forms are typed like commands and so need
    // rows as well.
    for (const FButtonEntry& button : ButtonTable) registered.insert("+" + std::string(button.name));

    // A first cell holds one or more of "`name ARGUMENTS`".
    Entries documented;
    for (const std::string& row : RowsUnder("command")) {
        // A row begins with a bar and no blank before it, so the first match is the end of the
        // first cell.
        std::string_view cell = std::string_view(row).substr(0, row.find(" | "));
        // Each round skips to an opening backquote and then takes the text up to the closing one,
        // of which only the word before the first blank is the name. After the last closing
        // backquote the cell is empty and the loop ends.
        for (TakeUntil(cell, '`'); !cell.empty(); TakeUntil(cell, '`')) {
            std::string_view usage = TakeUntil(cell, '`');
            documented.emplace(TakeUntil(usage, ' '));
        }
    }
    ExpectTheSame(registered, documented);
}

TEST(Reference, ListsEveryCVarWithItsDefaultAndKind) {
    Entries registered;
    for (const FConsoleVariable* cvar : C_AllCVars()) registered.insert(Describe(*cvar));

    Entries documented;
    // Cuts off the description, which therefore must not contain a bar between blanks. An empty
    // kind cell needs two blanks between its bars: one goes with the cut and the other matches the
    // blank that Describe leaves.
    for (const std::string& row : RowsUnder("cvar")) documented.insert(row.substr(0, row.rfind(" | ")));
    ExpectTheSame(registered, documented);
}
