/*
 * Saves the 8-bit screen as a PCX file. M_ScreenShot settles the file name, takes the pixels from
 * ScreenCanvas and hands them with the palette to M_WritePcx, which builds the whole file in
 * memory before writing it once. The outcome is reported on the console.
 */
#include "render/canvas/screenshot.h"

#include <optional>
#include <string>

#include "core/config/command_line.h"
#include "core/console/command.h"
#include "core/console/print.h"
#include "core/files/bytes.h"
#include "core/files/paths.h"
#include "core/files/whole_file.h"
#include "core/text/strings.h"
#include "render/canvas/screen.h"
#include "render/palette/palette.h"

namespace {

constexpr int ShotNumbers = 10000;

constexpr std::size_t PcxHeaderSize = 128;
constexpr std::size_t PcxPlaneCountOffset = 65;
constexpr std::uint8_t PcxRunMark = 0xC0;  // a byte from here up counts the repeats of the next
constexpr std::uint8_t PcxPaletteMark = 12;

void WritePcxHeader(ByteWriter& out, int width, int height) {
    for (const int byte : {10, 5, 1, 8}) out.U8(byte);  // maker, version, run-length coding, bits a pixel
    for (const int number : {0, 0, width - 1, height - 1, width, height}) out.LE16(number);  // corners, resolution
    // The fields so far fill 16 bytes; growing the data to a fixed offset fills the gap with zeros
    // and puts the next field in its place.
    out.data.resize(PcxPlaneCountOffset);
    out.U8(1);
    out.LE16(width);  // bytes a row
    out.LE16(1);      // the palette is in colour
    out.data.resize(PcxHeaderSize);
}

bool M_WritePcx(const std::string& path, ByteSpan pixels, int width, int height, std::span<const Rgb> palette) {
    ByteWriter out;
    WritePcxHeader(out, width, height);
    for (const std::uint8_t pixel : pixels) {
        // A colour that looks like a run mark has to be written as a run of one: 0xC5 becomes 0xC1
        // 0xC5. Lower values stand for themselves, and longer runs are not gathered, so the pixel
        // data can reach twice its size.
        if (pixel >= PcxRunMark) out.U8(PcxRunMark + 1);
        out.U8(pixel);
    }
    // Readers look for this mark 769 bytes before the end of the file, so a palette of 256 colours
    // must follow it and nothing else.
    out.U8(PcxPaletteMark);
    for (const Rgb color : palette) {
        for (const int component : {RedOf(color), GreenOf(color), BlueOf(color)}) out.U8(component);
    }
    return M_WriteWholeFile(path, out.data);
}

std::optional<std::string> M_NextShotName() {
    const std::string folder = CommandLine.HasSwitch("-cdrom") ? CdromDataFolder() : "";
    for (int number = 0; number < ShotNumbers; ++number) {
        std::string path = folder + Format("VARN%04d.%s", number, "pcx");
        if (!PathIsReadable(path)) return path;
    }
    return std::nullopt;
}

const ConsoleCommand screenshotCommand("screenshot", [](const CommandArgs& args) { M_ScreenShot(args[1]); });

}  // namespace

void M_ScreenShot(std::string_view path) {
    const std::optional<std::string> target = path.empty() ? M_NextShotName() : std::string(path);
    if (!target) {
        C_Print("M_ScreenShot: Delete some screenshots\n");
        return;
    }
    DCanvas* screen = ScreenCanvas.get();
    // The null test must come first. A missing or true-colour screen ends in the same message as a
    // failed write, as the file holds one palette index a pixel.
    if (screen != nullptr && screen->IsIndexed &&
        M_WritePcx(*target, V_GetBlock(*screen, screen->Bounds()), screen->Width, screen->Height, BlendedPalette)) {
        C_Print("screen shot\n");
    } else {
        C_Print("M_ScreenShot: Could not write %s\n", target->c_str());
    }
}
