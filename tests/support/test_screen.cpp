/*
 * Sets up the fixture data, font, video and palette translations without loading a level, and
 * gives tests small probes and inputs: plain pictures, pixel reads, key events and the console's
 * text. StartTestScreen has to run before a test draws with what it loads. The other functions
 * keep no state of their own.
 */
#include "support/test_screen.h"

#include "content/kit/picture.h"
#include "core/config/command_line.h"
#include "game/ui/console.h"
#include "game/ui/console_state.h"
#include "render/palette/translations.h"
#include "support/fixture_data.h"
#include "world/edition.h"
#include "world/game_state.h"

void StartTestScreen(int width, int height, const content::WadFile& extra) {
    MountFixtureData(extra);
    Edition = NumberedMapEdition;
    const DArgs given = CommandLine;
    CommandLine.Replace({"ulmaris", "-width", std::to_string(width), "-height", std::to_string(height)});
    // Replace has overwritten the command line, so the caller's arguments come from the copy. They
    // follow the size options, and index 0, the program's name, is skipped.
    for (int index = 1; index < given.Count(); ++index) CommandLine.Append(given.ArgAt(index));
    HUD_LoadFont();
    V_StartVideo();
    R_BuildColorTranslations();
    GamePhase = GP_FullConsole;
}

ByteVector SolidPicture(int width, int height, int index) {
    return content::Picture(width, height, static_cast<std::int16_t>(index)).PatchLump();
}

std::uint32_t PixelAt(DCanvas& canvas, int x, int y) {
    const CanvasLock lock(canvas);
    return canvas.IsIndexed ? canvas.Row(y)[x] : canvas.Row<std::uint32_t>(y)[x];
}

int CountPixels(DCanvas& canvas, std::uint32_t value) {
    int count = 0;
    for (int y = 0; y < canvas.Height; ++y) {
        for (int x = 0; x < canvas.Width; ++x) count += PixelAt(canvas, x, y) == value ? 1 : 0;
    }
    return count;
}

InputEvent KeyPress(int key) {
    const int character = key == KeyCode::Enter ? '\r' : 0;
    return {IE_KeyDown, key, character, character};
}

InputEvent CharacterPress(char character) {
    // Each character but the space is reported under the key code of A, so only the character
    // fields tell one letter from another.
    return {IE_KeyDown, character == ' ' ? KeyCode::Space : KeyCode::A, character, character};
}

std::string ConsoleText() {
    const ConsoleBuffer& buffer = TheConsole().text;
    std::string text;
    for (int above = buffer.LineCount() - 1; above >= 0; --above) {
        const std::string_view line = buffer.LineFromBottom(above);
        for (const char glyph : line) text += static_cast<char>(glyph & ~ConsoleHighlightBit);
        // A line that fills every column runs on into the next without a break, as a wrapped line
        // does.
        if (!text.empty() && std::ssize(line) < buffer.Columns()) text += '\n';
    }
    return text;
}
