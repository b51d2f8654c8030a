/*
 * Draws one frame of the view as three timed passes: the walk through the level's nodes, the
 * planes, and the masked pass. The closed ranges, drawsegs, planes and sprites are all emptied
 * before the walk, as the later passes read what was gathered in them during this frame. A player
 * without a camera gets no frame, and the three times then stay at zero.
 */
#include "render/view/frame.h"

#include <chrono>

#include "core/console/cvar.h"
#include "render/palette/tinted_colormaps.h"
#include "render/palette/translations.h"
#include "render/textures/render_data.h"
#include "render/upcalls.h"
#include "render/view/border.h"
#include "render/view/bsp_walk.h"
#include "render/view/clip_ranges.h"
#include "render/view/draw_segs.h"
#include "render/view/masked_pass.h"
#include "render/view/particle_pool.h"
#include "render/view/plane_pass.h"
#include "render/view/view_window.h"
#include "render/view/viewpoint.h"
#include "render/view/visible_planes.h"
#include "render/view/visible_sprites.h"
#include "world/geometry.h"
#include "world/player.h"

std::int64_t WallPassTime = 0;
std::int64_t PlanePassTime = 0;
std::int64_t MaskedPassTime = 0;
int FrameCount = 0;
bool DrawingFlat = false;

namespace {

FConsoleVariable r_drawflat("r_drawflat", "0");

// Returns the nanoseconds that the pass took.
std::int64_t RunPass(void (*pass)()) {
    const auto start = std::chrono::steady_clock::now();
    pass();
    const std::chrono::nanoseconds time = std::chrono::steady_clock::now() - start;
    // Comes after the clock has been read, so that its time is not counted as part of the pass.
    NetUpdate();
    return time.count();
}

// The root is the last node. A level without nodes is one subsector, number 0, which the bare
// SubsectorChildBit names.
void WalkLevel() { R_WalkNode(Nodes.empty() ? SubsectorChildBit : static_cast<int>(Nodes.size()) - 1); }

}  // namespace

void R_Init() {
    R_LoadRenderData();
    R_RequestViewSize(screenblocks.Int());
    R_BuildColorTranslations();
    R_AllocParticles();
    FrameCount = 0;
}

void R_DrawViewFrame(const PlayerRecord& player) {
    WallPassTime = PlanePassTime = MaskedPassTime = 0;
    if (!player.Camera()) return;
    V_PrepareTintedColormaps();
    R_PrepareViewFrame(player);
    ++FrameCount;
    R_RefreshDirtyBorder();
    R_ResetClipRanges();
    R_RewindDrawSegs();
    R_ResetPlanes();
    R_RewindVisSprites();
    NetUpdate();

    DrawingFlat = r_drawflat.IsOn();
    ++ValidCount;
    WallPassTime = RunPass(WalkLevel);
    PlanePassTime = RunPass(R_RenderVisiblePlanes);
    MaskedPassTime = RunPass(R_DrawMaskedPass);
    R_DoublePixels();
}
