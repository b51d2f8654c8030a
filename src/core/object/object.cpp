#include "core/object/object.h"

#include <vector>

namespace {

// Classes enrol from static constructors, in any order.
std::vector<const FClassRecord*>& Registry() {
    static std::vector<const FClassRecord*> records;
    return records;
}

}  // namespace

void FClassRecord::Enroll(DObject* (*creator)()) {
    Creator = creator;
    Index = static_cast<std::uint16_t>(Registry().size());
    Registry().push_back(this);
}

std::span<const FClassRecord* const> ClassRegistry() { return Registry(); }
