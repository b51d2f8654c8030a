// The input of every target is a WAD file, so that its parts can be changed one by one and it stays whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/kit/wad_file.h"

using Input = content::WadFile;
using Inputs = std::vector<Input>;

// The lumps up to the first that is not there.
Input DecodeInput(ByteSpan file);

Input SingleLump(std::string_view name, ByteSpan data);

// The contents of the first lump; nothing if there is none.
ByteVector FirstLump(const Input& input);
