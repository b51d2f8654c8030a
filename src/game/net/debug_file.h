// The log of packets that "-debugfile" asks for.
#pragma once

#include "core/files/bytes.h"

// Does nothing without the switch.
void Net_OpenDebugFile();

// Both do nothing while the file is closed.
[[gnu::format(printf, 1, 2)]] void Net_Debug(const char* format, ...);
void Net_DebugBytes(ByteSpan bytes);

void Net_CloseDebugFile();
