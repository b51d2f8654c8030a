/*
 * Gathers planned models in a `SpriteSheet` and then photographs them into the WAD, with the
 * sprite markers written before and after the main set.
 */
#include "content/art/sprites/sprites.h"

#include "content/art/sprites/figure.h"
#include "content/art/sprites/sprite_sheet.h"

namespace content {

void AddSprites(WadFile& wad) {
    SpriteSheet sheet;
    for (const auto plan : {PlanSalvager, PlanAutomata, PlanWarEngines, PlanSeaCreatures, PlanWeaponsInHand,
                            PlanEffects, PlanPickups, PlanLights, PlanScenery}) {
        plan(sheet);
    }
    wad.Add("S_START");
    sheet.AddTo(wad);
    wad.Add("S_END");
}

// Unlike `AddSprites`, this writes no markers round its frames.
void AddSkinSprites(WadFile& wad, const std::string& name) {
    SpriteSheet sheet;
    PlanCrewman(sheet, name);
    sheet.AddTo(wad);
}

}  // namespace content
