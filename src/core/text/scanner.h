// The scanner of script lumps such as MAPINFO. One script is open at a time; errors name it and the line.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Each closes the script that was open.
void SC_Open(std::string_view lumpName);
void SC_OpenLumpIndex(int lump, std::string_view name);
void SC_BeginScript(std::string text, std::string_view name);

void SC_CloseScript();

// The "Get" readers return false at the end of the text, and leave what they read in SC_Word, SC_Number and SC_Float.
bool SC_GetWord();
bool SC_GetNumber();
bool SC_GetFloat();

// The "Require" readers raise a script error at the end of the text, and also return what they read.
std::string SC_RequireWord();
int SC_RequireNumber();
double SC_RequireFloat();

// The next word must be this one, ignoring case.
void SC_ExpectWord(std::string_view expected);

const std::string& SC_Word();
int SC_Number();
double SC_Float();
int SC_Line();

// Whether a line break lay before the current word.
bool SC_CrossedLine();

// Tests of the current word, ignoring case. SC_FindInList gives -1 for none, SC_RequireInList a script error.
bool SC_WordIs(std::string_view text);
int SC_FindInList(std::span<const std::string_view> list);
int SC_RequireInList(std::span<const std::string_view> list);

// The next read gives the current word again.
void SC_PushBack();

void SC_MarkPosition();
void SC_ReturnToMark();

// Raises a recoverable error; without a text it says "Bad syntax.".
[[noreturn, gnu::format(printf, 1, 2)]] void SC_RaiseError(const char* format, ...);
[[noreturn]] void SC_RaiseError();
