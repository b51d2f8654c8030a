/*
 * Finds a map's lumps by their fixed distance from its marker lump, and turns a reported fault
 * into one recoverable error.
 */
#include "play/level/map_source.h"

#include "core/errors.h"
#include "core/wad/wad.h"

// Members are set up in declaration order, so `marker` is known before LumpNumber uses it for
// `extended`.
MapSource::MapSource(std::string_view mapName)
    : name(mapName),
      marker(W_GetNumForName(mapName)),
      extended(W_LumpNameIs(LumpNumber(MapLump::Behavior), "BEHAVIOR")) {
    if (LumpNumber(MapLump::Blockmap) >= W_LumpCount()) Fault("fewer than ten lumps follow its marker");
}

MapRecords MapSource::Records(MapLump lump, std::size_t recordSize) const {
    return {W_ReadLump(LumpNumber(lump)), recordSize};
}

void MapSource::Fault(const char* format, ...) const {
    std::va_list arguments;
    va_start(arguments, format);
    const std::string fault = FormatVa(format, arguments);
    va_end(arguments);
    I_ThrowRecoverable("Map %s is damaged: %s", name.c_str(), fault.c_str());
}
