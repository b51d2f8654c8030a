// Where the build put the program and its data.
#pragma once

#include <string>

std::string ProgramPath();     // the "ulmaris" executable
std::string EngineDataPath();  // "ulmaris.wad"
std::string SampleFolder();    // holds the sample game; no closing slash
std::string SourceFolder();    // the root of the repository; no closing slash
