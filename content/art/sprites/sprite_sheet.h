// A list of models to photograph as sprite frames, and the groups of sprites that fill it.
#pragma once

#include <string>
#include <vector>

#include "content/art/materials.h"
#include "content/kit/studio.h"
#include "content/kit/wad_file.h"

namespace content {

// A model that `build` makes with a fresh sculptor.
template <class Build>
Model Sculpted(Build build) {
    Model model;
    build(Sculptor(model));
    return model;
}

class SpriteSheet {
public:
    // Frames count from 0 for the letter A. The model's origin is where the actor stands.
    void AddStill(const std::string& name, int frame, Model model);
    void AddAllRound(const std::string& name, int frame, const Model& model);

    // Seen from the player's eye, which is the model's origin. Whatever `cover` hides is left out of the picture.
    void AddInHand(const std::string& name, int frame, Model model, Model cover = {});

    // So many stills from frame A on; `build` gets a sculptor and the frame's number.
    template <class Build>
    void Add(const std::string& name, int frames, Build build) {
        for (int frame = 0; frame < frames; ++frame) {
            AddStill(name, frame, Sculpted([&](const Sculptor& sculptor) { build(sculptor, frame); }));
        }
    }

    void Add(const std::string& name, void (*build)(const Sculptor&)) { AddStill(name, 0, Sculpted(build)); }

    // Takes all the pictures, on every core.
    void AddTo(WadFile& wad) const;

private:
    struct Shot {
        std::string lump;
        Model model;
        Camera camera;
        Model cover{};
    };

    static ByteVector Develop(const Shot& shot);

    std::vector<Shot> shots;
};

void PlanSalvager(SpriteSheet& sheet);
void PlanCrewman(SpriteSheet& sheet, const std::string& name);
void PlanAutomata(SpriteSheet& sheet);
void PlanWarEngines(SpriteSheet& sheet);
void PlanSeaCreatures(SpriteSheet& sheet);
void PlanWeaponsInHand(SpriteSheet& sheet);
void PlanEffects(SpriteSheet& sheet);
void PlanPickups(SpriteSheet& sheet);
void PlanLights(SpriteSheet& sheet);
void PlanScenery(SpriteSheet& sheet);

}  // namespace content
