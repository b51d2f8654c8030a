// Counts new thinkers, for those who must limit how many they cause.
#pragma once

// Since the program began; it wraps, so only differences mean anything.
unsigned ThinkersEverMade();
