// Thinkers: the objects that act once per tic, in the order in which they were made.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/object/object.h"

// Tells a live thinker from whatever later takes its memory; see ThinkerRef.
struct ThinkerHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// Made with a plain `new`, and from then on owned by the thinker list. It is never deleted, only removed.
class DThinker : public DObject {
    RUNTIME_CLASS(DThinker, DObject);

public:
    DThinker();
    DThinker(const DThinker&) = delete;
    DThinker& operator=(const DThinker&) = delete;

    static void* operator new(std::size_t size);
    static void operator delete(void* memory);

    virtual void RunTic() {}
    void Persist(FObjectArchive& archive) override;

    // Takes the thinker out of the game at once. Its memory stays valid until the next pass of RunAll reaches it, so
    // callers may go on reading it. Removing it again does nothing.
    void Remove();
    bool IsLive() const { return !pendingRemoval; }

    ThinkerHandle Handle() const { return handle; }

    // Runs every live thinker, also those made meanwhile, and frees the removed ones.
    static void RunAll();

    // Removes and frees every thinker; the second spares the archive's travellers.
    static void DiscardAll();
    static void DiscardAllButBodies();

    // Stores the list, or replaces it with a stored one.
    static void PersistAll(FObjectArchive& archive, bool hubTravel);

protected:
    ~DThinker() override;

    // Unlinks the thinker from whatever knows it, and ends by calling its parent's. References to it still hold during
    // the call. It must also cope with a thinker whose loading was cut short by a damaged archive.
    virtual void OnRemove() {}

private:
    friend class FThinkerScan;

    void LinkAtTail();
    void Unlink();
    static void FreeRemoved();

    DThinker* prev = nullptr;
    DThinker* next = nullptr;
    ThinkerHandle handle;
    bool pendingRemoval = false;
};

// Walks the live thinkers of one class and its descendants. Thinkers may be made and removed along the way.
class FThinkerScan {
public:
    explicit FThinkerScan(const FClassRecord& record);

    // Null after the last match; the call after that starts again.
    DThinker* NextMatch();

private:
    const FClassRecord* wanted;
    DThinker* position;
};

// The typed scan:  for (DDoor& door : Thinkers<DDoor>()) ...
template <class T>
class Thinkers {
public:
    struct End {};
    struct Iterator {
        Thinkers& scan;
        T* current;

        T& operator*() const { return *current; }
        void operator++() { current = scan.NextMatch(); }
        bool operator==(End) const { return current == nullptr; }
    };

    T* NextMatch() { return static_cast<T*>(scan.NextMatch()); }

    Iterator begin() { return {*this, NextMatch()}; }
    End end() const { return {}; }

private:
    FThinkerScan scan{T::Record};
};

class AActor;
using FActorScan = Thinkers<AActor>;
