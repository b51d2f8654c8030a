/*
 * Runs eight group builders in turn, each of them adding its lumps to one wad.
 */
#include "content/interface/interface.h"

namespace content {

void AddInterface(WadFile& wad) {
    AddMessageFont(wad);
    AddAutomapDigits(wad);
    AddStatusBar(wad);
    AddFaces(wad);
    AddClassicMenus(wad);
    AddViewBorders(wad);
    AddIntermission(wad);
    AddPages(wad);
}

}  // namespace content
