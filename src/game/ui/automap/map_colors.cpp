/*
 * Fills the pens of a MapColors with palette indexes, taken from the overlay cvars, the custom
 * cvars or fixed standard colours. One table ties pens to their sources, and both Choose methods
 * walk it. Cvar texts are parsed at that moment, so an edited colour shows after the next call.
 * For full screen, three pens also get a ramp toward the background.
 */
#include "game/ui/automap/map_colors.h"

#include "core/console/cvar.h"
#include "render/palette/palette.h"

namespace {

FConsoleVariable am_usecustomcolors("am_usecustomcolors", "1", CVF_CONFIG);

FConsoleVariable am_backcolor("am_backcolor", "6c 54 40", CVF_CONFIG);
FConsoleVariable am_yourcolor("am_yourcolor", "fc e8 d8", CVF_CONFIG);
FConsoleVariable am_wallcolor("am_wallcolor", "2c 18 08", CVF_CONFIG);
FConsoleVariable am_tswallcolor("am_tswallcolor", "88 88 88", CVF_CONFIG);
FConsoleVariable am_fdwallcolor("am_fdwallcolor", "88 70 58", CVF_CONFIG);
FConsoleVariable am_cdwallcolor("am_cdwallcolor", "4c 38 20", CVF_CONFIG);
FConsoleVariable am_thingcolor("am_thingcolor", "fc fc fc", CVF_CONFIG);
FConsoleVariable am_gridcolor("am_gridcolor", "8b 5a 2b", CVF_CONFIG);
FConsoleVariable am_xhaircolor("am_xhaircolor", "80 80 80", CVF_CONFIG);
FConsoleVariable am_notseencolor("am_notseencolor", "6c 6c 6c", CVF_CONFIG);
FConsoleVariable am_lockedcolor("am_lockedcolor", "00 00 98", CVF_CONFIG);
FConsoleVariable am_intralevelcolor("am_intralevelcolor", "00 00 ff", CVF_CONFIG);
FConsoleVariable am_interlevelcolor("am_interlevelcolor", "ff 00 00", CVF_CONFIG);

FConsoleVariable am_ovyourcolor("am_ovyourcolor", "fc e8 d8", CVF_CONFIG);
FConsoleVariable am_ovwallcolor("am_ovwallcolor", "00 ff 00", CVF_CONFIG);
FConsoleVariable am_ovthingcolor("am_ovthingcolor", "e8 88 00", CVF_CONFIG);
FConsoleVariable am_ovotherwallscolor("am_ovotherwallscolor", "00 88 44", CVF_CONFIG);
FConsoleVariable am_ovunseencolor("am_ovunseencolor", "00 22 6e", CVF_CONFIG);
FConsoleVariable am_ovtelecolor("am_ovtelecolor", "ff ff 00", CVF_CONFIG);

// Where each pen's colour comes from in the three schemes.
const struct {
    MapPen MapColors::*pen;
    const FConsoleVariable* custom;
    // Null keeps the pen as it was. The grid can be drawn over the view too, and then has its last
    // full-screen colour, or index 0 if none was chosen.
    const FConsoleVariable* overlay;
    // Empty for exits and teleports, whose pens keep an earlier scheme's colour.
    std::optional<Rgb> standard;
} Schemes[] = {
    // clang-format off
    {&MapColors::background,    &am_backcolor,       nullptr,               0x000000},
    {&MapColors::viewer,        &am_yourcolor,       &am_ovyourcolor,       0xFFFFFF},
    {&MapColors::wall,          &am_wallcolor,       &am_ovwallcolor,       0xFC0000},
    {&MapColors::secretWall,    &am_wallcolor,       &am_ovwallcolor,       0xFC0000},
    {&MapColors::level,         &am_tswallcolor,     &am_ovunseencolor,     0x808080},
    {&MapColors::floorChange,   &am_fdwallcolor,     &am_ovotherwallscolor, 0xBC7848},
    {&MapColors::ceilingChange, &am_cdwallcolor,     &am_ovotherwallscolor, 0xFCFC00},
    {&MapColors::thing,         &am_thingcolor,      &am_ovthingcolor,      0x74FC6C},
    {&MapColors::grid,          &am_gridcolor,       nullptr,               0x4C4C4C},
    {&MapColors::crosshair,     &am_xhaircolor,      nullptr,               0x808080},
    {&MapColors::unseen,        &am_notseencolor,    &am_ovunseencolor,     0x6C6C6C},
    {&MapColors::locked,        &am_lockedcolor,     &am_ovotherwallscolor, 0xFCFC00},
    {&MapColors::exit,          &am_interlevelcolor, &am_ovtelecolor,       std::nullopt},
    {&MapColors::teleport,      &am_intralevelcolor, &am_ovtelecolor,       std::nullopt},
    // clang-format on
};

std::uint8_t Nearest(Rgb color) { return V_NearestPaletteColor(GamePalette.BaseColors(), color); }

Rgb ColorOf(const FConsoleVariable& cvar) { return V_ParseColorString(cvar.Text()); }

// Moves each component by 16, downward unless that would pass below 0: 6c 54 40 becomes 5c 44 30,
// and black becomes 10 10 10.
Rgb BarelyOff(Rgb color) {
    constexpr int Step = 16;
    const auto shift = [](int component) { return component < Step ? component + Step : component - Step; };
    return MakeRgb(shift(RedOf(color)), shift(GreenOf(color)), shift(BlueOf(color)));
}

// Shade 0 is the line's colour and shade 63 the background's. A line component of 252 over black
// gives (21 * 0 + 42 * 252) / 63 = 168 at shade 21, before the mix is matched to the palette.
ShadeRamp RampBetween(Rgb line, Rgb background) {
    constexpr int Last = ShadeCount - 1;
    ShadeRamp ramp;
    for (int shade = 0; shade <= Last; ++shade) {
        const auto mix = [&](int (*of)(Rgb)) { return (shade * of(background) + (Last - shade) * of(line)) / Last; };
        ramp[shade] = Nearest(MakeRgb(mix(RedOf), mix(GreenOf), mix(BlueOf)));
    }
    return ramp;
}

}  // namespace

void MapColors::ChooseForOverlay() {
    for (const auto& row : Schemes) {
        // Assigning a whole new pen also drops a ramp left from full screen. That ramp led to a
        // flat background, whereas overlay lines must blend with whatever the view shows.
        if (row.overlay != nullptr) this->*row.pen = {Nearest(ColorOf(*row.overlay))};
    }
}

void MapColors::ChooseForFullScreen() {
    const bool custom = am_usecustomcolors.IsOn();
    for (const auto& row : Schemes) {
        const std::optional<Rgb> color = custom ? ColorOf(*row.custom) : row.standard;
        if (color) this->*row.pen = {Nearest(*color)};
    }
    // Has no row in the table because it is derived from the background: am_backcolor, or black in
    // the standard scheme.
    nearBackground = {Nearest(BarelyOff(custom ? ColorOf(am_backcolor) : RgbBlack))};
    // Must follow the loop, which sets the line and background indexes and clears old ramps. The
    // ramp is built from the palette entries behind those indexes, so it runs between colours that
    // are really drawn, not the ones asked for.
    for (MapPen* pen : {&wall, &floorChange, &ceilingChange}) {
        pen->ramp = RampBetween(GamePalette.Base[pen->color], GamePalette.Base[background.color]);
    }
}
