/*
 * Holds the game's built-in messages, level names, finale texts and obituaries, and hands them out
 * by id. A constant table pairs each id with its name and wording, and a compile-time check proves
 * that it covers the ids from 0 upwards without a gap. The first call of D_StringTable copies it
 * into a single table that lives until the program ends. Each entry there has a current text,
 * which callers may replace through the returned span, and a default, from which
 * D_ResetStringTable restores it. The other functions all go through that same table.
 */
#include "core/text/string_table.h"

#include <array>
#include <iterator>

#include "core/console/print.h"

namespace {

// One row of the constant source table. It refers only to string literals, so the whole table can
// be built and checked at compile time, and its contents stay valid for the life of the program.
// Nothing here changes at run time; replaced texts live in StringTableEntry instead.
struct BuiltinText {
    // Serves twice: as the row's expected position in InOrderOfIds and as the index of the slot
    // that FreshTable fills. The ids must therefore count up from 0 without holes.
    StringId id;
    // Spelled exactly like the enumerator, since the TEXT macro makes both from one token. It is
    // passed on to the run-time table, so an entry can be recognised there by name as well as by
    // position.
    std::string_view name;
    // A plain pointer rather than a view, because D_DefaultString hands the default out as a C
    // string, which needs its closing NUL.
    const char* text;
};

// Obituaries follow the victim's name and take no full stop. In them %g, %h and %p stand for he, him and his, and
// %s for the killer. A finale text has room for 36 characters a line.
// clang-format off
#define TEXT(name, text) {StringId::name, #name, text}
// Rows must stand in the order of the StringId enumerators, one for each: a new text needs its
// enumerator and its row at the same place, or the build stops at the assertion below. TEXT(MSGON,
// "Messages shown") becomes {StringId::MSGON, "MSGON", "Messages shown"}. The finale texts are
// adjacent literals that the compiler joins into one, so each line but the last carries its own
// \n, and no comma may stand between the pieces. QSPROMPT and QLPROMPT each leave a place for one
// string with %s.
constexpr BuiltinText BuiltinTexts[] = {
    TEXT(D_DEVSTR, "Useless mode ON.\n"),
    TEXT(D_CDROM, "CD-ROM Version: ulmaris.cfg from c:\\braskdat\n"),
    TEXT(PRESSKEY, "press a key."),
    TEXT(PRESSYN, "press y or n."),
    TEXT(QUITMSG, "are you sure you want to\nquit this great game?"),
    TEXT(LOADNET, "saved games cannot be loaded\nduring a network game.\n\npress a key."),
    TEXT(QLOADNET, "there is no quick load\nduring a network game.\n\npress a key."),
    TEXT(QSAVESPOT, "no quick save slot is chosen yet.\n\npress a key."),
    TEXT(SAVEDEAD, "there is no dive under way to save.\n\npress a key."),
    TEXT(QSPROMPT, "replace the saved game\n\n'%s'?\n\npress y or n."),
    TEXT(QLPROMPT, "go back to the saved game\n\n'%s'?\n\npress y or n."),
    TEXT(NEWGAME, "leave the network game\nbefore starting a new one.\n\npress a key."),
    TEXT(NIGHTMARE, "down here they are quicker,\nand they do not stay dead. dive?\n\npress y or n."),
    TEXT(SWSTRING, "this edition holds\nthe first episode only.\n\npress a key."),
    TEXT(MSGOFF, "Messages hidden"),
    TEXT(MSGON, "Messages shown"),
    TEXT(NETEND, "a network game cannot be ended here.\n\npress a key."),
    TEXT(ENDGAME, "abandon this dive?\n\npress y or n."),
    TEXT(DOSY, "(press y to surface.)"),
    TEXT(EMPTYSTRING, "empty slot"),
    TEXT(GOTARMOR, "Strapped on a copper breastplate."),
    TEXT(GOTMEGA, "Strapped on deep-water plate!"),
    TEXT(GOTHTHBONUS, "A sip of tonic."),
    TEXT(GOTARMBONUS, "Riveted on a scrap of plating."),
    TEXT(GOTSTIM, "Found a roll of bandage."),
    TEXT(GOTMEDINEED, "Found a surgeon's chest, and none too soon!"),
    TEXT(GOTMEDIKIT, "Found a surgeon's chest."),
    TEXT(GOTSUPER, "The living pearl fills you with health!"),
    TEXT(GOTBLUECARD, "Found the blue keycard."),
    TEXT(GOTYELWCARD, "Found the yellow keycard."),
    TEXT(GOTREDCARD, "Found the red keycard."),
    TEXT(GOTBLUESKUL, "Found the blue skull key."),
    TEXT(GOTYELWSKUL, "Found the yellow skull key."),
    TEXT(GOTREDSKUL, "Found the red skull key."),
    TEXT(GOTINVUL, "Nothing can harm you, for now!"),
    TEXT(GOTBERSERK, "Your fists strike like steam hammers!"),
    TEXT(GOTINVIS, "You fade like ink in water."),
    TEXT(GOTSUIT, "Sealed inside a radiation suit."),
    TEXT(GOTMAP, "Found the surveyor's chart."),
    TEXT(GOTVISOR, "The visor turns night into day."),
    TEXT(GOTMSPHERE, "The great pearl mends you and your armour!"),
    TEXT(GOTCLIP, "Found some bullets."),
    TEXT(GOTCLIPBOX, "Found a tin of bullets."),
    TEXT(GOTROCKET, "Found a rocket."),
    TEXT(GOTROCKBOX, "Found a crate of rockets."),
    TEXT(GOTCELL, "Found a galvanic cell."),
    TEXT(GOTCELLBOX, "Found a bank of cells."),
    TEXT(GOTSHELLS, "Found some shells."),
    TEXT(GOTSHELLBOX, "Found a carton of shells."),
    TEXT(GOTBACKPACK, "A salvage pack: room for twice the ammunition!"),
    TEXT(GOTBFG9000, "Salvaged the BFG9000. Stand well back."),
    TEXT(GOTCHAINGUN, "Salvaged a chaingun!"),
    TEXT(GOTCHAINSAW, "Salvaged a shipbreaker's chainsaw!"),
    TEXT(GOTLAUNCHER, "Salvaged a rocket launcher!"),
    TEXT(GOTPLASMA, "Salvaged a plasma gun!"),
    TEXT(GOTSHOTGUN, "Salvaged a shotgun!"),
    TEXT(GOTSHOTGUN2, "Salvaged a super shotgun!"),
    TEXT(PD_BLUEO, "You need a blue key to activate this object"),
    TEXT(PD_REDO, "You need a red key to activate this object"),
    TEXT(PD_YELLOWO, "You need a yellow key to activate this object"),
    TEXT(PD_BLUEK, "You need a blue key to open this door"),
    TEXT(PD_REDK, "You need a red key to open this door"),
    TEXT(PD_YELLOWK, "You need a yellow key to open this door"),
    TEXT(GGSAVED, "game saved."),
    TEXT(HUSTR_MSGU, "[message not sent]"),
    TEXT(HUSTR_E1M1, "E1M1: Breakwater"),
    TEXT(HUSTR_E1M2, "E1M2: Customs House"),
    TEXT(HUSTR_E1M3, "E1M3: Coal Wharf"),
    TEXT(HUSTR_E1M4, "E1M4: Rope Walk"),
    TEXT(HUSTR_E1M5, "E1M5: Dry Dock"),
    TEXT(HUSTR_E1M6, "E1M6: Signal Tower"),
    TEXT(HUSTR_E1M7, "E1M7: Harbour Gate"),
    TEXT(HUSTR_E1M8, "E1M8: The Sea Lock"),
    TEXT(HUSTR_E1M9, "E1M9: Smugglers' Stair"),
    TEXT(HUSTR_E2M1, "E2M1: Ore Sheds"),
    TEXT(HUSTR_E2M2, "E2M2: Crushing Floor"),
    TEXT(HUSTR_E2M3, "E2M3: Slag Run"),
    TEXT(HUSTR_E2M4, "E2M4: Pattern Loft"),
    TEXT(HUSTR_E2M5, "E2M5: Casting Pits"),
    TEXT(HUSTR_E2M6, "E2M6: Quenching Pools"),
    TEXT(HUSTR_E2M7, "E2M7: Rolling Mill"),
    TEXT(HUSTR_E2M8, "E2M8: The Great Hammer"),
    TEXT(HUSTR_E2M9, "E2M9: Assay Office"),
    TEXT(HUSTR_E3M1, "E3M1: Meridian Walk"),
    TEXT(HUSTR_E3M2, "E3M2: Lens Works"),
    TEXT(HUSTR_E3M3, "E3M3: Chart Room"),
    TEXT(HUSTR_E3M4, "E3M4: Pendulum Shaft"),
    TEXT(HUSTR_E3M5, "E3M5: Transit Hall"),
    TEXT(HUSTR_E3M6, "E3M6: Star Cistern"),
    TEXT(HUSTR_E3M7, "E3M7: Mirror Gallery"),
    TEXT(HUSTR_E3M8, "E3M8: The Broken Dome"),
    TEXT(HUSTR_E3M9, "E3M9: Eclipse Chamber"),
    TEXT(HUSTR_E4M1, "E4M1: The Shelf"),
    TEXT(HUSTR_E4M2, "E4M2: Kelp Cloister"),
    TEXT(HUSTR_E4M3, "E4M3: Cold Seep"),
    TEXT(HUSTR_E4M4, "E4M4: Wreck Field"),
    TEXT(HUSTR_E4M5, "E4M5: Black Smokers"),
    TEXT(HUSTR_E4M6, "E4M6: Pearl Beds"),
    TEXT(HUSTR_E4M7, "E4M7: The Trench"),
    TEXT(HUSTR_E4M8, "E4M8: Lightless"),
    TEXT(HUSTR_E4M9, "E4M9: Whale Fall"),
    TEXT(HUSTR_1, "level 1: Landing Stage"),
    TEXT(HUSTR_2, "level 2: The Pump Halls"),
    TEXT(HUSTR_3, "level 3: Tide Court"),
    TEXT(HUSTR_4, "level 4: The Sunken Orrery"),
    TEXT(HUSTR_5, "level 5: Heart of the Foundry"),
    TEXT(HUSTR_6, "level 6: Two Harbours"),
    TEXT(HUSTR_7, "level 7: Boiler Yard"),
    TEXT(HUSTR_8, "level 8: Sluice Gates"),
    TEXT(HUSTR_9, "level 9: Verdigris Row"),
    TEXT(HUSTR_10, "level 10: The Bell Pit"),
    TEXT(HUSTR_11, "level 11: Chain Locker"),
    TEXT(HUSTR_12, "level 12: Lamplighters' Quarter"),
    TEXT(HUSTR_13, "level 13: Flooded Market"),
    TEXT(HUSTR_14, "level 14: Clock Street"),
    TEXT(HUSTR_15, "level 15: The Aqueduct"),
    TEXT(HUSTR_16, "level 16: Gasworks"),
    TEXT(HUSTR_17, "level 17: Drowned Library"),
    TEXT(HUSTR_18, "level 18: Basalt Steps"),
    TEXT(HUSTR_19, "level 19: Governor's House"),
    TEXT(HUSTR_20, "level 20: The Undercroft"),
    TEXT(HUSTR_21, "level 21: Brine Wells"),
    TEXT(HUSTR_22, "level 22: Coral Nave"),
    TEXT(HUSTR_23, "level 23: The Spillway"),
    TEXT(HUSTR_24, "level 24: Anchor Graveyard"),
    TEXT(HUSTR_25, "level 25: Green Deep"),
    TEXT(HUSTR_26, "level 26: Pressure Hull"),
    TEXT(HUSTR_27, "level 27: The Long Drain"),
    TEXT(HUSTR_28, "level 28: Cradle of Cogs"),
    TEXT(HUSTR_29, "level 29: Last Bulkhead"),
    TEXT(HUSTR_30, "level 30: The Mainspring"),
    TEXT(HUSTR_31, "level 31: Hidden Cove"),
    TEXT(HUSTR_32, "level 32: The Dry Room"),
    TEXT(PHUSTR_1, "level 1: Slack Water"),
    TEXT(PHUSTR_2, "level 2: Mud Flats"),
    TEXT(PHUSTR_3, "level 3: Eel Traps"),
    TEXT(PHUSTR_4, "level 4: Salt Pans"),
    TEXT(PHUSTR_5, "level 5: The Causeway"),
    TEXT(PHUSTR_6, "level 6: Pilot House"),
    TEXT(PHUSTR_7, "level 7: Undertow"),
    TEXT(PHUSTR_8, "level 8: Net Lofts"),
    TEXT(PHUSTR_9, "level 9: Ballast"),
    TEXT(PHUSTR_10, "level 10: The Narrows"),
    TEXT(PHUSTR_11, "level 11: Spring Tide"),
    TEXT(PHUSTR_12, "level 12: Fog Bank"),
    TEXT(PHUSTR_13, "level 13: Lee Shore"),
    TEXT(PHUSTR_14, "level 14: Bilge"),
    TEXT(PHUSTR_15, "level 15: Capstan"),
    TEXT(PHUSTR_16, "level 16: The Shoals"),
    TEXT(PHUSTR_17, "level 17: Dead Calm"),
    TEXT(PHUSTR_18, "level 18: Riptide"),
    TEXT(PHUSTR_19, "level 19: Gull Rock"),
    TEXT(PHUSTR_20, "level 20: Keel"),
    TEXT(PHUSTR_21, "level 21: Sounding"),
    TEXT(PHUSTR_22, "level 22: Flotsam"),
    TEXT(PHUSTR_23, "level 23: Jetsam"),
    TEXT(PHUSTR_24, "level 24: Storm Glass"),
    TEXT(PHUSTR_25, "level 25: Maelstrom"),
    TEXT(PHUSTR_26, "level 26: Fathoms"),
    TEXT(PHUSTR_27, "level 27: Leadline"),
    TEXT(PHUSTR_28, "level 28: Ebb"),
    TEXT(PHUSTR_29, "level 29: Low Water"),
    TEXT(PHUSTR_30, "level 30: The Sea Bed"),
    TEXT(PHUSTR_31, "level 31: Lagoon"),
    TEXT(PHUSTR_32, "level 32: Doldrums"),
    TEXT(THUSTR_1, "level 1: Kindling"),
    TEXT(THUSTR_2, "level 2: Bellows"),
    TEXT(THUSTR_3, "level 3: Flux"),
    TEXT(THUSTR_4, "level 4: Ingot"),
    TEXT(THUSTR_5, "level 5: Tongs"),
    TEXT(THUSTR_6, "level 6: Crucible"),
    TEXT(THUSTR_7, "level 7: Sprue"),
    TEXT(THUSTR_8, "level 8: Dross"),
    TEXT(THUSTR_9, "level 9: Temper"),
    TEXT(THUSTR_10, "level 10: Alloy"),
    TEXT(THUSTR_11, "level 11: Cinder"),
    TEXT(THUSTR_12, "level 12: Flywheel"),
    TEXT(THUSTR_13, "level 13: Ratchet"),
    TEXT(THUSTR_14, "level 14: Escapement"),
    TEXT(THUSTR_15, "level 15: Piston"),
    TEXT(THUSTR_16, "level 16: Gasket"),
    TEXT(THUSTR_17, "level 17: Camshaft"),
    TEXT(THUSTR_18, "level 18: Manifold"),
    TEXT(THUSTR_19, "level 19: Rivet"),
    TEXT(THUSTR_20, "level 20: Lathe"),
    TEXT(THUSTR_21, "level 21: Solder"),
    TEXT(THUSTR_22, "level 22: Patina"),
    TEXT(THUSTR_23, "level 23: Tarnish"),
    TEXT(THUSTR_24, "level 24: Fatigue"),
    TEXT(THUSTR_25, "level 25: Fracture"),
    TEXT(THUSTR_26, "level 26: White Heat"),
    TEXT(THUSTR_27, "level 27: Overpressure"),
    TEXT(THUSTR_28, "level 28: Blowdown"),
    TEXT(THUSTR_29, "level 29: Cold Iron"),
    TEXT(THUSTR_30, "level 30: The Master Mould"),
    TEXT(THUSTR_31, "level 31: Offcuts"),
    TEXT(THUSTR_32, "level 32: Spare Parts"),
    TEXT(HUSTR_TALKTOSELF1, "Your words fog the faceplate"),
    TEXT(HUSTR_TALKTOSELF2, "Only the echo answers"),
    TEXT(HUSTR_TALKTOSELF3, "The air line hisses back"),
    TEXT(HUSTR_TALKTOSELF4, "You have been down here too long"),
    TEXT(HUSTR_TALKTOSELF5, "Even the crabs have stopped listening"),
    TEXT(HUSTR_MESSAGESENT, "[message sent]"),
    TEXT(AMSTR_FOLLOWON, "The chart follows you"),
    TEXT(AMSTR_FOLLOWOFF, "The chart stays put"),
    TEXT(AMSTR_GRIDON, "Grid shown"),
    TEXT(AMSTR_GRIDOFF, "Grid hidden"),
    TEXT(AMSTR_MARKEDSPOT, "Set mark"),
    TEXT(AMSTR_MARKSCLEARED, "Marks wiped"),
    TEXT(STSTR_MUS, "Music Change"),
    TEXT(STSTR_NOMUS, "IMPOSSIBLE SELECTION"),
    TEXT(STSTR_DQDON, "God mode on"),
    TEXT(STSTR_DQDOFF, "God mode off"),
    TEXT(STSTR_KFAADDED, "Weapons, ammunition and keys issued"),
    TEXT(STSTR_FAADDED, "Weapons and ammunition issued"),
    TEXT(STSTR_NCON, "Walls are water"),
    TEXT(STSTR_NCOFF, "Walls are solid again"),
    TEXT(STSTR_BEHOLD, "Add H (hull), S (strength), I (ink), D (dry suit), M (map) or L (lamp)"),
    TEXT(STSTR_BEHOLDX, "Power switched"),
    TEXT(STSTR_CHOPPERS, "Time to break some ships"),
    TEXT(STSTR_CLEV, "Changing Level...\n"),
    TEXT(E1TEXT,
         "The sea lock grinds shut behind you.\n"
         "The harbour is yours, for whatever a\n"
         "harbour full of scrap is worth.\n\n"
         "Inland, the chimneys of Ulmaris are\n"
         "still smoking. Nobody has stoked\n"
         "them for sixty years."),
    TEXT(E2TEXT,
         "The great hammer stops in mid\n"
         "stroke, and for the first time you\n"
         "can hear the water.\n\n"
         "The works only followed orders, and\n"
         "the orders came by wire from the\n"
         "dome on the hill."),
    TEXT(E3TEXT,
         "The telescope was never aimed at the\n"
         "stars. It points straight down,\n"
         "through a shaft cut in the basalt.\n\n"
         "Far below, something green blinks\n"
         "back."),
    TEXT(E4TEXT,
         "The last light in the trench goes\n"
         "out. You drop your weights and begin\n"
         "the long rise.\n\n"
         "No one will believe a word of it,\n"
         "but the brass will fetch a fair\n"
         "price."),
    TEXT(C1TEXT,
         "The Heart has stopped. All through\n"
         "the foundry the automata stand where\n"
         "the last tick left them, and the\n"
         "green glow ebbs from the halls.\n\n"
         "You came for scrap. But the tide is\n"
         "falling, and it has uncovered\n"
         "streets that are on no chart."),
    TEXT(C2TEXT,
         "The chain runs out and a gate rises\n"
         "from the silt. Beyond it lies the\n"
         "old town, its lamps still lit under\n"
         "the water.\n\n"
         "Someone has been trimming the wicks."),
    TEXT(C3TEXT,
         "Beneath the governor's house the\n"
         "masonry ends, and the coral begins.\n"
         "It has been laid in courses, like\n"
         "brick.\n\n"
         "You check your air and go on down."),
    TEXT(C4TEXT,
         "The mainspring lets go with a note\n"
         "that is felt in every port on the\n"
         "coast.\n\n"
         "When the silt settles, Ulmaris is\n"
         "only a wreck like any other. You\n"
         "mark it with a buoy and claim the\n"
         "salvage."),
    TEXT(C5TEXT,
         "A cove that the surveyors missed, or\n"
         "were paid to miss. Whatever was\n"
         "hidden here is still being guarded."),
    TEXT(C6TEXT,
         "Behind the last hatch there is a\n"
         "room that the sea has never entered.\n"
         "Wipe your boots."),
    TEXT(P1TEXT,
         "The pilot's log ends in the middle\n"
         "of a word. His last bearing leads\n"
         "out past the bar, where the water\n"
         "turns green."),
    TEXT(P2TEXT,
         "The spring tide lifts the wrecks off\n"
         "the mud, and their engines start,\n"
         "one after another."),
    TEXT(P3TEXT,
         "You have followed the keel of the\n"
         "great ship from stem to stern. It\n"
         "was not built to float."),
    TEXT(P4TEXT,
         "On the sea bed the current slackens\n"
         "at last. What called the tides is\n"
         "silent, and the moon may have them\n"
         "back."),
    TEXT(P5TEXT,
         "Still water, white sand, and not a\n"
         "sound. You have learned to distrust\n"
         "all three."),
    TEXT(P6TEXT,
         "No wind has reached this place for\n"
         "years. Neither has anyone who left\n"
         "again."),
    TEXT(T1TEXT,
         "The crucible is cracked, but the\n"
         "moulds are warm. Another foundry is\n"
         "at work, and it has learned from the\n"
         "first."),
    TEXT(T2TEXT,
         "The cinders cool. From behind the\n"
         "wall comes the ticking of a very\n"
         "large clock."),
    TEXT(T3TEXT,
         "Every lathe in the shop is turning\n"
         "the same part. You hold one up, and\n"
         "it is a piece of a diving suit, in\n"
         "your size."),
    TEXT(T4TEXT,
         "You break the master mould and sink\n"
         "the pieces far apart. There will be\n"
         "no more of them, and only one of\n"
         "you."),
    TEXT(T5TEXT,
         "This is where the foundry throws its\n"
         "mistakes. They have been waiting for\n"
         "someone to blame."),
    TEXT(T6TEXT,
         "Shelves of arms, shelves of legs,\n"
         "shelves of eyes. The eyes turn to\n"
         "follow you."),
    TEXT(CC_ZOMBIE, "SENTRY"),
    TEXT(CC_SHOTGUN, "WARDEN"),
    TEXT(CC_HEAVY, "GUNNER"),
    TEXT(CC_IMP, "BRINEKIN"),
    TEXT(CC_DEMON, "SNAPPER"),
    TEXT(CC_LOST, "WISP"),
    TEXT(CC_CACO, "DRIFTER"),
    TEXT(CC_HELL, "GOLEM"),
    TEXT(CC_BARON, "COLOSSUS"),
    TEXT(CC_ARACH, "SKITTER"),
    TEXT(CC_PAIN, "HIVE"),
    TEXT(CC_REVEN, "STRIDER"),
    TEXT(CC_MANCU, "BOILER"),
    TEXT(CC_ARCH, "MENDER"),
    TEXT(CC_SPIDER, "THE DREADNOUGHT"),
    TEXT(CC_CYBER, "THE JUGGERNAUT"),
    TEXT(CC_HERO, "THE SALVAGER"),
    TEXT(PD_BLUEC, "You need a blue card to open this door"),
    TEXT(PD_REDC, "You need a red card to open this door"),
    TEXT(PD_YELLOWC, "You need a yellow card to open this door"),
    TEXT(PD_BLUES, "You need a blue skull to open this door"),
    TEXT(PD_REDS, "You need a red skull to open this door"),
    TEXT(PD_YELLOWS, "You need a yellow skull to open this door"),
    TEXT(PD_ANY, "Any key will open this door"),
    TEXT(PD_ALL3, "You need all three keys to open this door"),
    TEXT(PD_ALL6, "You need all six keys to open this door"),
    TEXT(OB_SUICIDE, "cut %p own air line"),
    TEXT(OB_FALLING, "found the bottom"),
    TEXT(OB_CRUSH, "was pressed into sheet"),
    TEXT(OB_EXIT, "went for the exit too early"),
    TEXT(OB_WATER, "ran out of air"),
    TEXT(OB_SLIME, "dissolved in the bilge"),
    TEXT(OB_LAVA, "was poured with the brass"),
    TEXT(OB_BARREL, "stood by the wrong barrel"),
    TEXT(OB_SPLASH, "was caught in the blast"),
    TEXT(OB_R_SPLASH, "misjudged %p own rocket"),
    TEXT(OB_ROCKET, "fired at the wall in front of %h"),
    TEXT(OB_KILLEDSELF, "was %p own undoing"),
    TEXT(OB_STEALTHBABY, "heard the Skitter but never saw it"),
    TEXT(OB_STEALTHVILE, "followed a lantern that nobody held"),
    TEXT(OB_STEALTHBARON, "walked into a Colossus that was not there"),
    TEXT(OB_STEALTHCACO, "took a Drifter for clear water"),
    TEXT(OB_STEALTHCHAINGUY, "was riddled from an empty corner"),
    TEXT(OB_STEALTHDEMON, "stepped on a hidden Snapper"),
    TEXT(OB_STEALTHKNIGHT, "mistook a Golem for a shadow"),
    TEXT(OB_STEALTHIMP, "missed the ripple of a Brinekin"),
    TEXT(OB_STEALTHFATSO, "felt the Boiler's heat too late"),
    TEXT(OB_STEALTHUNDEAD, "never saw the Strider over %h"),
    TEXT(OB_STEALTHSHOTGUY, "was ambushed by an unseen Warden"),
    TEXT(OB_STEALTHZOMBIE, "was picked off by an unseen Sentry"),
    TEXT(OB_UNDEADHIT, "was kicked over by a Strider"),
    TEXT(OB_IMPHIT, "was gutted by a Brinekin"),
    TEXT(OB_CACOHIT, "was stung by a Drifter"),
    TEXT(OB_DEMONHIT, "was cracked open by a Snapper"),
    TEXT(OB_SPECTREHIT, "was pinched by a Pale Snapper"),
    TEXT(OB_BARONHIT, "was flattened by a Colossus"),
    TEXT(OB_KNIGHTHIT, "was pounded by a Golem"),
    TEXT(OB_ZOMBIE, "ignored a Sentry's challenge"),
    TEXT(OB_SHOTGUY, "was peppered by a Warden"),
    TEXT(OB_VILE, "was kindled by a Mender"),
    TEXT(OB_UNDEAD, "was harpooned by a Strider"),
    TEXT(OB_FATSO, "was smelted by a Boiler"),
    TEXT(OB_CHAINGUY, "was riveted by a Gunner"),
    TEXT(OB_SKULL, "was run through by a Wisp"),
    TEXT(OB_IMP, "was scalded by a Brinekin"),
    TEXT(OB_CACO, "was shocked by a Drifter"),
    TEXT(OB_BARON, "was struck down by a Colossus"),
    TEXT(OB_KNIGHT, "was felled by a Golem"),
    TEXT(OB_SPIDER, "strayed beneath the Dreadnought"),
    TEXT(OB_BABY, "was welded by a Skitter"),
    TEXT(OB_CYBORG, "stood in the Juggernaut's way"),
    TEXT(OB_BRENSS, "met a Diver who never came up"),
    TEXT(OB_MPFIST, "had %p faceplate knocked in by %s"),
    TEXT(OB_MPCHAINSAW, "was broken up for scrap by %s"),
    TEXT(OB_MPPISTOL, "sprang a leak thanks to %s"),
    TEXT(OB_MPSHOTGUN, "was peppered by %s"),
    TEXT(OB_MPSSHOTGUN, "took a broadside from %s"),
    TEXT(OB_MPCHAINGUN, "was made a sieve by %s"),
    TEXT(OB_MPROCKET, "was torpedoed by %s"),
    TEXT(OB_MPR_SPLASH, "was swamped by %s's rocket"),
    TEXT(OB_MPPLASMARIFLE, "was galvanised by %s"),
    TEXT(OB_MPBFG_BOOM, "was sunk with all hands by %s"),
    TEXT(OB_MPBFG_SPLASH, "was caught in the wake of %s's cannon"),
    TEXT(OB_MPTELEFRAG, "was standing where %s arrived"),
    TEXT(OB_DEFAULT, "met %p end"),
    TEXT(OB_FRIENDLY1, "sank a shipmate"),
    TEXT(OB_FRIENDLY2, "should wipe %p faceplate"),
    TEXT(OB_FRIENDLY3, "has one partner fewer to share with"),
    TEXT(OB_FRIENDLY4, "forgot whose crew %g is on"),
    TEXT(OB_RAILGUN, "was skewered by %s"),
    TEXT(SAVEGAMENAME, "brasksv"),
    TEXT(STARTUP1, ""),
    TEXT(STARTUP2, ""),
    TEXT(STARTUP3, ""),
    TEXT(STARTUP4, ""),
    TEXT(STARTUP5, ""),
};
#undef TEXT
// clang-format on

constexpr bool InOrderOfIds() {
    // Counts the rows passed so far, which is also the id that the next row must have. It starts
    // at 0 because the ids double as array indices, so D_DEVSTR, the first row, has to be the
    // enumerator with the value 0.
    int expected = 0;
    for (const BuiltinText& builtin : BuiltinTexts) {
        // The comparison uses the old value of expected and then steps it. The first three rows
        // must have the ids 0 for D_DEVSTR, 1 for D_CDROM and 2 for PRESSKEY. If the D_CDROM row
        // were missing, PRESSKEY would be met while 1 is expected, and the result would be false;
        // if D_CDROM stood twice, its second row would meet 2 and fail as well.
        if (builtin.id != StringId{expected++}) return false;
    }
    // Rows missing from the end slip through the loop, because all rows before them match. By now
    // expected equals the number of rows, so the total settles it: with 10 ids and 9 rows in
    // perfect order the loop passes, but 9 differs from 10.
    return expected == StringCount;
}
// Turns a mismatch between the enumeration and the rows into a build error. FreshTable relies on
// this: it stores by id without a range check and has no fallback text, so a missing row would
// leave a slot unfilled.
static_assert(InOrderOfIds());

// Builds the run-time table from the constant one. Only D_StringTable calls this, to initialise
// its static table, so there is a single live copy. Another call would give a separate table of
// defaults and leave the current texts as they are.
std::array<StringTableEntry, StringCount> FreshTable() {
    // No slot has its text yet. The loop below writes each of the StringCount slots exactly once,
    // which the assertion above guarantees, so no initial values are needed here.
    std::array<StringTableEntry, StringCount> table;
    // The text goes in twice: Current gets its own copy that can be replaced, while Default goes
    // on pointing to the literal. For PRESSYN both begin as "press y or n.", and after a
    // replacement only Current differs. The slot comes from the id, the same index that D_String
    // uses for its lookup.
    for (const auto& [id, name, text] : BuiltinTexts) table[static_cast<int>(id)] = {name, text, text};
    return table;
}

}  // namespace

// Gives access to the live table, not to a copy: assigning to Current through the span changes
// what D_String and D_PrintString use from then on. An entry's position is its id, so sorting or
// swapping entries through the span would attach texts to the wrong ids. The span stays valid
// until the program shuts down, as the array never moves.
std::span<StringTableEntry> D_StringTable() {
    // Built on the first call, and the language guarantees that this happens once even if several
    // threads call together. Being local, the table is also ready for a caller that runs while
    // globals of other source files are still being constructed. The guarantee covers only the
    // construction, not later changes to the texts.
    static auto table = FreshTable();
    return table;
}

// Returns a reference to the live text, so the caller sees later changes through it. A pointer
// taken from it with c_str() is more fragile: a new text in Current, or a call of
// D_ResetStringTable, may invalidate it, so copy the string if it must outlast such a change. The
// id serves directly as an index and must lie below StringCount, as the span does not check it.
const std::string& D_String(StringId id) { return D_StringTable()[static_cast<int>(id)].Current; }

// The text is passed as an argument and never as the format itself, so percent signs in it, such
// as those in the obituaries, are not taken for conversions. A line break is added each time, so a
// text such as D_DEVSTR, which already ends with one, hands over two.
void D_PrintString(StringId id) { C_Print("%s\n", D_String(id).c_str()); }

// Gives the built-in wording even after Current has been replaced. The pointer leads to a string
// literal and so stays valid across replacements and resets, unlike one taken from D_String. The
// id must lie below StringCount here too.
const char* D_DefaultString(StringId id) { return D_StringTable()[static_cast<int>(id)].Default; }

// Undoes all replacements at once without building the table anew, so spans and references handed
// out earlier still refer to the same entries and show the restored texts. Calling it twice gives
// the same result as calling it once, and as the very first call it simply makes D_StringTable
// build the table.
void D_ResetStringTable() {
    // The loop variable has to be a reference, or only a copy of each entry would be reset. The
    // assignment copies the characters into Current and leaves Default alone, so a text replaced
    // after this can be reset again in the same way.
    for (StringTableEntry& entry : D_StringTable()) entry.Current = entry.Default;
}
