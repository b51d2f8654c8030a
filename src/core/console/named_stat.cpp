/*
 * Keeps a list of the living FNamedStat objects and a pointer to the one selected. Constructing a
 * stat enters it and destroying it takes it out again, clearing the selection if it was the one,
 * so neither the list nor the pointer outlives its object. The "stat" command flips the selection
 * by name, and Current hands it out for display.
 */
#include "core/console/named_stat.h"

#include <vector>

#include "core/console/command.h"
#include "core/console/print.h"
#include "core/text/strings.h"

namespace {

const FNamedStat* currentStat = nullptr;

// The newest first.
std::vector<const FNamedStat*>& AllStats() {
    // Built on first use, since stats defined in other source files may register before this
    // file's own globals are initialised.
    static std::vector<const FNamedStat*> stats;
    return stats;
}

void ToggleStat(const std::string& name) {
    for (const FNamedStat* stat : AllStats()) {
        if (!EqualsNoCase(stat->Name(), name)) continue;
        // Naming the stat already shown turns it off; naming another replaces it.
        currentStat = currentStat == stat ? nullptr : stat;
        return;
    }
    C_Print("Unknown stat: %s\n", name.c_str());
}

const ConsoleCommand statCommand("stat", [](const CommandArgs& args) {
    if (args.Count() == 2) {
        ToggleStat(args[1]);
        return;
    }
    C_Print("Usage: stat <statistics>\n");
    C_Print("Available stats:\n");
    for (const FNamedStat* stat : AllStats()) C_Print("  %s\n", stat->Name());
});

}  // namespace

FNamedStat::FNamedStat(const char* statName, std::string (*formatter)()) : name(statName), format(formatter) {
    AllStats().insert(AllStats().begin(), this);
}

FNamedStat::~FNamedStat() {
    std::erase(AllStats(), this);
    if (currentStat == this) currentStat = nullptr;
}

const FNamedStat* FNamedStat::Current() { return currentStat; }
