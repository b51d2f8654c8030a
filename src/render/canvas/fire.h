// The rising flames behind the burning wipe and the player set-up figure.
#pragma once

#include <cstdint>
#include <vector>

// A field of heat values whose bottom rows are fed by its user.
class Fire {
public:
    Fire(int columns, int rows) : width(columns), height(rows), heat(static_cast<std::size_t>(columns) * rows) {}

    std::uint8_t& At(int x, int y) { return heat[y * width + x]; }

    // Lets the heat climb two rows, spreading and cooling as it goes.
    void Rise();

private:
    int width;
    int height;
    std::vector<std::uint8_t> heat;
};
