// The table of sound channels that the cvar `noise` lays over the view.

#include <array>

#include "core/console/cvar.h"
#include "core/text/strings.h"
#include "render/canvas/canvas.h"
#include "render/canvas/screen.h"
#include "render/view/border_repaint.h"
#include "sound/channels.h"
#include "sound/sound_table.h"
#include "world/actor.h"
#include "world/game_state.h"
#include "world/player.h"

namespace {

FConsoleVariable noise("noise", "0");

constexpr std::array Columns = {0, 70, 120, 170, 200, 240, 280};
// BlinkTics must stay a power of two, because it is tested as a single bit of `gametic`: the title
// shows for 16 tics and is gone for the next 16.
constexpr int TopRow = 32, RowHeight = 8, BlinkTics = 16;

using Row = std::array<std::string, Columns.size()>;

void DrawRow(TextColor color, int y, const Row& row) {
    for (std::size_t column = 0; column < row.size(); ++column)
        ScreenCanvas->PutString(color, Columns[column], y, row[column]);
}

Row Describe(const SoundChannel& channel) {
    // The other six cells stay empty strings, so an idle channel still takes up its row.
    if (!channel.IsBusy()) return {"------"};
    const AActor* camera = LocalPlayer().Camera();
    // A factor of 0 or less has no falloff, so such a sound is listed at the camera, at distance
    // 0. Without a camera the channel's own place is shown.
    const bool atCamera = channel.AttenuationFactor <= 0 && camera != nullptr;
    const FixedPoint x = atCamera ? camera->x : channel.CurrentX(), y = atCamera ? camera->y : channel.CurrentY();
    return {std::string(W_LumpName(SoundTable[channel.Entry].Lump).View()),
            std::to_string(x / FixedOne),
            std::to_string(y / FixedOne),
            Format("%g", channel.Volume),
            std::to_string(channel.Priority),
            std::to_string(S_OriginDistance(camera, x, y)),
            std::to_string(static_cast<int>(channel.EntityChannel))};
}

}  // namespace

void S_DrawSoundDebug() {
    if (!noise.IsOn()) return;
    R_RepaintBorder();  // the list reaches over the border of a reduced view
    int y = TopRow * UiScaleY;
    // When the title is hidden its line is still left free, so the table below does not jump.
    if (gametic & BlinkTics) DrawRow(TextColor::Tan, y, {"*** SOUND DEBUG INFO ***"});
    DrawRow(TextColor::Gray, y += RowHeight, {"name", "x", "y", "vol", "pri", "dist", "chan"});
    for (const SoundChannel& channel : SoundChannels()) {
        // The table ends early on a low screen: at a height of 200, a row that would start at 184
        // or below is not drawn.
        if ((y += RowHeight) >= ScreenCanvas->Height - 2 * RowHeight) break;
        DrawRow(channel.Looping ? TextColor::Brown : TextColor::Gray, y, Describe(channel));
    }
}
