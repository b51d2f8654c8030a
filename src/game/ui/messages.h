// Text shown over the game view: the notify lines at its top and the message in its middle.
#pragma once

#include <string_view>

#include "render/canvas/text.h"

// Messages are enlarged by the UI factors while `con_scaletext` is set, and otherwise drawn pixel for pixel.
int C_MessageScaleX();
int C_MessageScaleY();
void C_PutMessageText(TextColor color, int x, int y, std::string_view text);

// Shows printed text on the notify lines for a while.
void C_NotifyText(int level, std::string_view text);
void C_ClearNotify();
void C_RenderNotify();

// Shows a text in the middle of the view and echoes it to the console. An empty text takes the message away.
void C_CenterMessage(std::string_view text);
void C_RenderCenterMessage();
// For what holds up the whole game, as a network game that waits for a player: a centred message that stays until it is
// taken away or replaced. C_RenderStandingMessage shows it where no level view does: between levels, in the finale, and
// before a level's first tic.
void C_CenterStandingMessage(std::string_view text);
void C_RenderStandingMessage();
