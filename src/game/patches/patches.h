// Patch files, which change the actor, state and weapon tables and the replaceable texts.
#pragma once

#include <string>

// Applies the named file. Without a name it applies the "DEHACKED" lump, if that is allowed and there is one.
void DEH_ApplyPatch(const std::string& name, bool useLump);
