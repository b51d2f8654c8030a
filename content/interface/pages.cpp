// The pictures that fill the screen: title, credits, help, console and endings.
#include <span>

#include "content/interface/interface.h"
#include "content/interface/pixel_fonts.h"
#include "content/interface/scenery.h"

namespace content {
namespace {

constexpr int Middle = PageWidth / 2;
// The distance from one table row to the next. TablePage also derives the height of its pane from
// it.
constexpr int RowHeight = 12;

// One row of a table: the term is set to the left of the gutter and its meaning to the right.
struct Entry {
    std::string_view term;
    std::string_view meaning;
};

constexpr Entry Controls[] = {
    {"W A S D", "Walk and sidestep"},
    {"MOUSE", "Look around"},
    {"LEFT CLICK", "Fire"},
    {"E / SPACE", "Open doors, press switches"},
    {"1 - 7", "Choose a weapon"},
    {"TAB", "Chart of the level"},
    {"F2 / F3", "Save and load"},
    {"F6 / F9", "Quick save and quick load"},
    {"T", "Talk to the other players"},
    {"ESC", "Menu"},
    {"BACKQUOTE", "Console"},
};

constexpr Entry Advice[] = {
    {"KEYS", "A door's colour names its key"},  {"SWITCHES", "Listen for what they move"},
    {"SECRETS", "Try walls that look amiss"},   {"BARRELS", "Burst when they are shot"},
    {"ARMOUR", "Takes a share of each blow"},   {"THE HELMET", "Fills as your health runs out"},
    {"THE CHART", "Shows where you have been"}, {"ENEMIES", "Can be led to fight each other"},
};

constexpr Entry Credits[] = {
    {"ENGINE", "The Ulmaris contributors"},
    {"SAMPLE GAME", "Made by its own generator"},
    {"WINDOW, INPUT", "SDL"},
    {"MIDI MUSIC", "FluidSynth"},
    {"MODULES", "libopenmpt"},
    {"COMPRESSION", "LZO"},
};

Image Caption(std::string_view text) { return Outlined(PixelText(text, PlainGlyph, Shade(Ramp::Glow, 2))); }

Image TitlePage() {
    Image page = ObservatoryView(PageWidth, Middle, true);
    // Centred on the page by its own width, so new lettering measures need no new position.
    DrawCentred(page, Logo({38, 32, 28, 7, 5, 3, 3}), Middle, 9);
    DrawCentred(page, Caption("The Drowned Foundry"), Middle, 186);
    return page;
}

// A heading over a two-column table, on a dark pane in the open sea.
Image TablePage(std::string_view heading, std::span<const Entry> entries, int seed) {
    // The column that both halves of the table are set against.
    constexpr int Gutter = 122;
    constexpr int Padding = 8;
    Image page = Seascape(PageWidth, seed);
    // The last row needs no gap beneath it, hence the 4 taken off. Eleven entries give 11 * 12 +
    // 16 - 4 = 144.
    const int height = static_cast<int>(entries.size()) * RowHeight + 2 * Padding - 4;
    // Set 10 pixels below the middle to make room for the heading. On a page 200 high, a pane of
    // 144 starts at row 38 and its heading at row 13. Each further entry moves both up by 6, so a
    // long table can push the heading off the page.
    const Area pane{16, (PageHeight - height) / 2 + 10, PageWidth - 32, height};
    Tint(page, pane, Shade(Ramp::Sea, 15), 0.75f);
    // Insetting by -2 enlarges the area by 2 on each side, so a frame 2 thick lies wholly outside
    // the pane and takes no room from the text. It follows the tint so that the brass is not
    // darkened.
    BrassFrame(page, pane.Inset(-2), 2);
    DrawCentred(page, DisplayText(heading, HeadingLettering.In(Ramp::Brass)), Middle, pane.top - 25);
    int top = pane.top + Padding;
    for (const Entry& entry : entries) {
        const Image term = Shadowed(PixelText(entry.term, BoldGlyph, Shade(Ramp::Brass, 3)));
        // Terms end at column 118, whatever their width, and meanings begin at 128.
        page.Draw(term, Gutter - 4 - term.width, top);
        page.Draw(Shadowed(PixelText(entry.meaning, PlainGlyph, Shade(Ramp::Verdigris, 0))), Gutter + 6, top);
        top += RowHeight;
    }
    return page;
}

// The seeds differ so that each table gets its own sea.
Image CreditPage() { return TablePage("Ship's Company", Credits, 7); }
Image HelpPage() { return TablePage("The Diver's Handbook", Controls, 11); }
Image AdvicePage() { return TablePage("Advice from Below", Advice, 13); }

// Dark enough for any text to be read over it, with a brass rail along the edge that slides down.
Image ConsoleBackdrop() {
    Image page = ObservatoryView(PageWidth, Middle, true);
    // Each pixel is replaced using its own old brightness, so the picture survives in shades of a
    // single ramp. Black becomes shade 15.3, and a luminance of 1 would become 9.3, still in the
    // dark part of the ramp.
    ForPixels(page.Whole(),
              [&](int x, int y) { page.Paint(x, y, Shade(Ramp::Sea, 15.3f - 6 * page.At(x, y).color.Luminance())); });
    // The rail takes the last two rows and is drawn after the darkening, which would otherwise
    // swallow it.
    page.Fill(0, PageHeight - 2, PageWidth, 1, Shade(Ramp::Brass, 5));
    page.Fill(0, PageHeight - 1, PageWidth, 1, Shade(Ramp::Brass, 10));
    return page;
}

// Takes the page by value, so it can draw on its own copy and hand that back.
Image Captioned(Image page, std::string_view text) {
    DrawCentred(page, DisplayText(text, HeadingLettering.In(Ramp::Brass)), Middle, 22);
    return page;
}

// The closing words appear a letter at a time, in frames that all have the same size.
void AddClosingWords(WadFile& wad) {
    // There is no stage for the space after "The", since it would look the same as the one before.
    constexpr std::string_view Stages[] = {"", "T", "Th", "The", "The E", "The En", "The End"};
    constexpr Lettering ClosingLettering{18, 15, 11, 3, 3, 1, 1};
    int number = 0;
    for (const std::string_view words : Stages) {
        Image plaque(104, 34);
        Recess(plaque, plaque.Whole());
        BrassFrame(plaque, plaque.Whole(), 2);
        // Measured from the full phrase in every frame. Centring each stage by its own width would
        // make the letters already shown jump sideways.
        const int left = (plaque.width - DisplayText("The End", ClosingLettering).width) / 2;
        if (!words.empty()) plaque.Draw(DisplayText(words, ClosingLettering), left, 7);
        AddPicture(wad, Numbered("END", number++), plaque);
    }
}

}  // namespace

void AddPages(WadFile& wad) {
    AddPage(wad, "TITLEPIC", TitlePage());
    AddPage(wad, "CREDIT", CreditPage());
    AddPage(wad, "HELP", HelpPage());
    AddPage(wad, "CONBACK", ConsoleBackdrop());
    AddPage(wad, "BOSSBACK", GreatHall());
    // Only as large as its words, so it goes in as a picture and not as a page.
    AddPicture(wad, "TELEICON", DisplayText("Descending", HeadingLettering.In(Ramp::Glow)));
}

void AddEpisodePages(WadFile& wad) {
    // Drawn by the same function as HELP in AddPages, so a change to the controls reaches both.
    AddPage(wad, "HELP1", HelpPage());
    AddPage(wad, "HELP2", AdvicePage());
    AddPage(wad, "VICTORY2", Captioned(GreatHall(), "The Hall Is Silent"));
    AddPage(wad, "ENDPIC", Captioned(ObservatoryView(PageWidth, Middle, false), "The Lamps Are Out"));
    // One view twice as wide as the page, cut down the middle so that its halves join without a
    // seam. PFUB2 is the left half and PFUB1 the right.
    const Image panorama = ObservatoryView(2 * PageWidth, Middle, false);
    AddPage(wad, "PFUB2", Cropped(panorama, {0, 0, PageWidth, PageHeight}));
    AddPage(wad, "PFUB1", Cropped(panorama, {PageWidth, 0, PageWidth, PageHeight}));
    AddClosingWords(wad);
}

// The three pages are stored as raw pixels, while the caption remains a patch. AddPages also
// writes a lump called CREDIT, but as a patch, so the two are not interchangeable.
void AddRawPages(WadFile& wad) {
    AddRawPage(wad, "TITLE", TitlePage());
    AddRawPage(wad, "CREDIT", CreditPage());
    AddRawPage(wad, "ORDER", AdvicePage());
    AddPicture(wad, "ADVISOR", Caption("Not for the faint of breath"));
}

}  // namespace content
