// The status bar: gauges let into a basalt slab. The engine fixes where each number and icon goes.
#include "content/interface/display_face.h"
#include "content/interface/interface.h"
#include "content/interface/pixel_fonts.h"
#include "content/kit/picture.h"

namespace content {
namespace {

constexpr int BarHeight = 32;
// The recess of a gauge ends at row 21, so its label sits on the bare stone below.
constexpr int LabelTop = 24;
// The panel covers columns 104 to 141 and so ends right where the face window begins. Its gauge is
// inset by one pixel on each side.
constexpr int ArmsLeft = 104;
constexpr int ArmsWidth = 38;
constexpr Area FaceWindow{142, 0, 36, BarHeight};

constexpr Lettering GaugeLettering{15, 15, 11, 3, 3, 0, 1, Ramp::Glow};

// Left edge and width are in pixels of the bar. The label is drawn with TinyGlyph, which throws
// for anything but capitals, digits, blank and slash.
struct Gauge {
    int left;
    int width;
    std::string_view label;
};

constexpr Gauge Gauges[] = {
    {2, 45, "AMMO"}, {48, 56, "HEALTH"}, {ArmsLeft + 1, ArmsWidth - 2, "FRAGS"}, {179, 56, "ARMOUR"}};
constexpr std::string_view AmmoLabels[] = {"BULL", "SHEL", "RCKT", "CELL"};

void DrawGauge(Image& bar, const Gauge& gauge) {
    Recess(bar, {gauge.left, 2, gauge.width, 20});
    const int centre = gauge.left + gauge.width / 2;
    DrawCentred(bar, Shadowed(PixelText(gauge.label, TinyGlyph, Shade(Ramp::Brass, 2))), centre + 1, LabelTop);
    Rivet(bar, gauge.left + 1, LabelTop + 1);
    Rivet(bar, gauge.left + gauge.width - 3, LabelTop + 1);
}

// The bare stone with its brass edges, shared by the full bar and the panel that covers a part of
// it.
Image Slab() {
    Image bar(PageWidth, BarHeight);
    Stonework(bar, bar.Whole(), 9);
    bar.Fill(0, 0, PageWidth, 1, Shade(Ramp::Brass, 4));
    bar.Fill(0, 1, PageWidth, 1, Shade(Ramp::Brass, 9));
    bar.Fill(0, BarHeight - 1, PageWidth, 1, Shade(Ramp::Brass, 10));
    return bar;
}

// Recesses come before what is shown in them, since the halo, dividers and labels are painted on
// top.
Image Bar() {
    Image bar = Slab();
    for (const Gauge& gauge : Gauges) DrawGauge(bar, gauge);
    Recess(bar, FaceWindow);
    Halo(bar, FaceWindow.left + FaceWindow.width / 2.0f, BarHeight / 2.0f, 22, Shade(Ramp::Sea, 6), 1);

    Recess(bar, {237, 2, 12, 29});
    // Two dividers cut the narrow window into three compartments, one above the other.
    for (const int top : {11, 21}) bar.Fill(238, top, 10, 1, Shade(Ramp::Brass, 11));

    Recess(bar, {251, 2, 67, 29});
    int top = 5;
    for (const std::string_view label : AmmoLabels) {
        bar.Draw(PixelText(label, TinyGlyph, Shade(Ramp::Brass, 5)), 255, top);
        bar.Draw(PixelText("/", TinyGlyph, Shade(Ramp::Steel, 8)), 293, top);
        // Labels are five rows high, so a step of six leaves one row between them; they start at
        // rows 5, 11, 17 and 23.
        top += 6;
    }
    return bar;
}

// Covers the frag gauge outside deathmatch.
Image ArmsPanel() {
    // Drawn on a full slab and then cut out, so the gauge keeps the same coordinates as the one it
    // covers.
    Image bar = Slab();
    DrawGauge(bar, {ArmsLeft + 1, ArmsWidth - 2, "ARMS"});
    return Cropped(bar, {ArmsLeft, 0, ArmsWidth, BarHeight});
}

Image SmallDigit(int digit, Color color) {
    // A digit is three by five, and the larger area adds an empty column on the right and an empty
    // row below.
    return Cropped(PixelText(Numbered("", digit), TinyGlyph, color), {0, 0, 4, 6});
}

Image KeyIcon(const Drawing& drawing, Ramp ramp) {
    // The flame ramp starts two shades lower than the others: 'a' and 'b' take 0 and 3 there, 2
    // and 5 elsewhere. 'c' is 8 for all.
    const int shift = ramp == Ramp::Flame ? 0 : 2;
    return Stencil(drawing,
                   {{'a', Shade(ramp, shift)}, {'b', Shade(ramp, shift + 3)}, {'c', Shade(ramp, 8)}, {'x', Black}});
}

// Bypasses AddPicture because this picture has to be converted with the player ramp switched on.
// The shade runs from 2 in the top row to 9.75 in the last.
void AddBackdrop(WadFile& wad, std::string_view name) {
    Image window(FaceWindow.width, FaceWindow.height);
    ForPixels(window.Whole(), [&](int x, int y) { window.Paint(x, y, Shade(Ramp::Player, 2 + y / 4.0f)); });
    Bevel(window, window.Whole(), Shade(Ramp::Brass, 11), Shade(Ramp::Brass, 6));
    wad.Add(name, ToPicture(window, SamplePalette(), {.withPlayerRamp = true}).PatchLump());
}

}  // namespace

void AddStatusBar(WadFile& wad) {
    AddPicture(wad, "STBAR", Bar());
    AddPicture(wad, "STARMS", ArmsPanel());
    for (int digit = 0; digit <= 9; ++digit) {
        AddPicture(wad, Numbered("STTNUM", digit), DisplayText(Numbered("", digit), GaugeLettering));
        AddPicture(wad, Numbered("STYSNUM", digit), SmallDigit(digit, Shade(Ramp::Glow, 3)));
    }
    // Only slots 2 to 7 get a number here.
    for (int slot = 2; slot <= 7; ++slot)
        AddPicture(wad, Numbered("STGNUM", slot), SmallDigit(slot, Shade(Ramp::Steel, 10)));
    AddPicture(wad, "STTPRCNT", DisplayText("%", {15, 15, 9, 2, 2, 0, 1, Ramp::Verdigris}));
    AddPicture(wad, "STTMINUS", DisplayText("-", {15, 15, 9, 3, 3, 0, 1, Ramp::Glow}));
}

void AddKeyIcons(WadFile& wad) {
    // A punched card, a key, and both together.
    const Drawing shapes[] = {
        {"aaaaaaa.", "abbbbbba", "abxbxbbc", "abbbbxbc", "abxbbbbc", "cccccccc", "........"},
        {".aa.....", "abbc....", "axxbaaaa", "axxbbbbc", "abbc.b.c", ".cc..c.c", "........"},
        {"aaaaaaa.", "abxbbxbc", "cccccccc", "aaa.....", "axbaaaaa", "bcc..b.c", "........"},
    };
    // Runs through the colours within each shape: 0 to 2 are the cards, 3 to 5 the keys and 6 to 8
    // both, each in the order blue, flame, red. Reordering either loop changes which icon a number
    // means.
    int number = 0;
    for (const Drawing& shape : shapes) {
        for (const Ramp ramp : {Ramp::Blue, Ramp::Flame, Ramp::Red}) {
            AddPicture(wad, Numbered("STKEYS", number++), KeyIcon(shape, ramp));
        }
    }
}

void AddPlayerBackdrops(WadFile& wad) {
    AddBackdrop(wad, "STFBANY");
    AddBackdrop(wad, "STPBANY");
}

}  // namespace content
