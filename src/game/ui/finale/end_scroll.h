// The ending that pans from one picture to another, and then shoots its last words into the second.
#pragma once

// Both take the tics since the ending began.
void F_SoundEndScroll(int tic);
void F_DrawEndScroll(int tic);
