// A level with an off-screen canvas to draw it on, and pictures in which every surface can be told from the others.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/kit/map_builder.h"
#include "content/kit/picture.h"
#include "support/test_level.h"
#include "world/actor.h"

// No picture of `StageArt` has this index.
inline constexpr std::uint8_t MarkerColor = 255;

// The actors of `ViewStage::Put` show frame A of this sprite, which has eight rotations.
inline constexpr SpriteId FigureSprite = SpriteId{1};

enum class StageLight {
    Fading,   // the fixture's own colormaps
    Even,     // every pixel keeps its texel's index
    Numbered  // every pixel becomes the number of its colormap
};

// Replacements for the fixture's textures and flats: large cells in irregular shades of one ramp for each name.
content::Picture StagePicture(const std::string& name);
// A ragged figure of about a monster's size, with its feet at the origin; rotation 0 to 7.
content::Picture FigurePicture(int rotation);
content::WadFile StageArt(StageLight light);

// A courtyard under the sky and a hall around it, with steps, pillars, a window, a grate and a turned floor.
content::MapBuilder CourtyardMap();

// A copy of the screen.
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t At(int x, int y) const { return pixels[y * width + x]; }
    int Count(std::uint8_t index) const;
    int DifferencesFrom(const Snapshot& other) const;
};

// Begins at 320 x 200, with the view on the whole screen and no weapon in hand.
class ViewStage {
public:
    ViewStage(const content::MapBuilder& map, const content::WadFile& art);
    explicit ViewStage(const content::MapBuilder& map, StageLight light = StageLight::Even)
        : ViewStage(map, StageArt(light)) {}

    void SetMode(int width, int height);

    // Stands the player there, with the eye 41 units above the floor. A positive pitch looks down.
    void Look(content::Point from, double degrees, double pitch = 0);
    AActor& Put(content::Point at, double degrees = 0);

    // Draws a frame over whatever the screen holds.
    void Render();
    // Draws a frame on a screen filled with `MarkerColor`.
    Snapshot Draw();

private:
    TestLevel level;
};
