/*
 * Builds one table from the three groups of handler rows at start-up and runs specials by indexing
 * it with their number.
 */
#include "play/specials/line_handlers.h"

#include <algorithm>

#include "play/specials/handler_rows.h"
#include "world/actor.h"

namespace {

std::array<LineSpecialHandler, LineSpecialCount> GatherHandlers() {
    std::array<LineSpecialHandler, LineSpecialCount> handlers{};
    // Numbers without a row keep this handler, which reports that nothing happened, so no entry is
    // null.
    handlers.fill([](const SpecialCall&) { return false; });
    for (const std::span<const HandlerRow> rows : {MoverHandlers(), SectorHandlers(), ActorHandlers()}) {
        for (const HandlerRow& row : rows) handlers[static_cast<std::size_t>(row.special)] = row.handler;
    }
    return handlers;
}

}  // namespace

const std::array<LineSpecialHandler, LineSpecialCount> LineSpecialHandlers = GatherHandlers();

int LineActivationSide = FrontSide;

bool P_RunSpecial(LineSpecial special, const SpecialCall& call, int side) {
    // Must be set before the handler runs; a special started from within another replaces it.
    LineActivationSide = side;
    return LineSpecialHandlers[static_cast<std::size_t>(special)](call);
}

bool P_RunThingSpecial(const AActor& thing, AActor* activator) {
    // Having no line, the call counts as from the front.
    SpecialCall call{nullptr, activator, {}};
    std::ranges::copy(thing.args, call.args.begin());
    return P_RunSpecial(thing.special, call, FrontSide);
}
