// The machine that the engine finds in the fuzz program, in place of the host's files, clock, sockets and speakers.
//
// Files live in memory, waiting takes no time and datagrams go nowhere, so that no input can touch anything real and
// every run can be repeated.
#pragma once

#include <deque>
#include <string>

#include "core/files/bytes.h"

// The contents of a file, which is made if need be.
ByteVector& MemoryFile(const std::string& path);

// What the one peer will send, one datagram to a poll.
inline std::deque<ByteVector> IncomingDatagrams;

// Ends the process soon after the last of them, for an engine that would rightly wait for ever.
inline bool EndWhenPeerFallsSilent = false;
