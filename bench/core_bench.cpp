// What the core costs a crowded level: making and removing thinkers, and archiving them.
#include <benchmark/benchmark.h>

#include "core/archive/object_archive.h"
#include "core/files/lzo_file.h"

namespace {

// About as large as an actor, and in one chain with all the others.
class DCrowdMember : public DThinker {
    RUNTIME_CLASS(DCrowdMember, DThinker);

public:
    void Persist(FObjectArchive& archive) override {
        DThinker::Persist(archive);
        archive.Transfer(fields, target);
    }

    std::array<std::int32_t, 60> fields{};
    ThinkerRef<DCrowdMember> target;
};

const FClassEnroller<DCrowdMember> crowdMemberClass;

void MakeCrowd(std::int64_t size) {
    DThinker::DiscardAll();
    auto* last = new DCrowdMember;
    for (std::int64_t i = 1; i < size; ++i) last = last->target = new DCrowdMember;
}

void MakeAndDiscardThinkers(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) MakeCrowd(state.range(0));
    DThinker::DiscardAll();
}

void StoreAndLoadThinkers(benchmark::State& state) {
    MakeCrowd(state.range(0));
    for ([[maybe_unused]] auto round : state) {
        FLZOMemFile file;
        file.OpenInMemory();
        FObjectArchive storing(file);
        DThinker::PersistAll(storing, false);
        file.ReadKeptImage();
        FObjectArchive loading(file);
        DThinker::PersistAll(loading, false);
    }
    DThinker::DiscardAll();
}

BENCHMARK(MakeAndDiscardThinkers)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreAndLoadThinkers)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
