/*
 * Checks the path from colour text to pixels: strings and names become Rgb values, the palette
 * passes through gamma and flashes, and colormaps, tinted sets, blends and player translations are
 * derived from it. StartTestScreen loads the fixture palette into global state, so the tests that
 * read that state call it first and start afresh. Results are often compared as palette indexes,
 * because a derived colour is stored as the nearest entry the palette has.
 */
#include <gtest/gtest.h>

#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/errors.h"
#include "core/scoped_value.h"
#include "render/palette/palette.h"
#include "render/palette/tinted_colormaps.h"
#include "render/palette/translations.h"
#include "render/palette/translucency.h"
#include "support/printed.h"
#include "support/test_screen.h"
#include "world/geometry.h"

namespace {

// A ramp starts here and darkens with the index: PureRed + 8 is about half as bright, and PureRed
// + 12 has red 64.
constexpr int PureRed = 176;  // in the fixture's palette
constexpr int NearWhite = 1;

TEST(Colors, AreReadFromStrings) {
    // A lone digit is doubled, so "1" gives 11; digits after the second are dropped, so "12345"
    // gives 12. Absent or unreadable components count as 0, and a fourth is ignored.
    const std::pair<const char*, Rgb> cases[] = {
        {"ff d7 00", 0xFFD700}, {"f", 0xFF0000}, {"", 0}, {" abc\t1 12345 ff", 0xAB1112}, {"zz 10", 0x001000}};
    for (const auto& [text, color] : cases) EXPECT_EQ(V_ParseColorString(text), color) << text;
    // "20" means 0x200000, equally far from entries 1 and 2; the lower index wins the tie.
    EXPECT_EQ(V_ParseColorString(std::array<Rgb, 3>{0xFFFFFF, 0x100000, 0x300000}, "20"), 1);
}

TEST(Colors, AreFoundByNameAndSetWithoutRunningCommands) {
    content::WadFile extra;
    // The first line is skipped as a heading, names match in any case, the first of two equal
    // names wins, and a last line without a name does no harm.
    extra.AddText("X11R6RGB", "1 2 3 heading\r\n46 139  87\t\tsea green\r\n0 0 0 Sea Green\n9 9 9");
    StartTestScreen(320, 200, extra);
    EXPECT_EQ(V_LookupColorName("SEA GREEN"), "2e2e 8b8b 5757");
    EXPECT_FALSE(V_LookupColorName("heading"));
    C_ExecuteText("setcolor dimcolor sea green; setcolor dimcolor nothing");
    EXPECT_EQ(C_LookupCVar("dimcolor")->Text(), "2e2e 8b8b 5757");
    EXPECT_EQ(OutputOf("setcolor dimcolor"), "Usage: setcolor <cvar> <color>\n");
    // Were the name pasted into a command line, the semicolon would split it and set wipetype to
    // the colour.
    C_ExecuteText("setcolor \"x;wipetype\" sea green");
    EXPECT_EQ(C_LookupCVar("wipetype")->Text(), "1");
}

TEST(Colors, SurviveTheTripThroughHsv) {
    // The first three have a different largest channel each, the fourth has a hue just short of a
    // full turn, and black has no hue or saturation to divide by.
    for (const FloatColor color : {FloatColor{1, 0.5f, 0}, {0.2f, 0.9f, 0.4f}, {0.3f, 0.1f, 0.8f}, {1, 0, 0.1f}, {}}) {
        const FloatColor back = V_HsvToRgb(V_RgbToHsv(color));
        EXPECT_NEAR(back.red, color.red, 1e-5);
        EXPECT_NEAR(back.green, color.green, 1e-5);
        EXPECT_NEAR(back.blue, color.blue, 1e-5);
    }
}

TEST(Palette, AShortOneIsFatal) {
    content::WadFile extra;
    extra.Add("PLAYPAL", ByteVector(767));
    EXPECT_THROW(StartTestScreen(320, 200, extra), CFatalError);
}

TEST(Palette, GammaBrightensAndRefusesNonsense) {
    StartTestScreen();
    C_StartCVarCallbacks();
    C_ExecuteText("gamma 2");
    EXPECT_EQ(GammaRamp[64], 127);  // the square root of 64 / 255
    EXPECT_EQ(BlendedPalette[PureRed + 12], MakeRgb(127, 0, 0));
    for (const char* nonsense : {"0", "-2", "nan"}) {
        C_SetCVarByName("gamma", nonsense);
        EXPECT_EQ(C_LookupCVar("gamma")->Text(), "1");
        for (int i = 0; i < 256; ++i) ASSERT_EQ(GammaRamp[i], i);
    }
    // A bump from 2.9 stops at 3 rather than reaching 3.9, and the next one wraps to 1.
    EXPECT_EQ(OutputOf("gamma 2.9; bumpgamma; bumpgamma"), "Gamma correction level 3\nGamma correction level 1\n");
}

TEST(Palette, AFlashLastsUntilTheNextOrAModeChange) {
    StartTestScreen();
    V_RequestBlend(255, 0, 0, 256);
    for (const Rgb color : BlendedPalette) ASSERT_EQ(color, 0xFF0000u);
    // Amounts are out of 256, so 128 mixes halves: red 255 becomes 127 and blue 200 becomes 100.
    V_RequestBlend(0, 0, 200, 128);
    EXPECT_EQ(BlendedPalette[PureRed], MakeRgb(127, 0, 100));
    V_ChangeScreenMode(640, 400, 8);
    EXPECT_EQ(BlendedPalette, GamePalette.Base);
}

TEST(Palette, ColormapsFadeInPlaceAndInvert) {
    StartTestScreen();
    const std::uint8_t* maps = GamePalette.Colormaps;
    EXPECT_EQ(maps[PureRed], PureRed);
    EXPECT_EQ(maps[16 * 256 + PureRed], PureRed + 8);
    EXPECT_EQ(maps[InverseColormap * 256], NearWhite);
    EXPECT_LT(RedOf(PaletteRgb[maps[InverseColormap * 256 + NearWhite]]), 20);

    C_ExecuteText("testfade \"ff 00 00\"");
    EXPECT_EQ(DefaultColormapSet.Maps, maps);
    EXPECT_EQ(maps[31 * 256 + NearWhite], PureRed);

    // At 32 bits the maps hold colours instead of indexes, so the depth must be set before the
    // rebuild. Black, halfway to the red fade, is then exactly red 127.
    CurrentBits = 32;
    V_RebuildAllColormaps();
    EXPECT_EQ(GamePalette.ColormapBuffer[16 * 256], MakeRgb(127, 0, 0));
}

TEST(Palette, TheConsoleTintsTheMapsAndTellsHowToAsk) {
    StartTestScreen();
    EXPECT_EQ(OutputOf("testblend red; testfade; testcolor"),
              "testblend <color> <amount>\ntestfade <color>\ntestcolor <color>\n");
    EXPECT_EQ(DefaultColormapSet.Maps[NearWhite], NearWhite);
    C_ExecuteText("testcolor \"ff 00 00\"");
    EXPECT_EQ(DefaultColormapSet.Maps[NearWhite], PureRed + 1);
    EXPECT_EQ(DefaultColormapSet.Maps[PureRed], PureRed);
}

TEST(Palette, TintedSetsAreShared) {
    StartTestScreen();
    EXPECT_EQ(&V_GetTintedColormaps(RgbWhite, RgbBlack), &DefaultColormapSet);
    const TintedColormapSet& red = V_GetTintedColormaps(0xFF0000, RgbBlack);
    EXPECT_NE(&V_GetTintedColormaps(0xFF0000, 0x202020), &red);
    EXPECT_EQ(&V_GetTintedColormaps(0xFF0000, RgbBlack), &red);

    Sector sector;
    sector.floorColormaps = &red;
    const ScopedValue level(Sectors, std::span(&sector, 1));
    // These thousands of other tints crowd the collection; the set that a sector points to must
    // keep both its address and its contents.
    for (Rgb tint = 0; tint < 5000; ++tint) V_GetTintedColormaps(tint, RgbBlack);
    V_PrepareTintedColormaps();
    EXPECT_EQ(&V_GetTintedColormaps(0xFF0000, RgbBlack), &red);
    EXPECT_EQ(red.Maps[NearWhite], PureRed + 1);
}

TEST(Palette, FurtherOnesLiveWhileTheyAreUsed) {
    StartTestScreen();
    PaletteRecord* palette = V_NewPalette("three", ByteVector{0, 0, 0, 9, 9, 9, 255, 0, 0}, PaletteFlag::OwnsColormaps);
    EXPECT_EQ(V_FindOrLoadPalette("THREE", PaletteFlag::OwnsColormaps), palette);
    V_RebuildAllColormaps();
    // Three colours take a stride of four, so this is entry 2, the red, in the darkest map.
    EXPECT_EQ(palette->Colormaps[31 * 4 + 2], 0);
    {
        DCanvas canvas(1, 1, 8);
        canvas.SetPalette(*palette);
        // The two releases match V_NewPalette and V_FindOrLoadPalette. The canvas still holds a
        // reference, and the record goes when the canvas does.
        V_ReleasePaletteRecord(*palette);
        V_ReleasePaletteRecord(*palette);
        EXPECT_EQ(V_LookupPalette("three"), palette);
    }
    EXPECT_EQ(V_LookupPalette("three"), nullptr);
}

TEST(Translucency, MixesToTheNearestColour) {
    StartTestScreen();
    EXPECT_EQ(V_BlendIndexes(PureRed, 0, OpaqueLevel), PureRed);
    EXPECT_EQ(V_BlendIndexes(PureRed, 0, OpaqueLevel / 2), PureRed + 8);
    EXPECT_EQ(V_BlendIndexes(PureRed, 240, 0), 240);
}

TEST(Translations, ChangeOnlyThePlayerRamp) {
    StartTestScreen();
    EXPECT_EQ(ColorTranslations[FirstFixedRemap + 1][115], 0x43);
    EXPECT_EQ(ColorTranslations[TranslationCount - 1][115], 115);
    R_BuildPlayerColorTable(0, 0xFF0000);
    R_BuildPlayerColorTable(1, RgbBlack);
    for (int index = 0; index < 256; ++index) {
        const Rgb red = PaletteRgb[ColorTranslations[0][index]];
        // Only indexes 112 to 127 belong to the player ramp; the rest must map to themselves.
        if (index / 16 != 7) {
            EXPECT_EQ(ColorTranslations[0][index], index);
            continue;
        }
        EXPECT_GT(RedOf(red), GreenOf(red));
        EXPECT_LT(RedOf(PaletteRgb[ColorTranslations[1][index]]), 40);
    }
}

}  // namespace
