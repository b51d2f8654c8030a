// The two look-up tables of a map: which lines lie in each cell, and which sectors can never see each other.
#pragma once

#include "content/kit/map_lumps.h"

namespace content {

ByteVector BuildBlockmap(const MapRecords& map);

// Rejects the pairs of sectors that no chain of openings joins.
ByteVector BuildReject(const MapRecords& map);

}  // namespace content
