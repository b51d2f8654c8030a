// Full-screen pages, such as the title: pictures in most editions, raw 320 x 200 images in some.
#pragma once

#include <memory>
#include <string_view>

class DCanvas;

enum class PageFormat { Picture, Raw };

// A new 8-bit canvas of the page's own size with the page on it. A missing or short lump is a recoverable error.
std::unique_ptr<DCanvas> V_LoadPage(std::string_view lumpName, PageFormat format);

// The format of the running edition's title and credit pages.
PageFormat V_EditionPageFormat();

// Stretches a page over the whole screen.
void V_ShowPage(DCanvas& page);

// Draws one of the edition's help or ending pages over the whole screen. Editions with raw pages mix both kinds here,
// so the lump's size decides.
void V_DrawEditionPage(std::string_view lumpName);
