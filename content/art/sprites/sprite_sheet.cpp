#include "content/art/sprites/sprite_sheet.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "content/art/palette.h"
#include "content/kit/picture.h"

namespace content {
namespace {

constexpr int Rotations = 8;
constexpr float Elevation = 9;  // the player looks down a little on most things

// The view reaches past the screen by as much as a weapon sways, so that no cut edge swings into sight.
constexpr int Sway = 16;
constexpr Camera Eye{
    .width = 320 + 2 * Sway, .height = 204, .centreX = 160 + Sway, .centreY = 100, .bearing = 180, .focalLength = 230};
constexpr int RaisedWeaponRow = 32;

std::string LumpName(const std::string& name, int frame, int rotation) {
    return name + static_cast<char>('A' + frame) + std::to_string(rotation);
}

// A darker rim keeps a figure apart from the wall behind it. Lights have none.
void DarkenRim(Image& image) {
    for (Pixel& pixel : image.pixels) {
        if (pixel.alpha < 0.9f && std::max({pixel.color.r, pixel.color.g, pixel.color.b}) < 0.66f) {
            pixel.color = pixel.color * 0.7f;
        }
    }
}

// The edge of the cover is spared, so that no gap opens when it is shown a pixel off.
void CutOut(Image& image, const Image& cover) {
    ForPixels(image.Whole(), [&](int x, int y) {
        if (cover.At(x, y).alpha >= 1) image.At(x, y) = {};
    });
}

bool WearsPlayerColor(const Model& model) {
    return std::ranges::any_of(model, [](const Solid& solid) { return solid.material.color == PlayerCloth.color; });
}

}  // namespace

void SpriteSheet::AddStill(const std::string& name, int frame, Model model) {
    const Camera camera = Framing(model, 0, Elevation);
    shots.push_back({LumpName(name, frame, 0), std::move(model), camera});
}

void SpriteSheet::AddAllRound(const std::string& name, int frame, const Model& model) {
    for (int side = 0; side < Rotations; ++side) {
        shots.push_back({LumpName(name, frame, side + 1), model, Framing(model, Spread(side, Rotations), Elevation)});
    }
}

void SpriteSheet::AddInHand(const std::string& name, int frame, Model model, Model cover) {
    shots.push_back({LumpName(name, frame, 0), std::move(model), Eye, std::move(cover)});
}

ByteVector SpriteSheet::Develop(const Shot& shot) {
    Image image = Photograph(shot.model, shot.camera);
    DarkenRim(image);
    if (!shot.cover.empty()) CutOut(image, Photograph(shot.cover, shot.camera));
    Picture picture = ToPicture(image, SamplePalette(), {.withPlayerRamp = WearsPlayerColor(shot.model)});
    const bool inHand = shot.camera.focalLength > 0;
    picture.leftOffset = inHand ? Sway : static_cast<int>(shot.camera.centreX);
    picture.topOffset = inHand ? RaisedWeaponRow : static_cast<int>(shot.camera.centreY);
    return picture.Trimmed().PatchLump();
}

void SpriteSheet::AddTo(WadFile& wad) const {
    std::vector<ByteVector> pictures(shots.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::thread& worker : workers) {
        worker = std::thread([&] {
            for (std::size_t shot = next++; shot < shots.size(); shot = next++) pictures[shot] = Develop(shots[shot]);
        });
    }
    for (std::thread& worker : workers) worker.join();
    for (std::size_t shot = 0; shot < shots.size(); ++shot) wad.Add(shots[shot].lump, std::move(pictures[shot]));
}

}  // namespace content
