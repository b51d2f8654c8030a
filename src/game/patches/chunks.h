// The kinds of chunk in a patch. Each reader starts on its chunk's opening line and ends on the line after the chunk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/patches/patch_reader.h"
#include "world/actor_state.h"

// What the tables held before the first patch; every patch refers to this, whatever others did.
struct BuiltinTables {
    decltype(SpriteNames) spriteNames;
    decltype(ActorStateTable) states;
    std::vector<StateId> pointerStates;  // by "Pointer" number
};

enum class PatchRole { Main, Included, IncludedWithoutText };

struct Patch : PatchReader {
    const BuiltinTables& builtin;
    PatchRole role;
    int spriteOffsetBase = 0;  // depends on the game version that the patch was made for
};

void DEH_ReadThing(Patch& patch);
void DEH_ReadSound(Patch& patch);
void DEH_ReadFrame(Patch& patch);
void DEH_ReadSprite(Patch& patch);
void DEH_ReadAmmo(Patch& patch);
void DEH_ReadWeapon(Patch& patch);
void DEH_ReadPointer(Patch& patch);
void DEH_ReadCodePointers(Patch& patch);
void DEH_ReadCheats(Patch& patch);
void DEH_ReadMisc(Patch& patch);
void DEH_ReadPars(Patch& patch);
void DEH_ReadText(Patch& patch);
void DEH_ReadStrings(Patch& patch);
