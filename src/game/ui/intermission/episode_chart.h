// The picture behind the intermission. In the first three episodes it is a chart of the levels, with moving parts.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "render/canvas/canvas.h"

struct IntermissionAnim;
struct LevelEndInfo;

class EpisodeChart {
public:
    explicit EpisodeChart(const LevelEndInfo& results);

    // Each state of the intermission starts the animations anew. One of them waits until the results are gone.
    void StartAnimations(bool resultsShown);
    void RunTic();

    // Covers the whole screen.
    void DrawBackground();

    // Marks the levels visited, and points at the next one if asked to.
    void DrawProgress(bool withPointer) const;

private:
    struct Animation {
        const IntermissionAnim* row;
        std::vector<const Picture*> frames;
        int frame = -1;    // none shown yet
        int ticsLeft = 0;  // 0 while it stands still
    };

    std::unique_ptr<DCanvas> background;  // keeps the frames drawn on it
    std::optional<int> episode;           // only one that has a chart
    std::optional<int> nextSlot;          // of the next map, when that belongs to the episode
    std::vector<Animation> animations;
};
