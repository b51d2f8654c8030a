// Lets the player choose how much shows through a Wisp.
#include "core/console/cvar.h"
#include "world/actor.h"
#include "world/actor_type.h"

namespace {

constexpr float Faintest = 0.25f;
constexpr float Opaque = 1;

// Setting the cvar back into its range runs this again.
void D_OnTranslucencyChanged(FConsoleVariable& cvar) {
    if (cvar.Number() > Opaque) {
        cvar.SetNumber(Opaque);
    } else if (cvar.Number() >= Faintest) {
        const FixedPoint alpha = FloatToFixed(cvar.Number());
        ActorTypeInfoTable[ActorType::Wisp].alpha = alpha;
        for (AActor& actor : FActorScan()) {
            if (actor.type == ActorType::Wisp) actor.alpha = alpha;
        }
    } else {
        cvar.SetNumber(Faintest);
    }
}

FConsoleVariable transsouls("transsouls", "0.75", CVF_CONFIG, D_OnTranslucencyChanged);

}  // namespace
