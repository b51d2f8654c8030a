// The pieces from which the table of special handlers is put together, and the units of their arguments.
#pragma once

#include <span>
#include <type_traits>

#include "core/math/fixed.h"
#include "core/math/tics.h"
#include "play/specials/line_handlers.h"

struct HandlerRow {
    LineSpecial special;
    LineSpecialHandler handler;
};

// A row whose handler is one expression over `call` and its arguments `a0` to `a4`. The special has acted when that
// gives true, or nothing at all.
#define SPECIAL(name, ...)                                                                                         \
    HandlerRow {                                                                                                   \
        LineSpecial::name, [](const SpecialCall& call) {                                                           \
            [[maybe_unused]] const int a0 = call.args[0], a1 = call.args[1], a2 = call.args[2], a3 = call.args[3], \
                                       a4 = call.args[4];                                                          \
            return HasActed([&] { return __VA_ARGS__; });                                                          \
        }                                                                                                          \
    }

template <typename Act>
bool HasActed(const Act& act) {
    if constexpr (std::is_void_v<decltype(act())>) {
        act();
        return true;
    } else {
        return act();
    }
}

// From eighths of a unit per tic.
constexpr FixedPoint Speed(int argument) { return argument * (FixedOne / 8); }

// From steps of eight units.
constexpr FixedPoint Far(int argument) { return Units(argument * 8); }

// From eighths of a second to tics.
constexpr int Eighths(int argument) { return Seconds(argument) / 8; }

std::span<const HandlerRow> MoverHandlers();   // doors, floors, ceilings, lifts and polyobjects
std::span<const HandlerRow> SectorHandlers();  // lights and other properties of sectors
std::span<const HandlerRow> ActorHandlers();   // teleports, exits, things and scripts
