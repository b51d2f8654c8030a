/*
 * Turns the current key line into a table value or a console message: a plain number is stored
 * unchecked, and a state only if the state table has it.
 */
#include "game/patches/columns.h"

#include "core/console/print.h"
#include "game/patches/patch_sounds.h"

void DEH_ReportBadValue(const PatchReader& line) {
    C_Print("%s %d out of range.\n", line.Key().c_str(), line.Number());
}

void DEH_ReportUnknownKey(const PatchReader& line, const char* chunk, int number) {
    C_Print("Unknown key %s encountered in %s %d.\n", line.Key().c_str(), chunk, number);
}

void DEH_Store(const PatchReader& line, std::int32_t& field) { field = line.Number(); }

void DEH_Store(const PatchReader& line, StateId& field) {
    DEH_StoreIf(ActorStateTable.Has(StateId{line.Number()}), line, field);
}

// A number outside the list stores the empty name, without a message.
void DEH_Store(const PatchReader& line, std::string_view& field) { field = DEH_SoundName(line.Number()); }
