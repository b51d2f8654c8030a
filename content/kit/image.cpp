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
    pixel.alpha = alpha + pixel.alpha * (1 - alpha);
    pixel.color = Mix(pixel.color, color, alpha / pixel.alpha);
}

void Image::Fill(int left, int top, int columns, int rows, Color color, float alpha) {
    for (int y = top; y < top + rows; ++y) {
        for (int x = left; x < left + columns; ++x) Paint(x, y, color, alpha);
    }
}

void Image::Draw(const Image& source, int left, int top) {
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) Paint(left + x, top + y, source.At(x, y).color, source.At(x, y).alpha);
    }
}

Image Image::Reduced(int factor) const {
    Image reduced(width / factor, height / factor);
    for (int y = 0; y < reduced.height; ++y) {
        for (int x = 0; x < reduced.width; ++x) {
            Pixel sum;
            for (int i = 0; i < factor * factor; ++i) {
                const Pixel& pixel = At(x * factor + i % factor, y * factor + i / factor);
                sum = {sum.color + pixel.color * pixel.alpha, sum.alpha + pixel.alpha};
            }
            if (sum.alpha <= 0) continue;
            reduced.At(x, y) = {sum.color * (1 / sum.alpha), sum.alpha / static_cast<float>(factor * factor)};
        }
    }
    return reduced;
}

void Image::SavePreview(const std::string& path) const {
    constexpr Color Backdrop = Rgb(0x50565c);
    ByteWriter file;
    file.Text("P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n");
    for (const Pixel& pixel : pixels) {
        const Color color = Mix(Backdrop, pixel.color, pixel.alpha);
        for (const float channel : {color.r, color.g, color.b}) {
            file.U8(static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f));
        }
    }
    SaveFile(path, file.data);
}

}  // namespace content
