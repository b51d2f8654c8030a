// The word reader of the simple text formats: SNDINFO, skins, colour names and patch files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Takes the next word off the front of `text`; nothing at the end or at a NUL. "//" comments are skipped, a quoted
// word may hold blanks, and each of ' ( ) : = { } is a word by itself.
std::optional<std::string> ReadWord(std::string_view& text);
