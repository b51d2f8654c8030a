/*
 * Paints animated pictures onto a lasting background page and marks the map nodes on top of it.
 * The constructor picks the page and, for an episode with a chart, finds the next map's slot and
 * gathers the animations; for others these stay empty and only the page is shown. StartAnimations
 * must come before RunTic, since it sets the countdowns that RunTic works through. DrawBackground
 * has to precede DrawProgress, because it covers the screen.
 */
#include "game/ui/intermission/episode_chart.h"

#include <algorithm>

#include "core/console/print.h"
#include "core/math/random.h"
#include "core/text/strings.h"
#include "core/wad/wad.h"
#include "render/canvas/page.h"
#include "render/canvas/screen.h"
#include "world/builtin_maps.h"
#include "world/edition.h"
#include "world/level_state.h"

// One row of the animation table. Its level counts from 1, unlike the slots, which count from 0.
struct IntermissionAnim {
    int episode;
    int pictures;  // the number in its frames' names
    int frameCount;
    int x;
    int y;
    int level = 0;  // 0: it loops for ever; else it plays once, when this level is the next
    int period = 11;
    bool waitsForChart = false;
};

namespace {

constexpr int ChartCount = 3;

struct Node {
    int x;
    int y;
};

// clang-format off
constexpr Node LevelNodes[ChartCount][MapsPerEpisode] = {
    {{185, 164}, {148, 143}, { 69, 122}, {209, 102}, {116, 89}, {166,  55}, { 71,  56}, {135,  29}, { 71,  24}},
    {{254,  25}, { 97,  50}, {188,  64}, {128,  78}, {214, 92}, {133, 130}, {208, 136}, {148, 140}, {235, 158}},
    {{156, 168}, { 48, 154}, {174,  95}, {265,  75}, {130, 48}, {279,  23}, {198,  48}, {140,  25}, {281, 136}},
};

// Rows are drawn in this order, so a later one covers an earlier one where they overlap. In
// episode 1 the picture 4 serves for levels 5 and 8.
constexpr IntermissionAnim AnimationTable[] = {
    {0, 0, 3, 224, 104}, {0, 1, 3, 184, 160}, {0, 2, 3, 112, 136}, {0, 3, 3, 72, 112}, {0, 4, 3, 88, 96},
    {0, 5, 3,  64,  48}, {0, 6, 3, 192,  40}, {0, 7, 3, 136,  16}, {0, 8, 3, 80,  16}, {0, 9, 3, 64, 24},

    {1, 0, 1, 128, 136, 1}, {1, 1, 1, 128, 136, 2}, {1, 2, 1, 128, 136, 3}, {1, 3, 1, 128, 136, 4},
    {1, 4, 1, 128, 136, 5}, {1, 5, 1, 128, 136, 6}, {1, 6, 1, 128, 136, 7},
    {.episode = 1, .pictures = 7, .frameCount = 3, .x = 192, .y = 144, .level = 8, .waitsForChart = true},
    {1, 4, 1, 128, 136, 8},

    {2, 0, 3, 104, 168}, {2, 1, 3, 40, 136}, {2, 2, 3, 160, 96}, {2, 3, 3, 104, 80}, {2, 4, 3, 120, 32},
    {.episode = 2, .pictures = 5, .frameCount = 3, .x = 40, .y = 0, .period = 8},
};
// clang-format on

bool HasChart(int episode) { return GameMode != GM_MapNumbered && episode >= 0 && episode < ChartCount; }

std::string BackgroundName(int episode) {
    const std::string own = Format("WIMAP%d", episode);
    const bool mayHaveOwn = GameMode != GM_MapNumbered && GameMode != GM_FourEpisodes && episode >= 0;
    // An episode with a chart takes its WIMAP picture without a check. Others outside the
    // four-episode game use their own if the lump exists, and INTERPIC if not.
    return HasChart(episode) || (mayHaveOwn && W_TryNumForName(own) != NoLump) ? own : "INTERPIC";
}

// Turns the counts from 0 used here into the counts from 1 in map names: episode 0, slot 0 asks
// for 1 and 1.
std::string MapInSlot(int episode, int slot) { return EpisodeMapName(episode + 1, slot + 1); }

// Draws the first candidate that fits on the screen there.
void WI_DrawOnNode(int episode, int slot, std::initializer_list<const char*> candidates) {
    const Node node = LevelNodes[episode][slot];
    for (const char* name : candidates) {
        const Picture& picture = V_Picture(name);
        const int left = node.x - picture.leftOffset;
        const int top = node.y - picture.topOffset;
        // The picture must end short of the right and bottom edges. A picture with a left offset
        // of 80 at x = 71 would start at -9, so the next candidate is tried.
        if (left >= 0 && left + picture.width < VirtualWidth && top >= 0 && top + picture.height < VirtualHeight) {
            return ScreenCanvas->PutPatchVirtual(picture, node.x, node.y);
        }
    }
    // With no fitting candidate nothing is drawn, and only developers get a message.
    C_DevPrint("Could not place patch on level %d\n", slot + 1);
}

}  // namespace

EpisodeChart::EpisodeChart(const LevelEndInfo& results)
    : background(V_LoadPage(BackgroundName(results.episode), PageFormat::Picture)) {
    if (!HasChart(results.episode)) return;
    episode = results.episode;
    for (int slot = 0; slot < MapsPerEpisode; ++slot) {
        // Stays empty when the next map is not in this episode; then there is no pointer and no
        // level animation starts.
        if (EqualsNoCase(MapInSlot(*episode, slot), results.nextMap)) nextSlot = slot;
    }
    for (const IntermissionAnim& row : AnimationTable) {
        if (row.episode != episode) continue;
        std::vector<const Picture*> frames;
        for (int frame = 0; frame < row.frameCount; ++frame) {
            // Episode 1, picture 7, frame 2 gives WIA10702.
            frames.push_back(&V_Picture(Format("WIA%d%.2d%.2d", row.episode, row.pictures, frame)));
        }
        // The pointer to the row stays valid because the table is static.
        animations.push_back({&row, std::move(frames)});
    }
}

void EpisodeChart::StartAnimations(bool resultsShown) {
    for (Animation& animation : animations) {
        const IntermissionAnim& row = *animation.row;
        animation.frame = -1;
        if (row.level == 0) {
            // A random first wait of 1 to period tics keeps the looping pictures from moving in
            // step.
            animation.ticsLeft = 1 + M_PresentationRandom() % row.period;
        } else {
            // A count of 1 shows the first frame on the next tic, while 0 keeps the row still
            // until the animations are started again.
            animation.ticsLeft = nextSlot == row.level - 1 && !(row.waitsForChart && resultsShown) ? 1 : 0;
        }
    }
}

void EpisodeChart::RunTic() {
    for (Animation& animation : animations) {
        if (animation.ticsLeft == 0 || --animation.ticsLeft > 0) continue;
        const IntermissionAnim& row = *animation.row;
        const int next = animation.frame + 1;
        // From -1 the first step gives frame 0. A loop of three frames then runs 1, 2, 0, while a
        // level's animation stops at 2.
        animation.frame = row.level == 0 ? next % row.frameCount : std::min(next, row.frameCount - 1);
        animation.ticsLeft = row.period;
    }
}

void EpisodeChart::DrawBackground() {
    const CanvasLock lock(*background);
    for (const Animation& animation : animations) {
        // A row that has not started paints nothing, yet what it painted before a restart remains
        // on the page.
        if (animation.frame < 0) continue;
        background->PutPatch(*animation.frames[animation.frame], animation.row->x, animation.row->y);
    }
    V_ShowPage(*background);
}

void EpisodeChart::DrawProgress(bool withPointer) const {
    if (!episode) return;
    for (int slot = 0; slot < MapsPerEpisode; ++slot) {
        const MapRecord* record = G_MapRecordByName(MapInSlot(*episode, slot));
        // A slot may have no map record, in which case it gets no mark.
        if (record != nullptr && record->flags.Has(LevelFlag::Visited)) WI_DrawOnNode(*episode, slot, {"WISPLAT"});
    }
    // The second pointer is for nodes where the first would not fit on the screen.
    if (withPointer && nextSlot) WI_DrawOnNode(*episode, *nextSlot, {"WIURH0", "WIURH1"});
}
