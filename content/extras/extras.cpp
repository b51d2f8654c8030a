/*
 * Makes a player skin as a small wad and supplies an example patch as text. The skin's S_SKIN text
 * refers to its sprites and sounds by name, so those names must match the lumps added after it.
 */
#include "content/extras/extras.h"

#include "content/art/sprites/sprites.h"
#include "content/audio/noises.h"

namespace content {

WadFile CrewmanSkin() {
    WadFile wad;
    wad.AddText("S_SKIN", R"(name = Crewman
sprite = CREW
dsplpain = DSCRPAIN
dspldeth = DSCRDETH
dsjump = DSCRJUMP
)");
    AddSkinSprites(wad, "CREW");
    // Peaking sets how loud the sounds are against one another: death is loudest at 0.9, the jump
    // quietest at 0.5.
    wad.Add("DSCRPAIN", Clang(0.3f, 420).Peaking(0.8f).RawLump());
    wad.Add("DSCRDETH", Clatter(1.1f, 520).Peaking(0.9f).RawLump());
    wad.Add("DSCRJUMP", Whistle(0.2f, {700, 1300}).Peaking(0.5f).RawLump());
    return wad;
}

// The view points at a string literal, which lives as long as the program.
std::string_view ExamplePatch() {
    return R"(Patch File for DeHackEd v3.0
# An example patch: a better equipped salvager meets tougher Sentries.
# Play it with: ./run -deh build/release/sample/example.deh
Varn version = 21
Patch format = 6

# Things count from 1, which is the player.
Thing 2 (Sentry)
Hit points = 48
Speed = 12

Thing 12 (Brinekin)
Translucency = 40000

Ammo 0 (Bullets)
Max ammo = 400
Per ammo = 20

Misc 0
Initial Health = 150
Initial Bullets = 120

[STRINGS]
GOTSHOTGUN = A fowling piece, hardly rusted!
)";
}

}  // namespace content
