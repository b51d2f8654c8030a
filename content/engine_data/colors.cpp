// The tables that recolour the message font, and the colours that can be asked for by name.
#include <algorithm>
#include <numeric>

#include "content/engine_data/engine_data.h"
#include "content/interface/fonts.h"

namespace content {
namespace {

// `brightest` is the step of `ramp` that replaces the message font's first shade; higher steps are
// darker.
struct TextColor {
    std::string_view lump;
    Ramp ramp;
    int brightest;
};

constexpr TextColor TextColors[] = {
    {"CRBRICK", Ramp::Rust, 0},   {"CRTAN", Ramp::Sandstone, 0}, {"CRGRAY", Ramp::Steel, 0},
    {"CRGREEN", Ramp::Glow, 3},   {"CRBROWN", Ramp::Leather, 0}, {"CRGOLD", Ramp::Brass, 1},
    {"CRRED", Ramp::Red, 0},      {"CRBLUE2", Ramp::Blue, 0},    {"CRORANGE", Ramp::Flame, 7},
    {"CRYELLOW", Ramp::Flame, 1}, {"CRBLUE", Ramp::Blue, 3},
};

// Laid out like X11's rgb.txt, where a line that starts with an exclamation mark is a comment.
// Both spellings of gray need their own line, because a colour is looked up by its name.
constexpr std::string_view ColorNames = R"(! red green blue name
  0   0   0 black
255 255 255 white
128 128 128 gray
128 128 128 grey
 64  64  64 dark gray
 64  64  64 dark grey
192 192 192 light gray
192 192 192 light grey
255   0   0 red
128   0   0 dark red
  0 255   0 green
  0 128   0 dark green
128 255 128 light green
  0   0 255 blue
  0   0 128 dark blue
128 192 255 light blue
255 255   0 yellow
  0 255 255 cyan
255   0 255 magenta
255 144   0 orange
255 208  48 gold
144  48 208 purple
255 176 200 pink
136  80  32 brown
208 176 136 tan
  0 128 128 teal
212 168  67 brass
184  98  58 copper
 87 156 134 verdigris
 47  53  66 basalt
 20 176 148 sea green
 23  68  92 deep sea
)";

}  // namespace

void AddTextColors(WadFile& wad) {
    for (const TextColor& color : TextColors) {
        // Starts as the identity, so that palette entries outside the message ramp keep their
        // colour.
        ByteVector table(256);
        std::iota(table.begin(), table.end(), 0);
        for (int shade = 0; shade < RampLength; ++shade) {
            const int darkest = color.ramp == Ramp::Blue ? RampLength - 2 : RampLength - 1;  // the last blue is white
            // Shades move along in step until the ramp runs out, and the rest share its darkest
            // entry. For CRORANGE, shade 0 becomes Flame 7 and shade 3 becomes Flame 10.
            table[IndexOf(MessageRamp, shade)] = IndexOf(color.ramp, std::min(color.brightest + shade, darkest));
        }
        wad.Add(color.lump, table);
    }
}

void AddColorNames(WadFile& wad) { wad.AddText("X11R6RGB", ColorNames); }

}  // namespace content
