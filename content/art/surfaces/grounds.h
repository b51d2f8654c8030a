// The plain materials and small fittings that several surfaces start from.
#pragma once

#include "content/art/materials.h"
#include "content/kit/relief.h"

namespace content {

constexpr int WallHeight = 128;
constexpr int FlatSize = 64;

constexpr Color BasaltGrey = Rgb(0x596170);
constexpr Color IronGrey = Rgb(0x56626d);
constexpr Color DarkIron = Rgb(0x333b45);
constexpr Color SandYellow = Rgb(0xa09276);
constexpr Color BrassYellow = Rgb(0xa07c2c);
constexpr Color Verdigris = Rgb(0x4a8874);
constexpr Color RustBrown = Rgb(0x7c3c22);
constexpr Color WoodBrown = Rgb(0x735032);
constexpr Color SeaBlue = Rgb(0x2a6882);
constexpr Color WeedGreen = Rgb(0x4c5c26);

Relief BasaltBlocks(int width);
Relief SandstoneBlocks(int width);
Relief RivetedPlates(int width, int height, Color metal);
Relief Planks(int width, int height);
Relief RoughRock(int width, int height, Color joints);

// Black and yellow slanting stripes.
void PaintWarning(Relief& relief, Area area);

// A rippling liquid at `phase` (0 to 1) of its cycle, from its deepest colour to its crests.
Image Liquid(float phase, Color deep, Color middle, Color crest);

Model Dial(float radius, float needleDegrees);
Model HandWheel(float radius, const Material& material);
Model CagedLamp(float radius, const Material& light);

}  // namespace content
