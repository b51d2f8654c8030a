// The salvager's face behind the glass of his helmet. As he is hurt the glass cracks and the water rises.
#include <cmath>

#include "content/art/materials.h"
#include "content/interface/interface.h"
#include "content/interface/painting.h"
#include "content/kit/studio.h"

namespace content {
namespace {

constexpr int FaceWidth = 34;
constexpr int FaceHeight = 31;
constexpr Point PortCentre{17, 15};
constexpr float PortRadius = 10.4f;
// Living faces use pain 0 to 4. Drowned, 5, is one step past them, so WaterLines needs a sixth
// entry for it, and it is high enough for every crack and wound to show.
constexpr int PainLevels = 5;
constexpr int Drowned = PainLevels;

// The row that the water has reached at each level of pain, and at last in death.
constexpr int WaterLines[] = {FaceHeight, FaceHeight, 23, 21, 18, 0};

// Brows and eyes, 14 wide. h hair, w white, o pupil, s shadow, g glow.
const Drawing EyesAhead{".hhhh....hhhh.", "hsssss..sssssh", ".wwow....woww.", ".swos....sows."};
// The rows of a drawing must be equally long, because Stencil takes the width from the first row
// and reads the others with at(x).
const Drawing EyesLeft{".hhhh.....hhh.", "hsssss..hsssss", ".owww....owww.", ".owws....owws."};
const Drawing EyesRight{".hhh.....hhhh.", "sssssh..sssssh", ".wwwo....wwwo.", ".swwo....swwo."};
const Drawing EyesWide{"hswws....swwsh", ".wwww....wwww.", ".wwow....woww.", ".swws....swws."};
const Drawing EyesFierce{"hhh........hhh", ".shhhh..hhhhs.", ".wwohh..hhoww.", ".ssss....ssss."};
const Drawing EyesSly{".hhhh.........", "hs..sh..hhhhhh", ".wwow....woww.", ".ssss....ssss."};
const Drawing EyesAglow{".hhhh....hhhh.", "hggggs..sggggh", "ggwwgg..ggwwgg", ".gggg....gggg."};
const Drawing EyesShut{"...hh....hh...", ".hhs......shh.", ".o..o....o..o.", "..oo......oo.."};

// Moustache and mouth. r lip, o the dark within.
const Drawing MouthSet{"...hhhhhhhh...", ".hhhhh..hhhhh.", "hh..rrrrrr..hh", ".....ssss.....", ".............."};
const Drawing MouthGrim{"...hhhhhhhh...", "..hhhh..hhhh..", ".hh.oooooo.hh.", ".h.r.ssss.r.h.", ".............."};
const Drawing MouthAgape{"...hhhhhhhh...", ".hhhhoooohhhh.", "hh..oooooo..hh", "....oorroo....", ".....oooo....."};
const Drawing MouthGrin{"h..hhhhhhhh..h", "hhhhhh..hhhhhh", "..owwwwwwwwo..", "...owwwwwwo...", ".....rrrr....."};
const Drawing MouthSnarl{"...hhhhhhhh...", ".hhhwwwwwwhhh.", "hh.oooooooo.hh", "...rwwwwwwr...", "....ssssss...."};

const Drawing Nose{".ls.", ".ls.", "sllS"};

// Each digit appears from that level of pain on.
const Drawing Cracks{
    "..............1.....", ".............1.1....", "...3.........1..11..", "....3.......2.....2.",
    "....33.....2.......2", "..33..4....2........", ".3.....4..4.........", "4.......44..........",
};
// Covers the same 14 columns as the eyes and mouth, starting two rows above the brows, so marks
// can be lined up with the features by counting rows.
const Drawing Wounds{
    "...2..........", "..22..........", "...3..........", "..............", "..............",
    "..............", "3...........11", "33.........31.", "4...........4.", "4.....4.....4.",
};

// Holds references, so it must not outlive its drawings. Those used here are constants that last
// as long as the program.
struct Expression {
    const Drawing& eyes;
    const Drawing& mouth;
    int turn = 0;  // -1 towards the left of the screen, 1 towards the right
};

Image Features(const Drawing& drawing) {
    return Stencil(drawing, {{'h', Shade(Ramp::Leather, 11)},
                             {'w', Shade(Ramp::Sandstone, 0)},
                             {'o', Shade(Ramp::Basalt, 15)},
                             {'l', Shade(Ramp::Rust, 0)},
                             {'s', Shade(Ramp::Rust, 5)},
                             {'S', Shade(Ramp::Rust, 7)},
                             {'r', Shade(Ramp::Rust, 8)},
                             {'g', Shade(Ramp::Glow, 5)}});
}

// The dot needs its own test: its character code lies below '0', so the subtraction gives a
// negative number that would pass at any pain. At pain 2 the marks 1 and 2 are painted, and at
// pain 0 none are, since the lowest digit is 1.
void DrawUpToPain(Image& image, const Drawing& marks, Point corner, int pain, Color color, float strength) {
    ForPixels({0, 0, static_cast<int>(marks.front().size()), static_cast<int>(marks.size())}, [&](int x, int y) {
        const char mark = marks[y][x];
        if (mark != '.' && mark - '0' <= pain) image.Paint(corner.x + x, corner.y + y, color, strength);
    });
}

// Paints an ellipse for the head over dark water, then the features, and the wounds last so that
// they lie on top of the skin and the features.
Image Head(const Expression& expression, int pain) {
    Image head(FaceWidth, FaceHeight, Shade(Ramp::Sea, 14));
    ForPixels(head.Whole(), [&](int x, int y) {
        // A turn moves the ellipse by one pixel, the eyes and mouth by two and the nose by three.
        // These unequal steps are what make the flat drawing seem to turn.
        const float across = (x + 0.5f - PortCentre.x - expression.turn) / 8.6f;
        const float down = (y + 0.5f - PortCentre.y) / 11.5f;
        const float edge = across * across + down * down;
        if (edge > 1) return;
        // The cap is ribbed by alternating shades 8 and 10 from column to column. Skin starts at
        // 0.8 in the middle and darkens towards the edge, more on the right: about 5.3 there
        // against 3.3 on the left.
        const bool underCap = y < 8;
        head.Paint(x, y,
                   underCap ? Shade(Ramp::Red, 8 + x % 2 * 2) : Shade(Ramp::Rust, 0.8f + 3.5f * edge * edge + across));
    });
    const int middle = PortCentre.x + 2 * expression.turn;
    // The three drawings stack without a gap: eyes in rows 10 to 13, nose in 14 to 16, mouth in 17
    // to 21. A drawing with more rows would run into the next.
    DrawCentred(head, Features(expression.eyes), middle, 10);
    DrawCentred(head, Features(Nose), middle + expression.turn, 14);
    DrawCentred(head, Features(expression.mouth), middle, 17);
    DrawUpToPain(head, Wounds, {middle - 7, 8}, pain, Shade(Ramp::Red, 7), 1);
    return head;
}

void Flood(Image& view, int pain) {
    ForPixels(view.Whole(), [&](int x, int y) {
        // The last term lifts the surface by one row in every other group of three columns, which
        // makes ripples. Depth 0 is the bright surface line. At pain 2 the line is 23, so water
        // starts at row 23 or 22, just inside the bottom of the glass, whose last row is 24.
        const int depth = y - WaterLines[pain] + (x / 3 % 2);
        if (depth >= 0) view.Paint(x, y, Color{0.1f, 0.6f, 0.7f} * (depth == 0 ? 1.4f : 0.8f), 0.68f);
    });
}

Image Helmet(int turn, const Material& metal) {
    Model model;
    const Sculptor body(model);
    body.Egg({0, 0, -15}, {10, 17, 5}, metal);
    const Sculptor bonnet = body.Yawed(9.0f * turn);
    bonnet.Egg({0, 0, 0}, {12, 15, 14.5f}, metal);
    for (const float side : Sides) bonnet.Rod({0, 12 * side, 0}, {0, 16.5f * side, 0}, 5, Brass);
    // The port slides by 2 for each turn, and Face moves the view behind the glass by the same
    // amount. Change both together, or the face will no longer sit inside its ring.
    const Sculptor port = body.Facing({13, 2.0f * turn, 0});
    port.Ring(0, PortRadius + 1.2f, 1.5f, Brass);
    port.Yawed(45).Studs(1, PortRadius + 2.2f, 4, 1.5f, Tin);
    return Photograph(model, {FaceWidth, FaceHeight, PortCentre.x, PortCentre.y});
}

// Water goes over the head and cracks over the water, because the glass is in front of both. The
// finished view is then cut to a disc and laid on the helmet.
Image Face(const Expression& expression, int pain, const Material& metal = Copper) {
    Image view = Head(expression, pain);
    Flood(view, pain);
    // The corner is the first column and row that show through the glass, and the 20 columns of
    // the drawing span its whole width, 7 to 26.
    DrawUpToPain(view, Cracks, {7, 5}, pain, Shade(Ramp::Glow, 0), 0.8f);

    Image face = Helmet(expression.turn, metal);
    const int shift = 2 * expression.turn;
    ForPixels(view.Whole(), [&](int x, int y) {
        // Measured from the middle of each pixel, in the unshifted view. The shift applies only
        // when painting, so the disc keeps its shape whichever way he turns.
        const float distance = std::hypot(x + 0.5f - PortCentre.x, y + 0.5f - PortCentre.y);
        const float rimShadow = distance > PortRadius - 1 ? 0.45f : 1;
        if (distance < PortRadius) face.Paint(x + shift, y, view.At(x, y).color * rimShadow);
    });
    return face;
}

}  // namespace

void AddFaces(WadFile& wad) {
    for (int pain = 0; pain < PainLevels; ++pain) {
        // Both choices are named constants, so this binds to one of them without a copy, and the
        // expressions below can refer to it.
        const Drawing& mouth = pain < 2 ? MouthSet : MouthGrim;
        // Must stay a single digit: names such as STFOUCH0 already fill the eight characters that
        // a lump name may have.
        const std::string level = std::to_string(pain);
        const std::pair<std::string, Expression> expressions[] = {
            {"STFST" + level + "0", {EyesLeft, mouth}},         {"STFST" + level + "1", {EyesAhead, mouth}},
            {"STFST" + level + "2", {EyesRight, mouth}},        {"STFTR" + level + "0", {EyesRight, MouthGrim, 1}},
            {"STFTL" + level + "0", {EyesLeft, MouthGrim, -1}}, {"STFOUCH" + level, {EyesWide, MouthAgape}},
            {"STFEVL" + level, {EyesSly, MouthGrin}},           {"STFKILL" + level, {EyesFierce, MouthSnarl}},
        };
        for (const auto& [name, expression] : expressions) AddPicture(wad, name, Face(expression, pain));
    }
    AddPicture(wad, "STFGOD0", Face({EyesAglow, MouthSet}, 0, YellowEnamel));
    AddPicture(wad, "STFDEAD0", Face({EyesShut, MouthAgape}, Drowned, Patina));
}

}  // namespace content
