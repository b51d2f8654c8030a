// What has been drawn over the border around a reduced view since the border was last refreshed. Whatever draws there
// asks for all of it, or only its top rows, to be repainted with the next view.
#pragma once

struct BorderRepaint {
    bool full = false;
    bool top = false;
};

void R_RepaintBorder();
void R_RepaintBorderTop();

// By the border as it refreshes: what has been asked for since the last call. The requests are then forgotten.
BorderRepaint R_TakeBorderRepaint();
