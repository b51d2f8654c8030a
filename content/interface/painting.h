// Brushes that the pictures of the interface share, and the way they get into a file.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/palette.h"
#include "content/kit/image.h"
#include "content/kit/shapes.h"
#include "content/kit/wad_file.h"

namespace content {

constexpr int PageWidth = 320;
constexpr int PageHeight = 200;
constexpr Color Black{};

// Rows of characters, one for each pixel; a legend gives their colours, and the others are holes.
using Drawing = std::vector<std::string>;

struct LegendEntry {
    char symbol;
    Color color;
};

Image Stencil(const Drawing& drawing, std::initializer_list<LegendEntry> legend);

Image Cropped(const Image& image, Area area);
Image Mirrored(const Image& image);
Image Outlined(const Image& image, Color color = Black);  // one pixel larger on every side
Image Shadowed(const Image& image);                       // one pixel larger to the right and below

void DrawCentred(Image& target, const Image& source, int centreX, int top);
void Tint(Image& image, Area area, Color color, float share);  // leaves holes alone
void Halo(Image& image, float x, float y, float radius, Color color, float strength);

// Brass and basalt fittings, lit from the upper left.
void Stonework(Image& image, Area area, float shade);
void Bevel(Image& image, Area area, Color lit, Color shaded);  // the outermost pixels of the area
void BrassFrame(Image& image, Area area, int thickness);
void Recess(Image& image, Area area);  // a dark window with a thin brass rim
void Rivet(Image& image, int x, int y);

// `origin` is the point of the picture by which the engine places it.
void AddPicture(WadFile& wad, std::string_view name, const Image& image, Point origin = {});
void AddPage(WadFile& wad, std::string_view name, const Image& image);     // dithered
void AddRawPage(WadFile& wad, std::string_view name, const Image& image);  // likewise, as 64000 bare bytes

}  // namespace content
