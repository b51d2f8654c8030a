// The player's figure walking in front of a fire, as the player set-up menu shows it.
#pragma once

#include "render/canvas/canvas.h"
#include "render/canvas/fire.h"
#include "render/palette/translations.h"
#include "world/actor_state.h"

class PlayerPortrait {
public:
    PlayerPortrait();

    void RunTic();
    // Takes the top left corner in UI coordinates. The fire advances with every call.
    void Draw(int x, int y);

private:
    static constexpr int Width = 72;
    static constexpr int Height = 77;

    void EnterState(StateId next);
    void DrawFire(int x, int y);
    void DrawFigure(int x, int y) const;

    StateId state = StateId::None;
    int ticsLeft = 0;
    Fire fire{Width, Height};
    ColorTranslation FireColorMap{};
    DCanvas SetupBackdrop{Width, Height, 8};
};
