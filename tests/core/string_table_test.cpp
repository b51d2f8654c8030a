/*
 * Checks the shared table of replaceable game texts: where certain entries stand, how a text is
 * replaced and reset, and which texts hold a "%s". The table is one mutable global, so the test
 * that changes an entry resets it before it ends. The "%s" check reads the current texts, not the
 * defaults.
 */
#include "core/text/string_table.h"

#include <gtest/gtest.h>

namespace {

TEST(StringTable, RunsOfTextsStandWherePatchesAndMapsExpectThem) {
    const std::pair<int, std::string_view> places[] = {
        {65, "HUSTR_E1M1"}, {100, "HUSTR_E4M9"}, {101, "HUSTR_1"}, {133, "PHUSTR_1"}, {165, "THUSTR_1"},
        {221, "E1TEXT"},    {225, "C1TEXT"},     {231, "P1TEXT"},  {237, "T1TEXT"},   {338, "STARTUP5"},
    };
    for (const auto& [place, name] : places) EXPECT_EQ(D_StringTable()[place].Name, name);
}

TEST(StringTable, AResetUndoesReplacements) {
    // Only Current is written, so D_DefaultString still returns the text that the reset brings
    // back.
    D_StringTable()[static_cast<int>(StringId::GGSAVED)].Current = "stowed.";
    EXPECT_EQ(D_String(StringId::GGSAVED), "stowed.");
    EXPECT_STREQ(D_DefaultString(StringId::GGSAVED), "game saved.");
    D_ResetStringTable();
    EXPECT_EQ(D_String(StringId::GGSAVED), "game saved.");
}

TEST(StringTable, ExactlyTheTextsThatNameSomethingHaveAPlaceForIt) {
    for (const StringTableEntry& entry : D_StringTable()) {
        const bool namesSomething = entry.Name.starts_with("OB_MP") || entry.Name == "OB_RAILGUN" ||
                                    entry.Name == "QSPROMPT" || entry.Name == "QLPROMPT";
        EXPECT_EQ(entry.Current.find("%s") != std::string::npos, namesSomething) << entry.Name;
    }
}

}  // namespace
