/*
 * Draws headline text from stroke skeletons instead of stored bitmaps, so one table serves every
 * size and weight. DisplayText has LetterShape make each letter: it finds the skeleton, LayOut
 * scales its points to pixels, and a Pen draws the strokes on an enlarged mask that is then
 * reduced. The letters are joined into one line, which Cast colours as metal before the outline
 * goes on. Until Cast runs, only the coverage of a pixel matters.
 */
#include "content/interface/display_face.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace content {
namespace {

// Letters are drawn on a grid from 0 to 8 each way, y downwards. A stroke is a run of points of two digits each, and
// commas part the strokes. A point marked with '=' has a serif.
struct Skeleton {
    char character;
    // In eighths of the lettering's width: 8 is the full width and 11 makes a wide M. With 0 the
    // letter is just one stem wide.
    int widthInEighths;
    std::string_view strokes;
};

constexpr int GridSize = 8;
constexpr char SerifMark = '=';

constexpr Skeleton Skeletons[] = {
    {'A', 8, "=08 02 30 50 82 88=, 05 85"},
    {'B', 8, "=00 08=, 00 60 81 83 64 85 87 68 08, 04 64"},
    {'C', 8, "82 81 60 20 01 07 28 68 87 86"},
    {'D', 8, "=00 08=, 00 50 82 86 58 08"},
    {'E', 8, "=00 08=, 00 80 81, 04 54, 08 88 87"},
    {'F', 8, "=00 08=, 00 80 81, 04 54"},
    {'G', 8, "81 60 20 01 07 28 68 87 84 54"},
    {'H', 8, "=00 08=, =80 88=, 04 84"},
    {'I', 0, "=00 08="},
    {'J', 7, "=80 87 68 28 07 06"},
    {'K', 8, "=00 08=, =80 81 44 04, 44 87 88="},
    {'L', 7, "=00 08=, 08 88 87"},
    {'M', 11, "=08 00=, =88 80=, 00 45 80"},
    {'N', 9, "=08 00=, =80 88, 00 88"},
    {'O', 8, "20 60 81 87 68 28 07 01 20"},
    {'P', 8, "=00 08=, 00 60 81 84 65 05"},
    {'Q', 8, "20 60 81 86 58 28 07 01 20, 55 88"},
    {'R', 8, "=00 08=, 00 60 81 83 64 04, 54 86 88="},
    {'S', 8, "81 60 20 01 03 24 64 85 87 68 28 07"},
    {'T', 8, "01 00 80 81, 40 48="},
    {'U', 8, "=00 07 28 68 87 80="},
    {'V', 8, "=00 03 48 83 80="},
    {'W', 12, "=00 07 18 38 47 58 78 87 80=, 47 42"},
    {'X', 8, "=00 01 87 88=, =80 81 07 08="},
    {'Y', 8, "=00 02 45 82 80=, 45 48="},
    {'Z', 8, "01 00 80 81 07 08 88 87"},
    {'0', 8, "20 60 81 87 68 28 07 01 20"},
    {'1', 8, "11 40 48, 18 78"},
    {'2', 8, "01 20 60 81 83 64 24 05 08 88"},
    {'3', 8, "01 20 60 81 83 64 85 87 68 28 07, 34 64"},
    {'4', 8, "00 04 25 85, 70 78"},
    {'5', 8, "80 00 03 63 84 87 68 28 07"},
    {'6', 8, "70 20 01 07 28 68 87 85 64 04"},
    {'7', 8, "01 00 80 82 35 38"},
    {'8', 8, "24 03 01 20 60 81 83 64 24 05 07 28 68 87 85 64"},
    {'9', 8, "18 68 87 81 60 20 01 03 24 84"},
    {'!', 0, "00 05, 08 08"},
    {'?', 7, "01 20 60 81 83 44 45, 48 48"},
    {'.', 0, "08 08"},
    {',', 3, "87 08"},
    {':', 0, "02 02, 07 07"},
    {'\'', 0, "00 02"},
    {'-', 5, "04 84"},
    {'+', 8, "04 84, 42 46"},
    {'/', 6, "80 08"},
    {'(', 4, "80 02 06 88"},
    {')', 4, "00 82 86 08"},
    {'%', 9, "80 08, 00 10 11 01 00, 77 87 88 78 77"},
};

constexpr int Samples = 4;  // to a pixel, each way

const Skeleton* FindSkeleton(char character) {
    // Small letters share the skeleton of their capital; LetterShape merely draws them lower. A
    // space has no entry, so HasDisplayGlyph denies it although DisplayText accepts it.
    const auto found = std::find_if(std::begin(Skeletons), std::end(Skeletons),
                                    [&](const Skeleton& each) { return each.character == std::toupper(character); });
    return found == std::end(Skeletons) ? nullptr : found;
}

// The pixel at which the upper left of the pen stands, so that straight strokes fall on whole pixels.
struct Stop {
    Point at;
    bool hasSerif;
};

using Stroke = std::vector<Stop>;

std::vector<Stroke> LayOut(std::string_view text, Point span) {
    // Rounds to the nearest pixel, halves downwards: digit 4 on a span of 5 gives 23 / 8 = 2.
    // Digit 8 always gives exactly the span.
    const auto scaled = [](char digit, int size) { return ((digit - '0') * size + GridSize / 2 - 1) / GridSize; };
    std::vector<Stroke> strokes(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',') strokes.emplace_back();
        if (!std::isdigit(text[i])) continue;
        // The serif mark may stand on either side of a point. Every point needs both its digits,
        // because the text is read two characters on from the first.
        const bool hasSerif = (i > 0 && text[i - 1] == SerifMark) || text.substr(i + 2).starts_with(SerifMark);
        strokes.back().push_back({{scaled(text[i], span.x), scaled(text[i + 1], span.y)}, hasSerif});
        ++i;
    }
    return strokes;
}

// Draws the shape of one letter, `Samples` times too large.
class Pen {
public:
    // The pen keeps references to the paper and the style, so both must outlive it. The corner is
    // in final pixels, not in samples.
    Pen(Image& paper, const Lettering& style, Point corner) : mask(paper), lettering(style), origin(corner) {}

    void Draw(const Stroke& stroke) {
        for (std::size_t i = 0; i < stroke.size(); ++i) {
            const Point at = stroke[i].at;
            // The first and last stops stand in as their own neighbours. That step has no length
            // and counts as straight, so an upright or level stroke gets square ends.
            const Point before = stroke[i == 0 ? 0 : i - 1].at;
            const Point after = stroke[std::min(i + 1, stroke.size() - 1)].at;
            Sweep(at, after);
            // An O starts and ends at the same point, and its level first step would otherwise put
            // a square corner into the curve. The test for more than two stops spares the full
            // stop, whose two equal points should give a block.
            const bool closesLoop = stroke.size() > 2 && at == stroke.front().at && at == stroke.back().at;
            // The oval nib rounds everything it draws, so a block squares the corners where level
            // and upright strokes meet, as at the foot of an L.
            if (IsStraight(at - before) && IsStraight(after - at) && !closesLoop)
                Block(at, lettering.stem, lettering.bar);
            if (stroke[i].hasSerif) Serif(at);
        }
    }

private:
    static bool IsStraight(Point step) { return step.x == 0 || step.y == 0; }

    void Block(Point at, int width, int height) {
        const Point corner = (origin + at) * Samples;
        mask.Fill(corner.x, corner.y, width * Samples, height * Samples, Black);
    }

    void Serif(Point at) {
        const int thickness = (lettering.bar + 1) / 2;
        Block(at, lettering.stem, lettering.bar);
        // A serif is half a bar thick, rounded up: 2 for a bar of 3. At the top of the letter it
        // lies flush with the bar's upper edge, elsewhere with its lower edge.
        Block(at + Point{-lettering.serif, at.y == 0 ? 0 : lettering.bar - thickness},
              lettering.stem + 2 * lettering.serif, thickness);
    }

    // An oval nib, a stem wide and a bar high, moved from one stop to the next.
    void Sweep(Point from, Point to) {
        Bounds box;
        box.Add({(origin + from) * Samples, (origin + to) * Samples});
        // Measured in half stems across and half bars down, the oval nib becomes a circle of
        // radius 1. A pixel is then covered if it lies within 1 of the line along which the nib's
        // centre moves.
        const float across = lettering.stem / 2.0f;
        const float down = lettering.bar / 2.0f;
        const float runX = (to.x - from.x) / across;
        const float runY = (to.y - from.y) / down;
        const Area area{box.low.x, box.low.y, box.high.x - box.low.x + lettering.stem * Samples,
                        box.high.y - box.low.y + lettering.bar * Samples};
        ForPixels(area, [&](int column, int row) {
            const float x = ((column + 0.5f) / Samples - origin.x - from.x) / across - 1;
            const float y = ((row + 0.5f) / Samples - origin.y - from.y) / down - 1;
            // The nearest place on that line, from 0 at its start to 1 at its end. The tiny addend
            // prevents a division by zero when both stops are the same, as at the end of each
            // stroke.
            const float share = std::clamp((x * runX + y * runY) / (runX * runX + runY * runY + 1e-6f), 0.0f, 1.0f);
            if (std::hypot(x - runX * share, y - runY * share) <= 1) mask.Paint(column, row, Black);
        });
    }

    Image& mask;
    const Lettering& lettering;
    Point origin;
};

// As high as the lettering, and as wide as the letter with its serifs.
Image LetterShape(char character, const Lettering& lettering) {
    if (character == ' ') return {lettering.width / 2, lettering.height};
    const Skeleton* skeleton = FindSkeleton(character);
    if (!skeleton) throw std::invalid_argument(std::string("The display face has no ") + character);
    const int height = std::islower(character) ? lettering.smallHeight : lettering.height;
    const int width = std::max(lettering.stem, (lettering.width * skeleton->widthInEighths + 4) / GridSize);
    // Stops mark the pen's upper left, so the pen's own size is taken off. A point at 8 then puts
    // its far edge on the letter's edge.
    const auto strokes = LayOut(skeleton->strokes, {width - lettering.stem, height - lettering.bar});

    int left = 0;
    int right = width;
    for (const Stroke& stroke : strokes) {
        for (const Stop& stop : stroke) {
            if (!stop.hasSerif) continue;
            // Serifs may reach past the letter's own width, so the image grows to hold them.
            // `left` is zero or negative, and the pen's origin moves right by as much.
            left = std::min(left, stop.at.x - lettering.serif);
            right = std::max(right, stop.at.x + lettering.stem + lettering.serif);
        }
    }
    Image mask((right - left) * Samples, lettering.height * Samples);
    // The mask has the full height even for a small letter, which starts lower by the difference
    // and so stands on the same baseline.
    Pen pen(mask, lettering, {-left, lettering.height - height});
    for (const Stroke& stroke : strokes) pen.Draw(stroke);
    return mask.Reduced(Samples);
}

// Polished metal: bright above, a dark band where the horizon is mirrored, and edges that catch the light.
void Cast(Image& shape, const Lettering& lettering) {
    // Reads nothing but alpha, while the loop below writes nothing but colour, so shading in place
    // does not disturb the pixels still to come.
    const auto cover = [&](int x, int y) { return shape.Contains(x, y) ? shape.At(x, y).alpha : 0; };
    const float contrast = lettering.ramp == Ramp::Verdigris ? 0.6f : 1;  // that ramp starts out darker
    const float relief = std::min(3.5f, 0.6f * lettering.stem);
    ForPixels(shape.Whole(), [&](int x, int y) {
        const float depth = static_cast<float>(y) / lettering.height;
        // Higher shades are darker. The band runs from 0.5 at the top to 4.7 at 0.6 of the height,
        // jumps to 5.7 there for the horizon, and eases back to 4.5 at the bottom.
        const float band = depth < 0.6f ? 0.5f + 7 * depth : 7.5f - 3 * depth;
        // Positive on upper and left edges, which get lighter, and negative on lower and right
        // ones, which get darker. Inside a stroke the neighbours cancel out.
        const float facing = cover(x, y + 1) - cover(x, y - 1) + 0.7f * (cover(x + 1, y) - cover(x - 1, y));
        shape.At(x, y).color = Shade(lettering.ramp, (band - relief * facing) * contrast);
    });
}

}  // namespace

bool HasDisplayGlyph(char character) { return FindSkeleton(character) != nullptr; }

Image DisplayText(std::string_view text, const Lettering& lettering) {
    std::vector<Image> letters;
    // Each letter adds a gap after itself, so starting one gap short leaves none after the last.
    int width = -lettering.gap;
    for (const char character : text)
        width += letters.emplace_back(LetterShape(character, lettering)).width + lettering.gap;

    Image line(width, lettering.height);
    int x = 0;
    for (const Image& letter : letters) {
        line.Draw(letter, x, 0);
        x += letter.width + lettering.gap;
    }
    // Edges are found from coverage, so the colouring must come before the outline, which would
    // otherwise be taken for part of the letters.
    Cast(line, lettering);
    return Outlined(line, Shade(Ramp::Basalt, 15));
}

}  // namespace content
