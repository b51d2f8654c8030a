// Sectors and lines in archives: 16-bit indexes, checked against the level when they are read.
#pragma once

#include <cstddef>

class FObjectArchive;
struct Line;
struct Sector;

// A null reference is allowed; an index outside the level is a recoverable error.
void PutSectorRef(FObjectArchive& archive, const Sector* sector);
void GetSectorRef(FObjectArchive& archive, Sector*& sector);

// Each writes or reads by the archive's direction.
void TransferSectorRef(FObjectArchive& archive, Sector*& sector);
void TransferLineRef(FObjectArchive& archive, Line*& line);

// Raises the recoverable error of a damaged archive unless 0 <= index < count. `what` names the kind of index.
void CheckArchivedIndex(const FObjectArchive& archive, int index, std::size_t count, const char* what);
