/*
 * Synthesizes the sample game's sound effects and pairs each with a lump name, the logical names
 * it answers to and a peak level. Small helpers build the shapes that recur, four functions return
 * the tables for weapons, world, machines and creatures, and PlayerEffects computes a set of voice
 * sounds for one kind of player. Effects() joins them all into one list on its first call and
 * hands out that same list from then on. The level is only stored here; it is applied when the
 * lumps are written.
 */
#include "content/audio/effects.h"

#include "content/audio/noises.h"

namespace content {
namespace {

using enum Timbre;

// The peak of 0.7 is not the final loudness, which the row's level decides. It gives the steam a
// known weight against whatever it is added to, however much the band filter has taken away.
Wave Steam(float length) { return Hiss(length, 5).BandPass({5200, 2400}, 1).Struck(0.02f, 1.5f).Peaking(0.7f); }
// The interval is in seconds. DSRACK uses 0.14 both as the interval and as the delay of its clang,
// so change the two together to keep them aligned.
Wave Ratchet(int clicks, float interval) { return Click(2300).Repeated(clicks, interval); }
// The motor glides down to a fifth of its starting pitch: 320 ends at 64 in DSSENDTH, and 180 ends
// at 36 in DSDREDTH.
Wave RunningDown(float length, float pitch) { return Motor(length, {pitch, pitch / 5}).Struck(0.01f, 1); }
// The peak is set on the filtered noise alone, before the thud is added, so retuning the filter
// does not upset the balance between the two.
Wave Squelch() { return Hiss(0.3f).LowPass({2600, 200}, 6).Trembling(24, 0.8f).Struck().Peaking(1) + Thud(0.2f, 70); }
// A low rumble lies under a higher hiss that trembles at two rates, one applied on top of the
// other. As 13 and 31 share no factor, the two seldom line up, which makes the flicker irregular
// instead of a steady beat.
Wave Crackling(float length) {
    return (Hiss(length).LowPass(500) * 2 + Hiss(length, 1).BandPass(3000).Trembling(13, 1).Trembling(31, 1) * 0.6f);
}
// The bubbles are mixed in before the echo, so they echo along with the sound. They last half a
// second whatever the length of the wave: in the three seconds of DSHEARTD they colour just the
// beginning.
Wave Underwater(const Wave& wave) { return (wave + Bubbling(0.5f, 380) * 0.4f).Echoed(0.09f, 0.3f); }

// clang-format off
std::vector<Effect> WeaponEffects() {
    // A row holds the lump, its names, its level and its wave. Level governs the finished mixture,
    // so to make one part louder than another change its factor, such as the `* 0.2f` on the click
    // of DSREVOLV. Delays are in seconds from the start of the sound. In DSCHARGE the reversed zap
    // is 0.85 long and the boom comes after 0.85, so the blast follows just as the zap has
    // swelled; a change to one number needs the same change to the other.
    return {
        {"DSREVOLV", "weapons/pistol grunt/attack", 0.85f, Bang(0.36f, 8000) + Click(1800).After(0.22f) * 0.2f},
        {"DSPUMP", "weapons/shotgf shotguy/attack", 1, Bang(0.6f, 5200) + Ratchet(2, 0.17f).After(0.46f) * 0.45f},
        {"DSRACK", "weapons/shotgr", 0.7f, Ratchet(2, 0.14f) + Clang(0.1f, 500).After(0.14f)},
        {"DSDOUBLE", "weapons/sshotf", 1, Bang(0.8f, 4200) + Bang(0.7f, 3000).After(0.018f)},
        {"DSBREAK", "weapons/sshoto", 0.5f, Click(1500) + Clang(0.12f, 620).After(0.05f)},
        {"DSLOAD", "weapons/sshotl", 0.5f, (Click(900) + Thud(0.06f, 260)).Repeated(2, 0.09f)},
        {"DSSNAP", "weapons/sshotc", 0.65f, Clang(0.14f, 440) + Click(3000).After(0.03f)},
        {"DSROTARY", "weapons/chngun chainguy/attack", 0.8f, Bang(0.22f, 6500) + Clang(0.08f, 900) * 0.25f},
        {"DSHEAVY", "spider/attack", 0.95f, Bang(0.4f, 3600) + Clang(0.2f, 260) * 0.4f},
        {"DSLAUNCH", "weapons/rocklf", 0.9f, Thud(0.25f, 90) * 1.4f + Whoosh(0.9f, {500, 2200})},
        {"DSBLAST", "weapons/rocklx", 1, Boom(1.2f, 70)},
        {"DSCOIL", "weapons/plasmaf", 0.65f, Zap(0.2f, {1100, 170})},
        {"DSCOILHT", "weapons/plasmahit", 0.5f, Zap(0.22f, {300, 90}) + Steam(0.25f)},
        {"DSCHARGE", "weapons/bfgf", 0.95f, Zap(0.85f, {900, 50}).Reversed() + Boom(0.7f, 90).After(0.85f)},
        {"DSTIDE", "weapons/blasthit", 1, Underwater(Boom(1.8f, 45))},
        {"DSRAIL", "weapons/railgf", 0.9f, Zap(0.8f, {2600, 110}) + Bang(0.3f, 9000)},
        {"DSSAWUP", "weapons/sawup", 0.6f, Ratchet(6, 0.03f) + Motor(0.9f, {45, 110}).Struck(0.3f, 0.4f).After(0.15f)},
        {"DSSAWIDL", "weapons/sawidle", 0.35f, Motor(0.3f, 56).Faded(0.015f)},
        {"DSSAWRUN", "weapons/sawfull", 0.6f, Motor(0.4f, 150).Driven(2).Faded(0.015f)},
        {"DSSAWHIT", "weapons/sawhit", 0.7f, (Motor(0.4f, {130, 112}) + Hiss(0.4f).BandPass(3400, 14)).Driven(4).Faded(0.015f)},
    };
}

// The sequences and ambient definitions in SNDSEQ and SNDINFO refer to many of these names, so a
// rename has to be made there too. Sounds that are played with `playrepeat` or `continuous` end in
// Looping() here, while those started at intervals do not. DSTICK relies on its interval: it
// clicks at 0 and at 0.5, and its definition repeats it every second, which gives an even tick
// each half second.
std::vector<Effect> WorldEffects() {
    return {
        {"DSITEM", "misc/i_pkup", 0.45f, Jingle(880, 0.05f, {0, 7})},
        {"DSWEAPON", "misc/w_pkup", 0.7f, Ratchet(3, 0.06f) + Clang(0.25f, 330).After(0.16f)},
        {"DSPOWER", "misc/p_pkup", 0.65f, Jingle(440, 0.07f, {0, 4, 7, 12, 16, 19}).Echoed(0.12f, 0.3f)},
        {"DSSECRET", "misc/secret", 0.6f, Jingle(660, 0.12f, {0, 3, 7, 14}).Echoed(0.16f, 0.35f)},
        {"DSRESPWN", "misc/spawn", 0.5f, Bubbling(0.45f, 620)},
        {"DSTELEP", "misc/teleport", 0.8f, Underwater(Whoosh(0.6f, {250, 3200}) + Tone(Pure, 0.6f, {160, 1300}, 0.1f, 24).Struck(0.1f, 1))},
        {"DSLOCKED", "misc/keytry", 0.6f, (Clang(0.09f, 190) + Thud(0.08f, 110)).Repeated(3, 0.11f)},
        {"DSCHAT", "misc/chat misc/chat2 Chat", 0.45f, Chime(0.25f, 1320).Repeated(2, 0.1f)},
        {"DSBURST", "misc/gibbed players/male/gibbed", 0.9f, Squelch() + Clatter(0.6f, 700) * 0.5f},
        {"DSBOLTHT", "misc/boltburst", 0.7f, Boom(0.45f, 140) + Steam(0.45f)},
        {"DSLEVER", "switches/normbutn", 0.65f, Click(1700) + (Clang(0.18f, 280) + Thud(0.1f, 120)).After(0.06f)},
        {"DSEXIT", "switches/exitbutn", 0.8f, Ratchet(3, 0.04f) + Clang(0.9f, 196).After(0.12f)},
        {"DSSTART", "plats/pt1_strt", 0.6f, Clang(0.2f, 150) + Motor(0.4f, {40, 62}).Struck(0.1f, 0.3f)},
        {"DSWINCH", "plats/pt1_mid", 0.4f, (Motor(0.3f, 62) + Ratchet(4, 0.08f) * 0.5f).Looping()},
        {"DSSTOP", "plats/pt1_stop", 0.65f, Thud(0.22f, 75) + Clang(0.25f, 170) * 0.6f},
        {"DSGRIND", "world/stonemove", 0.5f, Hiss(1).LowPass(420, 3).Trembling(17, 0.6f).Looping()},
        {"DSICE", "world/icemove", 0.4f, Hiss(1).BandPass(2800, 5).Trembling(23, 0.8f).Looping()},
        {"DSCREAK", "doors/creak", 0.55f, Tone(Saw, 0.9f, {24, 70}, 0.2f, 5).BandPass({700, 1100}, 12).Struck(0.15f, 1)},
        {"DSDOOROP", "doors/open", 0.7f, Clang(0.2f, 210) + Steam(0.5f) + Motor(1.2f, {48, 84}).Struck(0.25f, 0.6f) * 0.8f},
        {"DSDOORCL", "doors/close", 0.7f, Motor(1.2f, {84, 46}).Struck(0.1f, 0.5f) + Steam(0.4f).After(0.9f)},
        {"DSFASTOP", "doors/fastopen", 0.7f, Whoosh(0.4f, {500, 2400}) + Clang(0.2f, 260)},
        {"DSFASTCL", "doors/fastclose", 0.75f, Whoosh(0.35f, {2400, 500}) + (Thud(0.2f, 80) + Clang(0.3f, 180)).After(0.3f)},
        {"DSBARREL", "world/barrelburst", 1, Boom(1.1f, 80) + Clatter(0.8f, 520).After(0.1f) * 0.35f},
        {"DSQUAKE", "world/quake", 0.9f, Hiss(2).LowPass(110, 2).Trembling(9, 0.6f).Driven(2).Struck(0.2f, 0.4f)},
        {"DSSPARK1", "world/spark1", 0.45f, Zap(0.1f, {2400, 1500})},
        {"DSSPARK2", "world/spark2", 0.45f, Zap(0.05f, {3000, 2000}).Repeated(3, 0.06f)},
        {"DSSPARK3", "world/spark3", 0.45f, Zap(0.2f, {1500, 2600})},
        {"DSBELL", "world/bell", 0.8f, Clang(3, 147) + Chime(3, 147)},
        {"DSFLAG1", "varnbot/ctftaken", 0.7f, Jingle(392, 0.1f, {0, 5, 0, 5})},
        {"DSFLAG2", "varnbot/ctfunreal", 0.7f, Whistle(0.25f, 520).Repeated(2, 0.3f)},
        {"DSFLAG3", "varnbot/ctfcap", 0.8f, Jingle(392, 0.13f, {0, 4, 7, 12, 7, 12})},
        {"DSFLAG4", "varnbot/ctfzombie", 0.8f, Jingle(220, 0.22f, {7, 6, 3, 0})},
        {"DSSURF", "ambient/surf", 0.6f, Hiss(6).LowPass({1500, 500}).Trembling(0.21f, 0.75f).Looping()},
        {"DSDRIP", "ambient/drip", 0.4f, Tone(Pure, 0.06f, {700, 1900}).Struck().Echoed(0.17f, 0.35f)},
        {"DSPUMPS", "ambient/machinery", 0.5f, (Motor(2.5f, 38) * 0.5f + (Thud(0.25f, 60) + Steam(0.25f).After(0.2f) * 0.4f).Repeated(4, 0.5f).After(0.5f)).Looping()},
        {"DSFURNCE", "ambient/furnace", 0.5f, Crackling(2.5f).Looping()},
        {"DSWIND", "ambient/wind", 0.45f, (Hiss(5).BandPass({320, 560}, 6) + Hiss(5, 1).BandPass({800, 480}, 9)).Trembling(0.5f, 0.5f).Looping()},
        {"DSFALLS", "ambient/waterfall", 0.5f, (Hiss(2).LowPass(2000) + Bubbling(1.9f, 500) * 0.25f).Looping()},
        {"DSDEEP", "ambient/deepcall", 0.5f, Tone(Saw, 2.2f, {70, 150}, 0.02f, 3).LowPass(420, 5).Struck(0.8f, 1).Echoed(0.31f, 0.45f)},
        {"DSTICK", "ambient/clockwork", 0.35f, Click(1900) + Click(1300).After(0.5f)},
    };
}

// A pair in braces glides from the first value to the second, while a single number holds still:
// DSBOISIT whistles from 240 to 262, DSWARDEN stays at 1250. Parts are timed against each other by
// their numbers. DSDREDTH repeats a one-second boom three times at intervals of 0.55, so the booms
// overlap, and its motor runs down over 2.4 seconds beneath them.
std::vector<Effect> MachineEffects() {
    return {
        {"DSSEN1", "grunt/sight1", 0.7f, Ratchet(5, 0.035f) + Whistle(0.3f, {700, 900}).After(0.15f)},
        {"DSSEN2", "grunt/sight2", 0.7f, Ratchet(3, 0.04f) + Whistle(0.13f, 820).Repeated(2, 0.17f).After(0.1f)},
        {"DSSEN3", "grunt/sight3", 0.7f, Ratchet(7, 0.03f) + Whistle(0.35f, {950, 640}).After(0.2f)},
        {"DSTINPN", "grunt/pain", 0.7f, Clang(0.25f, 520) + Tone(Pure, 0.25f, 330, 0.25f, 28).Struck() * 0.6f},
        {"DSSENACT", "sentry/active", 0.45f, Ratchet(9, 0.07f)},
        {"DSSENDTH", "sentry/death", 0.8f, RunningDown(0.6f, 320) + Clatter(0.5f, 620).After(0.35f)},
        {"DSWARDEN", "warden/sight", 0.75f, Whistle(0.5f, 1250).Trembling(32, 0.8f)},
        {"DSGUNNER", "gunner/sight", 0.8f, Motor(0.7f, {60, 260}).Struck(0.3f, 0.5f) + Clang(0.2f, 300)},
        {"DSIRONPN", "automaton/pain", 0.8f, Clang(0.4f, 210) + Steam(0.3f)},
        {"DSIRONAC", "automaton/active", 0.5f, Motor(0.7f, {50, 70}).Struck(0.2f, 1) + Steam(0.3f).After(0.5f)},
        {"DSMENSIT", "mender/sight", 0.8f, Jingle(233, 0.16f, {0, 1, 6}).Echoed(0.2f, 0.4f)},
        {"DSMENPN", "mender/pain", 0.7f, Clang(0.4f, 930)},
        {"DSMENACT", "vile/active", 0.5f, Cry(1.1f, 98, {330, 520}, 0.1f).Echoed(0.2f, 0.4f)},
        {"DSMENDTH", "mender/death", 0.85f, Clatter(0.5f, 1900) + Cry(1.3f, {190, 60}, {700, 300}, 0.2f)},
        {"DSMEND", "vile/raise", 0.75f, Clatter(0.7f, 600).Reversed()},
        {"DSINVOKE", "vile/start", 0.8f, Clang(1.1f, 233).Reversed() + Cry(1.2f, {110, 165}, {400, 750}, 0.1f) * 0.6f},
        {"DSSMITE", "vile/stop", 1, Boom(0.9f, 90) + Clang(0.9f, 233) * 0.4f},
        {"DSIGNITE", "vile/firestrt", 0.7f, Whoosh(0.7f, {200, 1500})},
        {"DSCRACKL", "vile/firecrkl", 0.6f, Crackling(0.8f).Struck(0.1f, 1)},
        {"DSSTRSIT", "strider/sight", 0.8f, Cry(0.7f, {620, 930}, {1100, 1500}, 0.5f) + Ratchet(6, 0.05f) * 0.5f},
        {"DSSWING", "skeleton/swing", 0.6f, Whoosh(0.22f, {2200, 600})},
        {"DSSLASH", "skeleton/melee", 0.85f, Thud(0.16f, 110) + Clang(0.22f, 760) * 0.6f},
        {"DSHARPN", "skeleton/attack", 0.8f, Tone(Saw, 0.3f, {150, 120}, 0.15f, 35).LowPass(1200).Struck() + Whoosh(0.6f, {900, 2600})},
        {"DSHARPHT", "strider/harpoonhit", 0.85f, Boom(0.5f, 130) + Clang(0.3f, 480) * 0.5f},
        {"DSSTRDTH", "strider/death", 0.85f, Cry(0.5f, {800, 250}, {1400, 600}, 0.5f) + Clatter(0.9f, 480).After(0.2f)},
        {"DSBOISIT", "boiler/sight", 0.9f, Whistle(1.1f, {240, 262})},
        {"DSBOIAIM", "fatso/raiseguns", 0.8f, Steam(0.6f) + Whistle(0.6f, {180, 330})},
        {"DSBOIATK", "fatso/attack", 0.85f, Thud(0.3f, 70) + Whoosh(0.6f, {900, 200})},
        {"DSBOIDTH", "boiler/death", 1, Boom(1.1f, 75) + Whistle(1.4f, {420, 110}) * 0.5f + Clatter(0.9f, 300).After(0.5f) * 0.5f},
        {"DSCOLSIT", "colossus/sight", 0.95f, Clang(1.6f, 82) + Cry(1.2f, {62, 74}, {350, 600}, 0.6f)},
        {"DSCOLPN", "colossus/pain", 0.8f, Clang(0.6f, 123)},
        {"DSCOLACT", "colossus/active", 0.55f, Cry(0.9f, {55, 48}, {300, 380}, 0.9f)},
        {"DSCOLDTH", "colossus/death", 1, Cry(1.2f, {80, 35}, {650, 250}, 0.7f) + (Clang(1.4f, 73) + Thud(0.5f, 50)).After(0.8f)},
        {"DSSMASH", "baron/melee", 0.9f, Thud(0.3f, 65) + Bang(0.2f, 1500) * 0.6f},
        {"DSGOLSIT", "golem/sight", 0.9f, Cry(1, {48, 66}, {280, 520}, 1)},
        {"DSGOLDTH", "knight/death", 0.95f, Hiss(1.4f).LowPass({1400, 160}).Trembling({21, 9}, 0.95f).Struck(0.01f, 1.5f) * 2 + Thud(0.3f, 60).Repeated(3, 0.3f)},
        {"DSSKISIT", "skitter/sight", 0.8f, Zap(0.12f, {600, 1400}).Repeated(4, 0.11f)},
        {"DSSKIACT", "baby/active", 0.45f, Zap(0.5f, {120, 130}) + Ratchet(6, 0.08f)},
        {"DSSKIATK", "baby/attack", 0.65f, Zap(0.22f, {750, 140})},
        {"DSSKIWLK", "baby/walk", 0.45f, Clang(0.09f, 640).Repeated(2, 0.07f)},
        {"DSSKIDTH", "skitter/death", 0.9f, Zap(0.9f, {1300, 50}) + Clatter(0.8f, 1100).After(0.2f)},
        {"DSDRESIT", "dreadnought/sight", 1, (Whistle(1.8f, 73) + Whistle(1.8f, 110)).Driven(2).Echoed(0.25f, 0.35f)},
        {"DSDREWLK", "spider/walk", 0.8f, Clang(0.4f, 110) + Thud(0.25f, 55) + Steam(0.2f) * 0.4f},
        {"DSDREDTH", "dreadnought/death", 1, Boom(1, 60).Repeated(3, 0.55f) + RunningDown(2.4f, 180) * 0.6f},
        {"DSJUGSIT", "juggernaut/sight", 1, (Whistle(1.7f, {52, 62}) + Cry(1.7f, 52, {300, 650}, 0.9f)).Driven(2).Echoed(0.2f, 0.3f)},
        {"DSJUGWLK", "cyber/hoof", 0.9f, Thud(0.4f, 45) * 1.6f + Clang(0.3f, 87) * 0.6f},
        {"DSJUGDTH", "juggernaut/death", 1, Boom(2.4f, 40) + Whistle(1.6f, {130, 40}) * 0.5f + Clatter(1.4f, 220).After(0.7f) * 0.5f},
        {"DSHEARTS", "brain/sight", 1, (Thud(0.3f, 55) + Thud(0.3f, 46).After(0.26f)).Driven(2).Repeated(3, 0.8f)},
        {"DSHEARTP", "brain/pain", 0.9f, Underwater(Cry(0.9f, {110, 70}, {600, 320}, 0.8f))},
        {"DSHEARTD", "brain/death", 1, Underwater(Cry(3, {150, 28}, {800, 200}, 0.8f) + Boom(3, 40))},
        {"DSSOW", "brain/spit", 0.8f, Squelch() + Whoosh(0.6f, {300, 1300})},
        {"DSSEED", "brain/cube", 0.5f, Tone(Pure, 0.5f, 180, 0.3f, 9).Struck(0.15f, 1)},
    };
}

// Cry takes its length, its pitch, its vowel and its roughness, in that order, and both pitch and
// vowel may glide. DSBRISIT thus rises from 130 to 210 while its vowel moves from 450 to 900. One
// row can serve several creatures by listing more names, as DSHIVDTH does for the hive and the
// chrysalis; no second lump is needed.
std::vector<Effect> CreatureEffects() {
    return {
        {"DSBRISIT", "brinekin/sight", 0.8f, Underwater(Cry(0.6f, {130, 210}, {450, 900}, 0.9f))},
        {"DSBRIACT", "brinekin/active", 0.5f, Cry(0.16f, {95, 120}, 420, 1).Repeated(2, 0.24f)},
        {"DSBRIPN", "brinekin/pain", 0.75f, Cry(0.25f, {300, 200}, {900, 600}, 0.7f)},
        {"DSBRIDTH", "brinekin/death", 0.85f, Underwater(Cry(0.9f, {260, 70}, {900, 300}, 0.9f))},
        {"DSTHROW", "imp/attack", 0.7f, Whoosh(0.5f, {1500, 400}) + Bubbling(0.3f, 700) * 0.5f},
        {"DSCLAW", "imp/melee", 0.75f, Whoosh(0.1f, {3600, 1500}).Repeated(2, 0.08f) + Thud(0.1f, 130).After(0.1f)},
        {"DSSNASIT", "snapper/sight", 0.8f, Click(1200).Repeated(12, 0.04f) + Steam(0.6f)},
        {"DSSNAACT", "snapper/active", 0.5f, Click(1000).Repeated(5, 0.09f)},
        {"DSSNAPN", "demon/pain", 0.75f, Click(800) + Cry(0.25f, {520, 380}, 1300, 1)},
        {"DSSNABIT", "demon/melee", 0.9f, Whoosh(0.2f, {700, 1800}) * 0.5f + (Click(1100) * 2 + Thud(0.12f, 140)).After(0.2f)},
        {"DSSNADTH", "snapper/death", 0.85f, Click(700).Repeated(6, 0.06f) + Squelch().After(0.2f) + Cry(0.6f, {480, 160}, 1100, 1) * 0.6f},
        {"DSDRISIT", "drifter/sight", 0.8f, Underwater(Tone(Pure, 1, {260, 620}, 0.07f, 9).Struck(0.3f, 1))},
        {"DSDRIACT", "drifter/active", 0.45f, Underwater(Tone(Pure, 0.8f, {330, 280}, 0.05f, 5).Struck(0.3f, 1))},
        {"DSDRIPN", "drifter/pain", 0.7f, Tone(Pure, 0.3f, {820, 520}, 0.12f, 22).Struck(0.01f, 1)},
        {"DSDRIDTH", "drifter/death", 0.85f, Tone(Pure, 1, {700, 70}, 0.15f, 14).Struck(0.01f, 1) + Squelch().After(0.7f)},
        {"DSBOLT", "caco/attack", 0.75f, Zap(0.45f, {180, 520}) + Whoosh(0.45f, {600, 1400}) * 0.6f},
        {"DSWISACT", "wisp/active", 0.4f, Bubbling(0.4f, 1300)},
        {"DSWISATK", "skull/melee", 0.8f, Cry(0.55f, {700, 1300}, {1200, 2000}, 0.4f)},
        {"DSWISPN", "wisp/pain", 0.65f, Cry(0.15f, {1200, 900}, 1700, 0.3f)},
        {"DSWISDTH", "wisp/death", 0.8f, Thud(0.12f, 260) + Bubbling(0.6f, 900)},
        {"DSHIVSIT", "hive/sight", 0.85f, Underwater(Cry(1, {85, 100}, {280, 480}, 0.5f) + Cry(1, {131, 149}, {480, 280}, 0.5f))},
        {"DSHIVPN", "hive/pain", 0.75f, Cry(0.35f, {160, 120}, 500, 0.8f) + Click(900)},
        {"DSHIVDTH", "hive/death chrysalis/death", 0.9f, Underwater(Squelch().Repeated(3, 0.16f))},
        {"DSDIVSIT", "diver/sight", 0.8f, Underwater(Cry(0.9f, {88, 104}, {400, 620}, 0.5f))},
        {"DSDIVACT", "diver/active", 0.45f, Whoosh(0.6f, {900, 1400}) + Bubbling(0.5f, 420).After(0.6f)},
        {"DSDIVPN", "diver/pain", 0.7f, Clang(0.2f, 400) * 0.5f + Cry(0.3f, {120, 95}, 520, 0.5f)},
        {"DSDIVDTH", "diver/death", 0.85f, Cry(0.7f, {120, 55}, {600, 300}, 0.6f) + Bubbling(1.1f, 340)},
    };
}
// clang-format on

// The player's voice at that pitch. Lumps are named "DS", the initial, and up to five letters.
std::vector<Effect> PlayerEffects(const std::string& gender, const std::string& initial, float pitch, float roughness) {
    std::vector<Effect> effects;
    // Builds both names from the same pieces: for "male" and "M", lump "25_1" and name "pain25_1"
    // become DSM25_1 and player/male/pain25_1. A lump name in a WAD holds eight characters, and
    // "DS" with the initial takes three, so "100_2" and "GRUNT" just fit and a sixth letter would
    // not.
    const auto add = [&](const std::string& lump, const std::string& name, float level, const Wave& wave) {
        effects.push_back({"DS" + initial + lump, "player/" + gender + "/" + name, level, wave});
    };
    // Heard from inside a helmet.
    const auto cry = [&](float length, float rise, float fall, Glide vowel) {
        // Rise and fall are factors of the speaker's own pitch, at the start and at the end of the
        // cry, so one set of numbers suits each voice. A fall above the rise makes the voice go
        // up: the jump, with 1 and 1.25, climbs from 115 to 143.75 for the male player.
        return Cry(length, {pitch * rise, pitch * fall}, vowel, roughness).Echoed(0.006f, 0.5f);
    };
    for (const int health : {25, 50, 75, 100}) {
        // Less health means more hurt: 25 gives 1, 50 gives 0.75, 75 gives 0.5 and 100 gives 0.25.
        // It never reaches 0 for these four values, so even the lightest pain is a little longer
        // and higher than the base numbers.
        const float hurt = 1.25f - static_cast<float>(health) / 100;
        for (const int take : {1, 2}) {
            // The same text serves the lump and, after "pain", the logical name, so the two takes
            // at a health stay apart in both.
            const std::string name = std::to_string(health) + "_" + std::to_string(take);
            // At health 25 the cry lasts 0.4 seconds and starts at 1.7 times the pitch; at 100 it
            // lasts 0.235 and starts at 1.325 times. Both end at 0.95. The take changes only the
            // vowel, which opens at 620 or 740. The literal 500.0f makes that sum a float, since
            // braces reject narrowing an int computed at run time.
            add(name, "pain" + name, 0.75f,
                cry(0.18f + 0.22f * hurt, 1.2f + 0.5f * hurt, 0.95f, {500.0f + 120 * take, 480}));
        }
    }
    for (const int take : {1, 2, 3, 4}) {
        const std::string number = std::to_string(take);
        // Later takes are longer and start higher: the first lasts 0.72 seconds from 1.6 times the
        // pitch, the fourth 1.08 seconds from 1.9 times. All sink to 0.6. The cry already carries
        // the short helmet echo, and Underwater lays its longer one over it.
        add("DIE" + number, "death" + number, 0.9f,
            Underwater(cry(0.6f + 0.12f * take, 1.5f + 0.1f * take, 0.6f, {800, 380})));
    }
    // The highest start of all the cries, 2.6 times the pitch: 559 for the female player, falling
    // to 172.
    add("XDIE", "xdeath1", 0.95f, Underwater(cry(1.2f, 2.6f, 0.8f, {950, 500})));
    // The voice is kept at 0.7 beside the thud, and both last 0.14 seconds, so the landing is
    // heard as one sound.
    add("LAND", "land1", 0.6f, Thud(0.14f, 80) + cry(0.14f, 1, 0.8f, 420) * 0.7f);
    add("GRUNT", "grunt1", 0.5f, cry(0.16f, 0.95f, 0.8f, 450));
    add("JUMP", "jump1", 0.4f, cry(0.13f, 1, 1.25f, 520));
    // This sound and the fist use neither pitch nor roughness, so their recipes are the same for
    // each kind of player. They are still added per player because the lump and the logical name
    // contain the initial and the gender.
    add("BURST", "gibbed", 0.9f, Squelch() + Bubbling(0.6f, 400) * 0.6f);
    add("FIST", "fist", 0.85f, Thud(0.16f, 100) + Clang(0.1f, 420) * 0.4f);
    return effects;
}

}  // namespace

// The list is built inside the initializer of a local static, so the synthesis runs once, on the
// first call, and C++ makes other threads wait for it. The reference stays valid until the program
// ends. Callers in definitions.cpp walk the list separately for names and for lumps and see the
// same entries in the same order.
const std::vector<Effect>& Effects() {
    static const std::vector<Effect> all = [] {
        std::vector<Effect> effects;
        // The order of the groups is the order in which lumps and name lines are written. The
        // player sets differ by pitch and roughness: 115 and 0.3, 215 and 0.15, 75 and 1. Another
        // kind of player needs an initial whose lump names clash with none of the tables above.
        for (const auto& group : {WeaponEffects(), WorldEffects(), MachineEffects(), CreatureEffects(),
                                  PlayerEffects("male", "M", 115, 0.3f), PlayerEffects("female", "F", 215, 0.15f),
                                  PlayerEffects("cyborg", "C", 75, 1)}) {
            // The elements of an initializer list are const, so the effects are copied, waves
            // included, and the temporary groups go away after the loop.
            effects.insert(effects.end(), group.begin(), group.end());
        }
        return effects;
    }();
    return all;
}

}  // namespace content
