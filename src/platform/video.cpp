#include "platform/video.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/config/command_line.h"
#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/exit_functions.h"
#include "host/display.h"
#include "platform/input.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "world/game_state.h"

namespace {

// The picture is scaled to the window, so these need not be modes of the monitor. Widths are multiples of 8, for the
// melt and the detail modes, and the video menu has room for 27.
constexpr ScreenMode Modes[] = {
    {320, 200, 8},  {320, 240, 8},  {400, 300, 8},  {512, 384, 8},   {640, 400, 8},
    {640, 480, 8},  {800, 600, 8},  {960, 600, 8},  {960, 720, 8},   {1024, 768, 8},
    {1152, 864, 8}, {1280, 800, 8}, {1280, 960, 8}, {1280, 1024, 8}, {1600, 1000, 8},
};

constexpr const char* WindowTitle = "BRASK (Jul  4 2001)";

std::unique_ptr<host::Display> Window;
bool FullscreenOnly = false;  // the output that "-noptc" chooses
// The palette waiting to be shown, and how many presentations still have to upload it: an upload sends the whole
// picture again in its colours, for a desktop that may have lost what the window showed without saying so.
std::array<std::uint32_t, 256> PaletteEntries{};
int PalettePending = 0;

FConsoleVariable vid_noptc("vid_noptc", "0", CVF_CONFIG);
FConsoleVariable vid_nummodes("vid_nummodes", "0", CVF_LOCKED);
// Asks for an upload of the palette with every frame, and so for the whole picture instead of the rows that changed.
FConsoleVariable vid_palettehack("vid_palettehack", "0", CVF_CONFIG);

FConsoleVariable fullscreen("fullscreen", "1", CVF_CONFIG, [](FConsoleVariable& self) {
    if (FullscreenOnly || (self.Int() != 0) == DisplayFullscreen) return;
    I_QueueModeChange(I_CurrentMode());
});

// 320 x 200 and its multiples were made for monitors of 4:3, with pixels taller than wide.
host::Size ShapeOf(int width, int height) {
    const bool tallPixels = width * 200 == height * 320;
    return {width, tallPixels ? width * 3 / 4 : height};
}

template <typename Call>
void FatalOnDisplayError(Call call) {
    try {
        call();
    } catch (const host::DisplayError& error) {
        I_ThrowFatal("%s", error.what());
    }
}

const ConsoleCommand listModesCommand("vid_listmodes", [] {
    for (const ScreenMode& mode : Modes) C_Print("%4dx%-4d  %2dbit\n", mode.width, mode.height, mode.bits);
});

const ConsoleCommand currentModeCommand("vid_currentmode",
                                        [] { C_Print("%dx%dx%d\n", CurrentWidth, CurrentHeight, CurrentBits); });

const ConsoleCommand setModeCommand("vid_setmode", [](const CommandArgs& args) {
    const ScreenMode mode{args.Int(1), args.Count() > 2 ? args.Int(2) : CurrentHeight,
                          args.Count() > 3 ? args.Int(3) : CurrentBits};
    if (mode.width == 0) {
        C_Print("Usage: vid_setmode <width> <height> <mode>\n");
    } else if (!I_IsModeListed(mode.width, mode.height, mode.bits)) {
        C_Print("Unknown resolution %d x %d x %d\n", mode.width, mode.height, mode.bits);
    } else {
        I_QueueModeChange(mode);
    }
});

}  // namespace

FConsoleVariable ticker("ticker", "0");

void I_StartVideo() {
    I_IdentifyOperatingSystem();
    ticker.ChangeDefault(CommandLine.HasSwitch("-devparm") ? "1" : "0");
    FullscreenOnly = vid_noptc.IsOn() || CommandLine.HasSwitch("-noptc");
    DisplayFullscreen = FullscreenOnly || fullscreen.Int() != 0;
    if (FullscreenOnly) C_PrintHighlighted("Bypassing PTC\n");

    FatalOnDisplayError([] { Window = std::make_unique<host::Display>(WindowTitle); });
    vid_nummodes.ApplyString(std::to_string(std::size(Modes)));
    I_AddExitFunction(I_StopVideo);
}

void I_StopVideo() { Window.reset(); }

host::Display* MainWindow() { return Window.get(); }

bool I_FullscreenOnlyOutput() { return FullscreenOnly; }

std::span<const ScreenMode> DisplayModeList() { return Modes; }

bool I_IsModeListed(int width, int height, int bits) {
    return std::ranges::count(Modes, ScreenMode{width, height, bits}) != 0;
}

ScreenMode I_ModeShownWhole(int bits) {
    ScreenMode best{Modes[0].width, Modes[0].height, bits};
    int bestArea = 0;
    for (const ScreenMode& mode : Modes) {
        if (mode.bits != bits) continue;
        const host::Size shape = ShapeOf(mode.width, mode.height);
        const host::Size picture = Window ? Window->PictureSizeFor(shape, DisplayFullscreen) : shape;
        if (picture.width < shape.width || picture.height < shape.height) continue;
        const int area = picture.width * picture.height;
        if (area > bestArea || (area == bestArea && mode.width * mode.height > best.width * best.height)) {
            best = mode;
            bestArea = area;
        }
    }
    return best;
}

void I_SetVideoMode(int width, int height, int bits) {
    CurrentWidth = width;
    CurrentHeight = height;
    CurrentBits = bits;
    if (!Window) return;

    DisplayFullscreen = FullscreenOnly || fullscreen.Int() != 0;
    FatalOnDisplayError([&] { Window->Open(ShapeOf(width, height), DisplayFullscreen); });
    if (DisplayFullscreen || (!MenuActive && GamePhase != GP_FullConsole)) {
        I_CaptureMouse();
    } else {
        I_ReleaseMouse();
    }
}

void I_QueueModeChange(const ScreenMode& mode) {
    if (GamePhase == GP_StartUp) return;
    PendingModeWidth = mode.width;
    PendingModeHeight = mode.height;
    PendingModeBits = mode.bits;
    ModeChangePending = true;
}

void I_UploadPalette(const std::uint32_t* colors) {
    if (colors == nullptr) return;
    std::copy_n(colors, PaletteEntries.size(), PaletteEntries.begin());
    ++PalettePending;
}

void I_ShowSurface(const Surface& screen) {
    if (vid_palettehack.IsOn()) PalettePending = PalettePending > 0 ? PalettePending + 1 : 1;
    if (!Window || NoBlit) return;
    // At most one upload for each frame.
    const bool upload = PalettePending > 0;
    if (upload) --PalettePending;
    FatalOnDisplayError([&] {
        Window->Present({screen.Pixels, {screen.Width, screen.Height}, screen.RowBytes}, PaletteEntries,
                        upload ? host::Display::Sending::Everything : host::Display::Sending::Changes);
    });
}
