// Limits what scripts do in one tic, so that faulty ones end before they hang the game or use up its memory.
#pragma once

// What one script has done in this tic, in which it may get several turns.
struct ScriptWork {
    int pcodes = 0;
    int thinkersMade = 0;
};

// One for each pass over the scripts. It counts p-codes and thinkers, never time or bytes, so that every node of a game
// ends the same scripts.
class RunawayGuard {
public:
    RunawayGuard();

    // Counts the script's next p-code. False when the script is a runaway and must not run it.
    bool Admit(ScriptWork& work);

    // The last resort, against makers that are started anew as fast as they are ended: no special may run then.
    bool IsLevelFull() const { return RoomForThinkers() <= 0; }

private:
    int RoomForThinkers() const;

    int mostThinkers;
    unsigned removedBefore;  // those removed during the pass still take up memory
    int pcodes = 0;          // of all scripts
};
