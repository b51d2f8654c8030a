#include "core/input_event.h"

#include <algorithm>
#include <deque>

namespace {

constexpr std::size_t QueueCapacity = 128;

std::deque<InputEvent> EventQueue;

bool IsMotion(const InputEvent& event) { return event.Kind == IE_Mouse || event.Kind == IE_Joystick; }
bool IsPress(const InputEvent& event) { return event.Kind == IE_KeyDown; }

template <class Test>
bool DropOldest(Test test) {
    const auto oldest = std::find_if(EventQueue.begin(), EventQueue.end(), test);
    if (oldest == EventQueue.end()) return false;
    EventQueue.erase(oldest);
    return true;
}

// False when the new event is the one to lose.
bool MakeRoomFor(const InputEvent& event) {
    if (DropOldest(IsMotion)) return true;
    if (event.Kind != IE_KeyUp) return false;
    // With nothing but releases waiting, one for each key is enough, and is kept even beyond the capacity.
    if (!DropOldest(IsPress)) DropOldest([&](const InputEvent& waiting) { return waiting.Key == event.Key; });
    return true;
}

}  // namespace

void D_QueueEvent(const InputEvent& event) {
    if (EventQueue.size() < QueueCapacity || MakeRoomFor(event)) EventQueue.push_back(event);
}

std::optional<InputEvent> D_TakeEvent() {
    if (EventQueue.empty()) return std::nullopt;
    const InputEvent event = EventQueue.front();
    EventQueue.pop_front();
    return event;
}
