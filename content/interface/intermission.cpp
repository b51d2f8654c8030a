// The words, figures and level titles of the tally between levels.
#include "content/interface/display_face.h"
#include "content/interface/interface.h"
#include "content/interface/scenery.h"

namespace content {
namespace {

// The position in this list becomes the number in the lump name: the first title is number 0 and
// the last is 5. Inserting a title moves all later ones to other levels.
constexpr std::string_view LevelTitles[] = {"Landing Stage",     "The Pump Halls",       "Tide Court",
                                            "The Sunken Orrery", "Heart of the Foundry", "Two Harbours"};

// Both heights are 12 and there are no serifs, so the figures are plain and equally tall.
constexpr Lettering FigureLettering{12, 12, 9, 2, 2, 0, 1, Ramp::Glow};

// The columns of the network tally are 64 apart, and their headings must fit.
constexpr Lettering LabelLettering{11, 9, 7, 2, 2, 0, 1};

constexpr std::pair<std::string_view, std::string_view> Labels[] = {
    {"WIOSTK", "Kills"}, {"WIOSTI", "Items"},    {"WIOSTS", "Secret"},  {"WISCRT2", "Secrets"},
    {"WIFRGS", "Frags"}, {"WITIME", "Time"},     {"WIPAR", "Par"},      {"WISUCKS", "An Age"},
    {"WIMSTT", "Total"}, {"WIKILRS", "Hunters"}, {"WIVCTMS", "Quarry"},
};

}  // namespace

void AddIntermission(WadFile& wad) {
    Image backdrop = Seascape(PageWidth, 5);
    // Darkens the sea by 45 percent so that the tally stands out. This comes before FramePage,
    // which would otherwise be dimmed as well.
    Tint(backdrop, backdrop.Whole(), Shade(Ramp::Sea, 15), 0.45f);
    FramePage(backdrop);
    AddPage(wad, "INTERPIC", backdrop);

    for (const auto& [lump, text] : Labels) AddPicture(wad, lump, DisplayText(text, LabelLettering));
    // A patch is drawn above its position by its top offset, so the negative value lowers this one
    // by 4 pixels.
    AddPicture(wad, "WIF", DisplayText("Salvaged", MenuLettering.In(Ramp::Verdigris)), {0, -4});
    AddPicture(wad, "WIENTER", DisplayText("Descending to", MenuLettering.In(Ramp::Verdigris)), {0, -6});
    for (int digit = 0; digit <= 9; ++digit) {
        AddPicture(wad, Numbered("WINUM", digit), DisplayText(Numbered("", digit), FigureLettering));
    }
    AddPicture(wad, "WIMINUS", DisplayText("-", FigureLettering));
    AddPicture(wad, "WIPCNT", DisplayText("%", FigureLettering.In(Ramp::Verdigris)));
    AddPicture(wad, "WICOLON", DisplayText(":", FigureLettering));

    int number = 0;
    for (const std::string_view title : LevelTitles) {
        // In changes the ramp alone, so the titles keep the measures of other headings.
        AddPicture(wad, Numbered("CWILV", number++, 2), DisplayText(title, HeadingLettering.In(Ramp::Brass)), {0, -6});
    }
}

}  // namespace content
