// Counts thinkers as they come and go, for those who must limit how many they cause.
#pragma once

// Since the program began. Both numbers wrap, so only differences mean anything.
struct ThinkerCensus {
    unsigned made = 0;
    unsigned removed = 0;
};

ThinkerCensus TakeThinkerCensus();
