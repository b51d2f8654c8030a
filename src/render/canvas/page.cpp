/*
 * Brings a full-screen page from a lump to a canvas or to the screen. Raw pages are copied in as
 * one packed block, while pictures are drawn post by post. The edition's flag gives the expected
 * format, and for help and ending pages the lump's length must confirm it.
 */
#include "render/canvas/page.h"

#include <string>

#include "core/errors.h"
#include "core/wad/wad.h"
#include "render/canvas/screen.h"
#include "world/edition.h"

namespace {

// A few bytes can declare a picture of a gigabyte.
constexpr int LargestPageSide = 4096;

}  // namespace

std::unique_ptr<DCanvas> V_LoadPage(std::string_view lumpName, PageFormat format) {
    const std::string name(lumpName);
    if (format == PageFormat::Raw) {
        const std::vector<std::uint8_t> pixels = W_ReadLump(W_GetNumForName(name));
        // Only a shortage is refused. Bytes beyond the first 64000 are left unread by DrawBlock.
        if (std::ssize(pixels) < VirtualWidth * VirtualHeight) {
            I_ThrowRecoverable("Bad page %s: it holds fewer than 320 x 200 pixels", name.c_str());
        }
        auto page = std::make_unique<DCanvas>(VirtualWidth, VirtualHeight, 8);
        page->DrawBlock(page->Bounds(), pixels);
        return page;
    }
    const Picture& picture = V_Picture(name);
    // Tested before the canvas is made, which keeps an 8-bit page to at most 4096 x 4096 pixels.
    if (picture.width > LargestPageSide || picture.height > LargestPageSide) {
        I_ThrowRecoverable("Bad page %s: it is too large", name.c_str());
    }
    auto page = std::make_unique<DCanvas>(picture.width, picture.height, 8);
    const CanvasLock lock(*page);
    page->PutPatch(picture, 0, 0);
    return page;
}

PageFormat V_EditionPageFormat() {
    return Edition.flags.Has(EditionFlag::RawPages) ? PageFormat::Raw : PageFormat::Picture;
}

void V_ShowPage(DCanvas& page) { page.CopyScaledTo(page.Bounds(), *ScreenCanvas, ScreenCanvas->Bounds()); }

void V_DrawEditionPage(std::string_view lumpName) {
    const int length = W_LumpLength(W_GetNumForName(lumpName));
    if (V_EditionPageFormat() == PageFormat::Raw && length == VirtualWidth * VirtualHeight) {
        // The temporary canvas lives until the end of this statement, so the copy is finished
        // before it is destroyed.
        V_ShowPage(*V_LoadPage(lumpName, PageFormat::Raw));
    } else {
        ScreenCanvas->PutPatchVirtual(V_Picture(lumpName), 0, 0);
    }
}
