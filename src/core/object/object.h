// Classes that know their name and parent at run time, so that archives can re-create their objects.
#pragma once

#include <cstdint>
#include <span>

class DObject;
class FObjectArchive;

struct FClassRecord {
    const char* Name;
    const FClassRecord* Parent;
    DObject* (*Creator)() = nullptr;  // null unless the class is enrolled
    std::uint16_t Index = 0;          // in the ClassRegistry

    // Both hold for the class itself, too.
    constexpr bool DescendsFrom(const FClassRecord& ancestor) const {
        for (const FClassRecord* record = this; record != nullptr; record = record->Parent) {
            if (record == &ancestor) return true;
        }
        return false;
    }
    constexpr bool IsAncestorOf(const FClassRecord& record) const { return record.DescendsFrom(*this); }

    void Enroll(DObject* (*creator)());
};

// The classes that archives can hold.
std::span<const FClassRecord* const> ClassRegistry();

// Enrols a class; one stands in the class's source file:
//     const FClassEnroller<DDoor> doorClass;
// The class needs a default constructor, which may be private.
template <class T>
class FClassEnroller {
public:
    FClassEnroller() { T::Record.Enroll(Create); }

private:
    static DObject* Create() { return new T; }
};

// The first line in the body of every class derived from DObject. What follows it is private.
#define RUNTIME_CLASS(Self, Base)                                       \
public:                                                                 \
    static inline constinit FClassRecord Record{#Self, &Base::Record};  \
    const FClassRecord& ClassRecord() const override { return Record; } \
                                                                        \
private:                                                                \
    friend class FClassEnroller<Self>

class DObject {
public:
    static inline constinit FClassRecord Record{"DObject", nullptr};

    virtual const FClassRecord& ClassRecord() const { return Record; }
    virtual ~DObject() = default;

    // Writes or reads the object's fields, its parent's first.
    virtual void Persist(FObjectArchive&) {}

    bool IsInstanceOf(const FClassRecord& record) const { return record.IsAncestorOf(ClassRecord()); }
};

// The object as a T; null when it is none, or null itself.
template <class T>
T* ObjectAs(DObject* object) {
    return object != nullptr && object->IsInstanceOf(T::Record) ? static_cast<T*>(object) : nullptr;
}

template <class T>
const T* ObjectAs(const DObject* object) {
    return object != nullptr && object->IsInstanceOf(T::Record) ? static_cast<const T*>(object) : nullptr;
}
