// The pictures of the classic menus and the option menus.
#include "content/art/materials.h"
#include "content/interface/display_face.h"
#include "content/interface/interface.h"
#include "content/interface/scenery.h"
#include "content/kit/studio.h"

namespace content {
namespace {

// Pairs a lump name with the words drawn in it. The views point at string literals, so nothing
// needs to own them.
struct Caption {
    std::string_view lump;
    std::string_view text;
};

// Each line starts with the letter that the engine uses as its hot key.
constexpr Caption MenuLines[] = {
    {"M_NGAME", "New Game"},   {"M_LOADG", "Load Game"},    {"M_SAVEG", "Save Game"},    {"M_OPTION", "Options"},
    {"M_RDTHIS", "Reference"}, {"M_QUITG", "Quit"},         {"M_EPI1", "Kelp Shallows"}, {"M_EPI2", "The Trench"},
    {"M_EPI3", "Iron Deep"},   {"M_EPI4", "The Last Tide"}, {"M_JKILL", "Idle Wading"},  {"M_ROUGH", "Harbour Work"},
    {"M_HURT", "Heavy Seas"},  {"M_ULTRA", "Undertow"},     {"M_NMARE", "No Way Up"},
};

constexpr Caption MenuHeadings[] = {{"M_EPISOD", "Choose a Voyage"},
                                    {"M_NEWG", "New Game"},
                                    {"M_SKILL", "How Deep Will You Go?"},
                                    {"M_PAUSE", "Paused"}};

constexpr Caption OptionHeadings[] = {{"M_OPTTTL", "Options"}, {"M_CONTRO", "Controls"},   {"M_VIDEO", "Display"},
                                      {"M_MESS", "Messages"},  {"M_VIDMOD", "Video Mode"}, {"M_GMPLAY", "Gameplay"}};

constexpr Point LogoPlace{94, 2};
// The width of one cell. AddSlotFrame and AddSlider each paint a strip three cells wide and let
// AddCells cut it up, so shading runs on across the cuts.
constexpr int Cell = 8;

// A ship's wheel of a valve, in two positions.
Image Cursor(float turn, const Material& lamp) {
    Model model;
    const Sculptor wheel = Sculptor(model).Facing({}).Yawed(turn);
    wheel.Ring(0, 6, 1.4f, Brass);
    // Six spokes stand 60 degrees apart, so the second cursor's turn of 30 puts its spokes midway
    // between those of the first.
    for (int spoke = 0; spoke < 6; ++spoke) wheel.Limb({}, Around(Spread(spoke, 6), 8.5f), 0.8f, 1.1f, Brass);
    wheel.Ball({0, 0, 1}, 3, lamp);
    return Outlined(Photograph(model, {20, 20, 10, 10}));
}

// Three cells of a frame that the engine lengthens by repeating the middle one.
void AddCells(WadFile& wad, const Image& strip, std::initializer_list<std::string_view> names, Point origin) {
    // Moves on by one cell for each name, so the names must be given from left to right and the
    // strip must be as wide as all their cells together.
    int left = 0;
    for (const std::string_view name : names) {
        AddPicture(wad, name, Cropped(strip, {left, 0, Cell, strip.height}), origin);
        left += Cell;
    }
}

void AddSlotFrame(WadFile& wad) {
    Image strip(3 * Cell, 14);
    // Covers columns 4 to 19, which leaves four clear columns at either end. The middle cell, 8 to
    // 15, lies wholly inside and looks the same in every column, so it can repeat without a seam.
    Recess(strip, {4, 0, 2 * Cell, strip.height});
    AddCells(wad, strip, {"M_LSLEFT", "M_LSCNTR", "M_LSRGHT"}, {0, 10});
}

void AddSlider(WadFile& wad) {
    Image strip(3 * Cell, 7);
    Recess(strip, {3, 2, 18, 4});
    // The end caps cover columns 2 to 3 and 20 to 21, overlapping the first and last columns of
    // the groove. They must therefore be drawn after it, and they stay clear of the middle cell.
    for (const int left : {2, 20}) BrassFrame(strip, {left, 0, 2, 7}, 1);
    AddCells(wad, strip, {"LSLIDE", "MSLIDE", "RSLIDE"}, {});
    AddPicture(wad, "CSLIDE",
               Stencil({".aab.", "aggbc", "agGbc", "agGbc", "agGbc", "abbbc", ".ccc."}, {{'a', Shade(Ramp::Brass, 1)},
                                                                                         {'b', Shade(Ramp::Brass, 5)},
                                                                                         {'c', Shade(Ramp::Brass, 10)},
                                                                                         {'g', Shade(Ramp::Glow, 2)},
                                                                                         {'G', Shade(Ramp::Glow, 7)}}));
}

// Surrounds the 72 x 77 backdrop of the player's figure, and is placed by that backdrop's point (36, 36).
void AddPortraitFrame(WadFile& wad) {
    constexpr int Thickness = 4;
    // Comes to 80 x 85. BrassFrame paints only the four rings of the border, so the 72 x 77
    // opening is left as it was.
    Image frame(72 + 2 * Thickness, 77 + 2 * Thickness);
    BrassFrame(frame, frame.Whole(), Thickness);
    // A rivet is 3 pixels across on a border of 4. Drawn at column 76 it covers 76 to 78 and
    // leaves the outermost column 79 free, just as one drawn at 1 leaves column 0.
    for (const Point corner : Box(1, 1, frame.width - Thickness, frame.height - Thickness))
        Rivet(frame, corner.x, corner.y);
    // The backdrop's point (36, 36) lies at (40, 40) in the frame, since the border adds 4 on each
    // side.
    AddPicture(wad, "M_PBOX", frame, {36 + Thickness, 36 + Thickness});
}

}  // namespace

void AddClassicMenus(WadFile& wad) {
    for (const Caption& line : MenuLines) AddPicture(wad, line.lump, DisplayText(line.text, MenuLettering));
    for (const Caption& heading : MenuHeadings)
        AddPicture(wad, heading.lump, DisplayText(heading.text, HeadingLettering));
    const Image logo = Logo({26, 22, 18, 5, 4, 2, 2});
    // The offset is subtracted from LogoPlace.x when the patch is drawn, which cancels it and
    // leaves the logo centred. With a page 320 wide and a logo of 200, the offset is 94 - 60 = 34,
    // and 94 - 34 = 60 is the centred left edge.
    AddPicture(wad, "M_VARN", logo, {LogoPlace.x - (PageWidth - logo.width) / 2, -10});
    // Both cursors have the same size and offsets, so the wheel stays in place when one replaces
    // the other.
    AddPicture(wad, "M_SKULL1", Cursor(0, SeaLight), {-4, -1});
    AddPicture(wad, "M_SKULL2", Cursor(30, Patina), {-4, -1});
    AddSlotFrame(wad);
}

void AddOptionMenus(WadFile& wad) {
    for (const Caption& heading : OptionHeadings)
        AddPicture(wad, heading.lump, DisplayText(heading.text, HeadingLettering));
    AddPicture(wad, "M_PSETUP", DisplayText("Player Setup", MenuLettering));
    // The same words at menu size, but in the colour of the headings.
    AddPicture(wad, "M_PSTTL", DisplayText("Player Setup", MenuLettering.In(HeadingLettering.ramp)));
    AddPicture(wad, "LITLCURS",
               Shadowed(Stencil({"...a..", "..ab..", ".abbaa", "abbbbb", ".bbbbb", "..bb..", "...b.."},
                                {{'a', Shade(Ramp::Glow, 1)}, {'b', Shade(Ramp::Glow, 6)}})));
    AddSlider(wad);
    AddPortraitFrame(wad);
}

}  // namespace content
