/*
 * Checks when thinkers run, are removed and are freed, by means of a log of letters. DLetter
 * appends to the shared events string in each of these cases, and TakeEvents hands the log over
 * and empties it, so each comparison covers only what happened since the last. The later tests
 * check that scans and references pass over removed thinkers.
 */
#include "core/object/thinker.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/memory/zone.h"
#include "core/object/thinker_ref.h"

namespace {

// A letter for each tic run, '-' and the letter for a removal, '~' and the letter for a destruction.
std::string events;

std::string TakeEvents() { return std::exchange(events, {}); }

class DLetter : public DThinker {
    RUNTIME_CLASS(DLetter, DThinker);

public:
    explicit DLetter(char name) : letter(name) {}
    ~DLetter() override { events += {'~', letter}; }

    void RunTic() override {
        events += letter;
        // The function is taken out of the member before it is called, so it runs in one tic only.
        if (once) std::exchange(once, nullptr)();
    }

    char letter;
    std::function<void()> once;

private:
    void OnRemove() override { events += {'-', letter}; }
};

class DCapital : public DLetter {
    RUNTIME_CLASS(DCapital, DLetter);

public:
    using DLetter::DLetter;
};

TEST(Thinkers, ThoseMadeDuringAPassRunInIt) {
    new DLetter('a');
    (new DLetter('b'))->once = [] { new DLetter('c'); };
    DThinker::RunAll();
    EXPECT_EQ(TakeEvents(), "abc");
}

TEST(Thinkers, RemovalHappensAtOnceAndFreeingWhenThePassGetsThere) {
    auto* a = new DLetter('a');
    auto* b = new DLetter('b');
    new DLetter('c');
    a->once = [&] {
        a->Remove();
        a->Remove();
        b->Remove();
    };
    DThinker::RunAll();
    // The second Remove of a adds nothing. The pass then reaches b and frees it without running
    // it, but a lies behind, so its memory waits for the next pass.
    EXPECT_EQ(TakeEvents(), "a-a-b~bc");
    DThinker::RunAll();
    EXPECT_EQ(TakeEvents(), "~ac");
}

TEST(Thinkers, DiscardingRemovesEachOnceBeforeFreeingAny) {
    new DLetter('a');
    (new DLetter('b'))->Remove();
    new DLetter('c');
    DThinker::DiscardAll();
    // Since b was removed before, only a and c are removed here; the freeing then goes through all
    // three in order.
    EXPECT_EQ(TakeEvents(), "-b-a-c~a~b~c");
    EXPECT_EQ(Z_GatherStats().locked.count, 0u);
}

TEST(Thinkers, ScansSkipOtherClassesAndRemovedThinkers) {
    new DLetter('a');
    new DThinker;
    auto* b = new DCapital('B');
    auto* c = new DLetter('c');
    new DLetter('d');

    std::string met;
    for (const DLetter& thinker : Thinkers<DLetter>()) {
        met += thinker.letter;
        // The scan has not reached c yet, so c drops out of it.
        if (&thinker == b) c->Remove();
    }
    EXPECT_EQ(met, "aBd");

    Thinkers<DCapital> capitals;
    EXPECT_EQ(capitals.NextMatch(), b);
    // After the end has been reported once, the next call starts from the beginning again.
    EXPECT_EQ(capitals.NextMatch(), nullptr);
    EXPECT_EQ(capitals.NextMatch(), b);
}

TEST(Thinkers, AReferenceStaysNullWhenAnotherTakesThePlace) {
    auto* first = new DLetter('a');
    const ThinkerRef<DLetter> early = first;
    EXPECT_EQ(early.Get(), first);

    first->Remove();
    // A reference taken from an already removed thinker is null at once, even though its memory is
    // not freed until RunAll. The new thinker may get that same memory, and neither old reference
    // may then find it.
    const ThinkerRef<DLetter> late = first;
    EXPECT_EQ(early.Get(), nullptr);
    DThinker::RunAll();

    const ThinkerRef<DLetter> second = new DLetter('b');
    EXPECT_EQ(early.Get(), nullptr);
    EXPECT_EQ(late.Get(), nullptr);
    EXPECT_EQ(second->letter, 'b');
}

}  // namespace
