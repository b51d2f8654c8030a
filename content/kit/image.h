// A true-colour image with coverage, on which art is painted.
#pragma once

#include <string>
#include <vector>

#include "content/kit/color.h"

namespace content {

struct Area {
    int left, top, width, height;

    [[nodiscard]] constexpr Area Inset(int by) const { return {left + by, top + by, width - 2 * by, height - 2 * by}; }
};

// Calls `visit(x, y)` for every pixel of the area, row by row.
template <class Visit>
void ForPixels(Area area, Visit visit) {
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) visit(x, y);
    }
}

struct Pixel {
    Color color;
    float alpha = 0;  // below one half, the pixel is a hole in the finished picture
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int columns, int rows);  // transparent
    Image(int columns, int rows, Color fill);

    [[nodiscard]] Area Whole() const { return {0, 0, width, height}; }
    [[nodiscard]] bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    [[nodiscard]] const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    // These paint over what is there and clip to the image.
    void Paint(int x, int y, Color color, float alpha = 1);
    void Fill(int left, int top, int columns, int rows, Color color, float alpha = 1);
    void Draw(const Image& source, int left, int top);

    // Averages blocks of `factor` x `factor` pixels.
    [[nodiscard]] Image Reduced(int factor) const;

    // Writes a PPM file with grey behind the holes, for looking at art while making it.
    void SavePreview(const std::string& path) const;
};

}  // namespace content
