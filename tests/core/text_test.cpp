/*
 * Feeds short texts to the script scanner, the word reader and Printable, and compares what comes
 * out. The SC_ functions work on one open script that they share, so each scanner test starts with
 * SC_BeginScript, which also replaces a script that is still open. ReadWord is instead handed the
 * remaining text by reference and moves it forward until no word is left.
 */
#include <gmock/gmock.h>

#include "core/text/scanner.h"
#include "core/text/strings.h"
#include "core/text/word_reader.h"
#include "support/errors.h"

namespace {

using Words = std::vector<std::string>;

struct Splitting {
    std::string text;
    Words words;
};

TEST(Scanner, SplitsWordsAndSkipsComments) {
    const Splitting cases[] = {
        {"a{b}|c=d", {"a", "{", "b", "}", "|", "c", "=", "d"}},
        {"x;comment\ny// more\nz/* a\nb */w", {"x", "y", "z", "w"}},
        {"\"a ;{}\"b \"\"", {"a ;{}", "b", ""}},
        {"a/b /", {"a/b", "/"}},
        {"caf\xE9s", {"caf", "s"}},
        {"a \"unclosed", {"a", "unclosed"}},
        {"a /*/ unclosed *", {"a"}},
        {std::string(4096, 'x'), {std::string(4095, 'x'), "x"}},
    };
    for (const auto& [text, expected] : cases) {
        SC_BeginScript(text, "TEST");
        Words words;
        while (SC_GetWord()) words.push_back(SC_Word());
        EXPECT_EQ(words, expected) << text;
    }
}

TEST(Scanner, ReadsNumbers) {
    // Hexadecimal and octal prefixes count, and 99999999999 is held to INT32_MAX instead of
    // wrapping.
    SC_BeginScript("0x10 010 -7 MAXINT 99999999999 1.5 -2.75 16777217.5\n12abc 1.5x", "TEST");
    for (const int expected : {16, 8, -7, INT32_MAX, INT32_MAX}) {
        EXPECT_EQ(SC_RequireNumber(), expected);
        EXPECT_EQ(SC_Float(), expected);
    }
    // A float's whole part is taken after rounding it to single precision.
    for (const auto& [value, whole] : {std::pair{1.5, 1}, {-2.75, -2}, {16777217.5, 16777218}}) {
        // Near 2^24 single-precision values are 2 apart, so 16777217.5 becomes 16777218 for
        // SC_Number, while SC_Float keeps the unrounded value. The cut is towards zero: -2.75
        // gives -2.
        EXPECT_EQ(SC_RequireFloat(), value);
        EXPECT_EQ(SC_Float(), value);
        EXPECT_EQ(SC_Number(), whole);
    }
    // A failed read still uses up its word, which is why the next call complains about "1.5x" and
    // not about "12abc" again.
    EXPECT_EQ(RecoverableErrorOf(SC_GetNumber), "SC_GetNumber: Bad numeric constant \"12abc\".\nScript TEST, Line 2\n");
    EXPECT_EQ(RecoverableErrorOf(SC_GetFloat), "SC_GetFloat: Bad numeric constant \"1.5x\".\nScript TEST, Line 2\n");
}

TEST(Scanner, GoesBackByAWordOrToAMark) {
    SC_BeginScript("one\ntwo three", "TEST");
    SC_ExpectWord("ONE");
    SC_MarkPosition();
    SC_ExpectWord("two");
    SC_PushBack();
    SC_ExpectWord("two");
    // Reading "two" again after the push-back still reports the line break in front of it.
    EXPECT_TRUE(SC_CrossedLine());
    SC_ExpectWord("three");
    EXPECT_FALSE(SC_CrossedLine());
    EXPECT_FALSE(SC_GetWord());

    SC_ReturnToMark();
    EXPECT_EQ(SC_Line(), 1);
    SC_RequireWord();
    constexpr std::string_view Keywords[] = {"one", "TWO"};
    // The list is compared with the word already read, ignoring case, and the result is its index.
    EXPECT_EQ(SC_RequireInList(Keywords), 1);
}

TEST(Scanner, ErrorsNameTheScriptAndTheLine) {
    SC_BeginScript("; one\n/* two\n*/ \"a\nb\" word", "MAPINFO");
    SC_RequireWord();
    const std::string place = "Script error, \"MAPINFO\" line 3:\n";
    EXPECT_EQ(RecoverableErrorOf([] { SC_ExpectWord("map"); }), place + "Expected 'map', got 'word'.\n");
    EXPECT_EQ(RecoverableErrorOf([] { SC_RequireInList({}); }), place + "Bad syntax.\n");
    EXPECT_EQ(RecoverableErrorOf(SC_RequireNumber), place + "Missing integer (unexpected end of file).\n");
    SC_CloseScript();
    EXPECT_EQ(FatalErrorOf(SC_GetWord), "SC_ call before SC_Open().");
}

TEST(WordReader, SplitsWordsAndStopsAtTheEnd) {
    // Here "//" opens a comment only where a word could begin, a zero byte ends the text, and
    // words have no 4095-character limit.
    const Splitting cases[] = {
        {"name=\"a b\" // gone\n f(x):y", {"name", "=", "a b", "f", "(", "x", ")", ":", "y"}},
        {"a//b \"unclosed", {"a//b", "unclosed"}},
        {std::string("a\0b", 3), {"a"}},
        {std::string(20000, 'x'), {std::string(20000, 'x')}},
    };
    for (const auto& [text, expected] : cases) {
        std::string_view rest = text;
        Words words;
        while (const auto word = ReadWord(rest)) words.push_back(*word);
        EXPECT_EQ(words, expected);
    }
}

// Every byte that a terminal or the console would obey is shown, and shown so that it can be read back.
TEST(Printable, ShowsEveryControlCharacterAndNothingElse) {
    using namespace std::string_literals;
    // A control character becomes '^' and the byte with bit 0x40 flipped: 0x1B gives "^[", 0x7F
    // gives "^?". Bytes 0x80 to 0x9F get "M-" in front of the form for the byte less 0x80, so 0x8A
    // gives "M-^J".
    const std::pair<std::string, std::string> cases[] = {
        {"hi\nPlayer is the new arbitrator", "hi^JPlayer is the new arbitrator"},
        {"\x1b[2J\x1b]0;x\a\r\t", "^[[2J^[]0;x^G^M^I"},
        {"\0\x1f\x7f"s, "^@^_^?"},
        {"\x8a+red\x8a", "M-^J+redM-^J"},
        {"\x80\x9b\x9f", "M-^@M-^[M-^_"},
        {"\xa0\xe9\xff ~^J", "\xa0\xe9\xff ~^J"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Printable(text), shown) << text;

    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    for (const char c : Printable(everyByte)) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 0xA0 || (byte >= 0x20 && byte != 0x7F)) << int{byte};
    }
}

}  // namespace
