// Level scripts as the rest of the game sees them: loading, starting, stopping and deferring them to other maps.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class AActor;
class FObjectArchive;
struct Line;
struct MapRecord;

using ScriptArgs = std::array<std::int32_t, 3>;

// Forgets the scripts of the previous level.
void P_ClearScriptLump();

// Reads a "BEHAVIOR" lump. One without the mark leaves the level without scripts; a damaged one is a recoverable error.
void P_LoadScriptLump(int lump);

// Starts the scripts that run from the level's first tic.
void P_LaunchOpenScripts();

// Starts or resumes a script and returns whether it did. For another map the start is deferred and the result false.
// With `always` a further instance starts even while one is running.
bool P_StartScript(AActor* activator, Line* line, int number, std::string_view map, int side, const ScriptArgs& args,
                   bool always);
void P_PauseScript(int number, std::string_view map);
void P_EndScript(int number, std::string_view map);

// Carries out and forgets what other maps asked of the current one.
void P_DoDeferredScripts();

// The archive form of a map's deferred actions; reading replaces them.
void P_PutDeferredScripts(FObjectArchive& archive, const MapRecord& map);
void P_GetDeferredScripts(FObjectArchive& archive, MapRecord& map);
