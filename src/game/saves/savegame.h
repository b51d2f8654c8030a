// Writes the running game to a file and continues it from one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

constexpr int SaveSlotCount = 8;
constexpr std::size_t SaveDescriptionSize = 24;  // in the file, the closing NUL included

std::string G_SavegamePath(int slot);

// Nothing when the file cannot be read.
std::optional<std::string> G_SavegameDescription(const std::string& path);

// The request travels in a tic command, so that every node saves at the same tic.
void G_RequestSaveGame(int slot, std::string_view description);
void G_RequestLoadGame(std::string_view path);

void G_WriteSavegame(int slot);
void G_ReadSavegame();
