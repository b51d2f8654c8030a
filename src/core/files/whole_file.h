// Reading and writing files in one piece.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// True for a regular file that can be opened for reading.
bool PathIsReadable(const std::string& path);

// Nothing when the file cannot be read.
std::optional<std::vector<std::uint8_t>> M_TryReadWholeFile(const std::string& path);
std::optional<std::string> M_TryReadTextFile(const std::string& path);

// A file that cannot be read is a recoverable error.
std::vector<std::uint8_t> M_ReadWholeFile(const std::string& path);

// Replaces the file whole or not at all. True once the new contents are on the disk.
[[nodiscard]] bool M_WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes);
[[nodiscard]] bool M_WriteWholeFile(const std::string& path, std::string_view text);
