/*
 * Paints, scales and saves images whose colours are stored apart from their coverage, not
 * multiplied by it. Fill and Draw send every pixel through Paint, which does the clipping and
 * blending.
 */
#include "content/kit/image.h"

#include <algorithm>

#include "content/kit/wad_file.h"

namespace content {

Image::Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

Image::Image(int columns, int rows, Color fill) : Image(columns, rows) { Fill(0, 0, columns, rows, fill); }

void Image::Paint(int x, int y, Color color, float alpha) {
    if (!Contains(x, y) || alpha <= 0) return;
    alpha = std::min(alpha, 1.0f);
    Pixel& pixel = At(x, y);
    // The new coverage comes first because the colour's share is divided by it. Painting at 0.5
    // over 0.5 gives 0.75, of which the new colour has two thirds; over a transparent pixel its
    // share is 1, so the old colour leaves no trace.
    pixel.alpha = alpha + pixel.alpha * (1 - alpha);
    pixel.color = Mix(pixel.color, color, alpha / pixel.alpha);
}

void Image::Fill(int left, int top, int columns, int rows, Color color, float alpha) {
    ForPixels({left, top, columns, rows}, [&](int x, int y) { Paint(x, y, color, alpha); });
}

void Image::Draw(const Image& source, int left, int top) {
    ForPixels(source.Whole(), [&](int x, int y) {
        const Pixel& pixel = source.At(x, y);
        Paint(left + x, top + y, pixel.color, pixel.alpha);
    });
}

Image Image::Reduced(int factor) const {
    // Columns and rows that do not fill a block are dropped: 130 columns reduced by 4 give 32,
    // without the last two.
    Image reduced(width / factor, height / factor);
    ForPixels(reduced.Whole(), [&](int x, int y) {
        Pixel sum;
        ForPixels({x * factor, y * factor, factor, factor}, [&](int column, int row) {
            const Pixel& pixel = At(column, row);
            // Weighting by coverage keeps the colour of transparent pixels out. One opaque red
            // pixel among four gives pure red at 0.25.
            sum = {sum.color + pixel.color * pixel.alpha, sum.alpha + pixel.alpha};
        });
        if (sum.alpha <= 0) return;
        reduced.At(x, y) = {sum.color * (1 / sum.alpha), sum.alpha / static_cast<float>(factor * factor)};
    });
    return reduced;
}

void Image::SavePreview(const std::string& path) const {
    constexpr Color Backdrop = Rgb(0x50565c);
    ByteWriter file;
    file.Text("P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n");
    for (const Pixel& pixel : pixels) {
        const Color color = Mix(Backdrop, pixel.color, pixel.alpha);
        for (const float channel : {color.r, color.g, color.b}) {
            // Colours may be brighter than 1, so they are clamped before being rounded to a byte.
            file.U8(static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f));
        }
    }
    SaveFile(path, file.data);
}

}  // namespace content
