// The status display in the corners of a view that fills the screen.
#pragma once

struct BarPictures;
struct PlayerRecord;

void ST_DrawFullScreenBar(const PlayerRecord& player, const BarPictures& pictures);
