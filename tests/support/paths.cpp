/*
 * Appends fixed names to BUILD_FOLDER and SOURCE_FOLDER, string literals that the build must
 * define.
 */
#include "support/paths.h"

std::string ProgramPath() { return BUILD_FOLDER "/bin/ulmaris"; }
std::string EngineDataPath() { return BUILD_FOLDER "/bin/ulmaris.wad"; }
std::string SampleFolder() { return BUILD_FOLDER "/sample"; }
std::string SourceFolder() { return SOURCE_FOLDER; }
