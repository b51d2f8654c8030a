/*
 * Applies small DeHackEd patches and checks both the text they print and what they leave in the
 * game's global tables. Patch writes a text to a temporary file, runs DEH_ApplyPatch on it and
 * returns the output, which for a faultless patch without string settings is just Installed. Some
 * tests read the tables directly, others play a TestLevel to see the changed values at work, and
 * the last ones start a RunningGame to see which patches are found and in what order. Changes add
 * up from one Patch call to the next within a test, so the order of the calls matters.
 */
#include "game/patches/patches.h"

#include <gmock/gmock.h>

#include "core/text/string_table.h"
#include "core/text/strings.h"
#include "game/flow/cheat_sequences.h"
#include "game/flow/cheats.h"
#include "game/patches/patch_sounds.h"
#include "game/saves/savegame.h"
#include "play/combat/damage.h"
#include "sound/sound_table.h"
#include "support/running_game.h"
#include "support/test_level.h"
#include "world/map_record.h"

namespace {

using testing::HasSubstr;

// Also printed after mistakes that were passed over; only a patch that breaks off lacks it at the
// end.
const std::string Installed = "Patch installed\n";

// Format 6 passes without a warning, while 5 brings one. The version decides which base the
// offsets of Sprite chunks are counted from.
std::string Header(int version, int format = 6) {
    return Format("Patch File for DeHackEd v3.0\nVarn version = %d\nPatch format = %d\n\n", version, format);
}

// Returns what applying it printed.
std::string Patch(std::string_view text) {
    const TempFolder folder;
    PrintedText printed;
    DEH_ApplyPatch(folder.Write("test.deh", text), false);
    return printed.Take();
}

// Returns the answer to the last key alone. The progress lives in CheatSequences, so a completed
// sequence can be asked for its parameter afterwards.
bool Completes(TypedCheat cheat, std::string_view keys) {
    bool complete = false;
    for (const char key : keys) complete = Cheat_MatchKey(CheatSequences[cheat], key);
    return complete;
}

// A reference into the live table, so it shows each patch at once. Patches call this row Thing 2.
const ActorTypeInfo& Sentry = ActorTypeInfoTable[ActorType::Sentry];
constexpr PlayerCommand Fire{.buttons = BT_Attack};

// The numbers 1 to 18 are all different and follow the order of the columns below, so two swapped
// keys would show. The text also mixes line ends, letter case and spacing, has a comment with an
// equals sign, and ends without a line break.
TEST(Patches, ThingKeysReachTheirColumns) {
    EXPECT_EQ(Patch("# A comment = none\r\n  thing 2 (Sentry)\r\nID # = 1\r\nInitial frame = 2\r\nHit points = 3\n"
                    "First moving frame=4\nReaction time = 5\nInjury frame = 6\nPain chance = 7\n"
                    "Close attack frame = 8\nFar attack frame = 9\nDeath frame = 10\nExploding frame = 11\n"
                    "Speed = 12\nWidth = 13\nHeight = 14\nMASS = 15\nMissile damage = 16\nRespawn frame = 17\n"
                    "Translucency = 18\nAlert sound = 1\nAttack sound = 108\nPain sound = 0\nDeath sound = 109\n"
                    "Action sound = 2"),
              Installed);
    const auto row = [](StateId id) { return static_cast<int>(id); };
    const ActorTypeInfo& t = Sentry;
    int expected = 0;
    for (const int value :
         {t.editorNumber, row(t.initialState), t.hitPoints, row(t.seeState), t.reactionTime, row(t.painState),
          t.painChance, row(t.meleeState), row(t.missileState), row(t.deathState), row(t.extremeDeathState), t.speed,
          t.radius, t.height, t.mass, t.damage, row(t.raiseState), t.alpha}) {
        EXPECT_EQ(value, ++expected);
    }
    // Sounds 0 and 109 both give the empty name, without a message.
    EXPECT_THAT((std::array{t.alertSound, t.attackSound, t.painSound, t.deathSound, t.activeSound}),
                testing::ElementsAre("weapons/pistol", "misc/chat", "", "", "weapons/shotgf"));
}

TEST(Patches, BitsReplaceOnlyTheWordsThatTheyMention) {
    // The rows build on each other. SOLID and SHOOTABLE make 6, and 0x20 adds nothing. LOGRAV and
    // REFLECTIVE belong to the second word, so the 6 stays. -1 sets the first word without its top
    // four bits. DROPPED with 1 makes 0x20001, while BOSS replaces the second word.
    const struct {
        const char* bits;
        std::uint32_t flags, flags2;
        // TRANSLUC75 sets 0xC000, three quarters of FixedOne, and UNUSED3 sets 0x4000, a quarter.
        // The last row clears the first word, but alpha keeps its quarter.
        FixedPoint alpha;
    } cases[] = {
        {"SOLID+SHOOTABLE|0x20", 6, Sentry.flags2.bits, FixedOne},
        {"lograv, Reflective", 6, 0x80000001, FixedOne},
        {"-1", 0x0FFFFFFF, 0x80000001, FixedOne},
        {"DROPPED\t1 + BOSS", 0x20001, 0x8000, FixedOne},
        {"TRANSLUC75", 0x60000000, 0x8000, 0xC000},
        {"UNUSED3", 0x20000000, 0x8000, 0x4000},
        {"0", 0, 0x8000, 0x4000},
    };
    for (const auto& [bits, flags, flags2, alpha] : cases) {
        Patch(std::string("Thing 2\nBits = ") + bits);
        EXPECT_EQ(std::tuple(Sentry.flags.bits, Sentry.flags2.bits, Sentry.alpha), std::tuple(flags, flags2, alpha))
            << bits;
    }
}

TEST(Patches, APatchedThingHangsWhereTheMapPutsIt) {
    Patch(
        "Thing 31\nID # = 7777\nHit points = 5\nBits = SPAWNCEILING NOGRAVITY\n"
        "Thing 3\nHeight = 65536\nBits = SPAWNCEILING NOGRAVITY");
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 256, 256));
    map.PlayerStart(1, {64, 64});
    map.Thing(7777, {192, 192});
    TestLevel level(map);
    const AActor& barrel = level.First(ActorType::Barrel);
    EXPECT_EQ(barrel.health, 5);
    // The patch gives Thing 31 no height, and it hangs 42 units below the ceiling. Thing 3 does
    // get one, and there the patched 65536, one unit in fixed point, must stand.
    EXPECT_EQ(barrel.z, barrel.CurrentSector().ceilingHeight - Units(42));
    EXPECT_EQ(ActorTypeInfoTable[ActorType::Warden].height, Units(1));
}

TEST(Patches, FramesAndCodePointersMakeANewActor) {
    // The candle's first frame lasts 10 tics and leads to frame 982, which explodes and then goes
    // to frame 0, where the actor is removed. Subnumber 32769 is 32768 for full brightness plus
    // frame 1. The action is found despite its prefix, its case and the word after it, and the key
    // Framework is not mistaken for a Frame.
    const int lit = static_cast<int>(ActorTypeInfoTable[ActorType::Candle].initialState);
    EXPECT_EQ(Patch(Format("Frame %d\nSprite number = 22\nSprite subnumber = 32769\nDuration = 10\nNext frame = 982\n"
                           "Unknown 1 = 3\nUnknown 2 = 4\nFrame 982\nDuration = 1\nNext frame = 0\n"
                           "[CODEPTR]\nFRAME 982 = a_explode now\nFramework = Look",
                           lit)),
              Installed);
    TestLevel level;
    level.PlacePlayer({256, 256});
    const AActor& mine = level.Spawn(ActorType::Candle, {356, 256});
    EXPECT_EQ(mine.sprite, SpriteId::MISL);
    EXPECT_EQ(mine.frame, FrameFullBright + 1);
    EXPECT_EQ(std::pair(mine.state->param1, mine.state->param2), std::pair(3, 4));
    // After 9 tics the first frame, with its duration of 10, has not run out; three more take the
    // actor through the explosion and its removal.
    level.Run(9);
    EXPECT_EQ(level.Player().health, 100);
    level.Run(3);
    EXPECT_LT(level.Player().health, 100);
    EXPECT_EQ(level.Count(ActorType::Candle), 0);

    Patch("[CODEPTR]\nFrame 982 = NoSuchAction");
    // An unknown name does not keep the earlier Explode but clears the action.
    EXPECT_EQ(ActorStateTable[982].action, Action::None);
}

TEST(Patches, PointersAndSpritesAlwaysCopyWhatWasBuiltIn) {
    // A copy taken before any patch, because the next line gives frame 185 another action and the
    // pointer must still fetch the first one. Codep Frame 983 lies past the last frame and is
    // ignored without a message.
    const auto builtin = ActorStateTable;
    Patch("[CODEPTR]\nFrame 1 = NULL\nFrame 185 = Explode\nText 4 4\nSHTGWXYZ");
    EXPECT_EQ(Patch("Pointer 447 (Frame 811)\nCodep Frame = 185\nCodep Frame = 983"), Installed);
    EXPECT_EQ(ActorStateTable[811].action, builtin[185].action);

    // Names lie 8 bytes apart from base + 22044 on, so adding 8 means sprite 1. Its built-in name
    // SHTG is copied although the table already says WXYZ there.
    for (const auto& [version, base] :
         {std::pair{16, 129044}, {17, 129044}, {19, 129284}, {20, 129044}, {21, 129380}}) {
        EXPECT_EQ(Patch(Header(version) + Format("Sprite %d\nOffset = %d", version, base + 22044 + 8)), Installed);
        EXPECT_EQ(SpriteNames[version], "SHTG");
    }
    Patch("Text 4 4\nSHTGABCD");
    // Text, by contrast, goes by the current names: the five sprites just set to SHTG change,
    // while sprite 1, now WXYZ, does not.
    EXPECT_EQ(std::ranges::count(SpriteNames, "ABCD"), 5);
}

TEST(Patches, WeaponsAmmunitionAndAmountsShowInPlay) {
    EXPECT_EQ(Patch("Ammo 1\nMax ammo = 9\nPer ammo = 5\n"
                    "Weapon 1\nAmmo type = 1\nSelect frame = 20\nDeselect frame = 19\nBobbing frame = 18\n"
                    "Shooting frame = 13\nFiring frame = 30\n"
                    "Misc 0\nInitial Health = 77\nInitial Bullets = 3\nGreen Armor Class = 3\nMonsters Infight = 221\n"
                    "Misc 0\nGod Mode Health = 300\nBFG Cells/Shot = 0"),
              Installed);
    // Monsters Infight is a switch here: the patch's 221 turns it on as 1.
    EXPECT_EQ(Misc.monstersInfight, 1);
    EXPECT_EQ(Misc.bfgCellsPerShot, 0);

    TestLevel level;
    PlayerRecord& player = level.Record();
    EXPECT_EQ(level.Player().health, 77);
    for (const char* item : {"shells", "basic armor", "health"}) Cheat_GiveItems(player, item);
    // One helping of shells is the patched 5, armor of class 3 gives 3 x 100 points, and health
    // rises to the God Mode Health of 300.
    EXPECT_EQ(std::tuple(player.ammo[AmmoType::Shells], player.armorPoints, player.health), std::tuple(5, 300, 300));
    // A second helping would make 10 shells, but the patched maximum holds them at 9.
    Cheat_GiveItems(player, "shells");
    level.Run(Seconds(2));
    EXPECT_EQ(IdOf(*player.weaponSprites[WeaponLayer::Weapon].state), StateId::ShotgunReady);

    level.RunUntil([&] { return player.weaponSprites[WeaponLayer::Flash].state != nullptr; }, Fire);
    EXPECT_EQ(IdOf(*player.weaponSprites[WeaponLayer::Flash].state), StateId::ShotgunFlash);
    // The 3 bullets are untouched, since the pistol now fires shells: one shot takes 9 down to 8.
    EXPECT_THAT(player.ammo, testing::ElementsAre(3, 8, 0, 0));
}

// A new sequence may be shorter than the built-in one, but is cut where it would be longer:
// abcdefghij completes after abcdef. Keys that follow a level warp are its parameter, so go12
// yields 12.
TEST(Patches, CheatsShrinkButNeverGrow) {
    Patch("Cheat 0\r\nGod mode = gg\r\nNo Clipping 2 = abcdefghij\r\nLevel Warp = go\r\nMap cheat = m\r\n");
    EXPECT_FALSE(Completes(TypedCheat::God, "ulironhull"));
    EXPECT_TRUE(Completes(TypedCheat::God, "gg"));
    EXPECT_TRUE(Completes(TypedCheat::NoClip2, "abcdef"));
    EXPECT_TRUE(Completes(TypedCheat::RevealMap, "m"));
    EXPECT_TRUE(Completes(TypedCheat::LevelWarp, "go12"));
    EXPECT_EQ(Cheat_CopyParameter(CheatSequences[TypedCheat::LevelWarp]), "12");
}

TEST(Patches, TextFindsMusicAndStringsByWhatTheySay) {
    D_ResetStringTable();
    // Sizes do not count carriage returns: the new text of 7 is a, =, line break, #, space, b,
    // line break. Inside a Text chunk neither the # nor the equals sign has a meaning of its own.
    // The last chunk matches nothing and passes silently.
    EXPECT_EQ(Patch("Text 4 9\r\ne1m2longnames\r\nText 11 7\r\nGAME SAVED.a=\r\n# b\n\r\nText 3 0\n???"), Installed);
    // A lump name has at most 8 characters, so d_ leaves room for six of longnames.
    EXPECT_EQ(G_MapRecordByName("E1M2")->music, "d_longna");
    EXPECT_EQ(D_String(StringId::GGSAVED), "a=\n# b\n");
}

TEST(Patches, StringsContinueAndTakeEscapes) {
    // A backslash at the line end joins the next line without its indentation. Octal escapes take
    // up to three digits, so \1011 is A and then 1; hex ones take up to two. A backslash before a
    // letter without a meaning is dropped, and only the first equals sign splits key from text.
    Patch("[STRINGS]\r\ngotclip = one \\\r\n    two\\N\\t\\R\\1011\\x8aA\\x4\\xg\\\\\\q = \x8a\r\n");
    // The literal is broken after \x8a because C++ would otherwise take the A as another hex
    // digit.
    EXPECT_EQ(D_String(StringId::GOTCLIP),
              "one two\n\t\rA1\x8a"
              "A\x04xg\\q = \x8a");

    TestLevel level;
    Patch("[STRINGS]\nGOTSHELLS = 100%s%n\\");
    PrintedText printed;
    level.PlacePlayer({256, 256});
    level.Spawn(ActorType::Shells, {256, 256});
    level.Run(2, {.forward = WalkMove});
    // The percent signs come out unchanged, so the pickup message is not used as a format string.
    EXPECT_THAT(printed.Text(), HasSubstr("100%s%n"));
}

// A patch may rename savegames, but not send them to another folder: it is told why the name stays.
TEST(Patches, ASavegameNameWithAFolderInItIsRefusedAloud) {
    const auto refused = [](const std::string& name) {
        return "SAVEGAMENAME \"" + name + "\" could lead to another folder; savegames keep the name \"brasksv\".\n";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"[STRINGS]\nSAVEGAMENAME = ../up", "SAVEGAMENAME set to:\n../up\n" + refused("../up")},
        {"[STRINGS]\nSAVEGAMENAME = c:\\\\games\\\\slot",
         "SAVEGAMENAME set to:\nc:\\games\\slot\n" + refused("c:\\games\\slot")},
        {"Text 7 10\nbrasksvsaves/mine", refused("saves/mine")},
        {"[STRINGS]\nSAVEGAMENAME = mine", "SAVEGAMENAME set to:\nmine\n"},
    };
    for (const auto& [text, message] : cases) {
        // Each case starts from the built-in strings, so that no name from the case before is
        // left.
        D_ResetStringTable();
        EXPECT_EQ(Patch(text), message + Installed) << text;
    }
    EXPECT_EQ(G_SavegamePath(3), "mine3.bks");
    Patch("Text 7 6\nbrasksvsaves/");
    // The refused name brings back the built-in one, not the "mine" of the patch before.
    EXPECT_EQ(G_SavegamePath(3), "brasksv3.bks");
}

TEST(Patches, ParsRunUntilTheNextChunk) {
    // Two numbers after par mean episode and map, here E2M3; a single one means a MAPxx map, and
    // 107 gives MAP07. The Thing line ends the section.
    EXPECT_EQ(Patch("[PARS]\npar 2 3 45\nPAR 107 99\nThing 2\nHit points = 1"), Installed);
    EXPECT_EQ(G_MapRecordByName("E2M3")->parTime, 45);
    EXPECT_EQ(G_MapRecordByName("MAP07")->parTime, 99);
    EXPECT_EQ(Sentry.hitPoints, 1);
}

TEST(Patches, IncludesGoOneDeep) {
    const TempFolder folder;
    // Includes are looked up from the current folder, and a name without an extension gets .qtx.
    folder.Enter();
    folder.Write("inner.qtx", "Thing 2\nHit points = 1\nSpeed = 1\nText 4 4\nTROOABCD\ninclude inner\n");
    // NoText skips only the Text chunk of the included patch; the outer one still renames SHTG.
    // Both patches report that they are installed. The outer speed of 2 wins because it comes
    // after the include.
    EXPECT_EQ(Patch("include NoText inner\r\nThing 2\nSpeed = 2\nText 4 4\nSHTGWXYZ"),
              "Skipping text chunk in included patch.\nSorry, can't nest includes\n" + Installed + Installed);
    EXPECT_EQ(std::tuple(Sentry.hitPoints, Sentry.speed, SpriteNames[0], SpriteNames[1]),
              std::tuple(1, 2, "TROO", "WXYZ"));
    Patch("include inner.qtx");
    EXPECT_EQ(SpriteNames[0], "ABCD");
}

TEST(Patches, MistakesAreReportedAndPassedOver) {
    // Many values lie just past a limit: frame 983, for example, where 982 is the last. Without a
    // header the sprite base is that of version 19, so 152520 - 129284 - 22044 = 1192, which is
    // 149 x 8. The backslash after NOPE = a draws Thing 0 into the text, so no second message
    // appears.
    const std::pair<std::string, std::string> cases[] = {
        {"Thing 0\nSpeed = 1", "Thing 0 out of range."},
        {"Thing 178", "Thing 178 out of range."},
        {"Thing 2\nColour = 1", "Unknown key Colour encountered in Thing 2."},
        {"Ammo 1\nWeight = 1", "Unknown key Weight encountered in Ammo 1."},
        {"Weapon 1\nWeight = 1", "Unknown key Weight encountered in Weapon 1."},
        {"Sprite 1\nWidth = 1", "Unknown key Width encountered in Sprite 1."},
        {"Thing 2\nDeath frame = 983", "Death frame 983 out of range."},
        {"Thing 2\nMass = 0", "Mass 0 out of range."},
        {"Frame 983\nDuration = 1", "Frame 983 out of range"},
        {"Frame 1\nNext frame = -1", "Next frame -1 out of range."},
        {"Frame 1\nSprite number = 149", "Sprite number 149 out of range."},
        {"Frame 1\nSprite subnumber = 29", "Sprite subnumber 29 out of range."},
        {"Sprite 149\nOffset = 1", "Sprite 149 out of range."},
        {"Sprite 0\nOffset = 152520", "Sprite name 149 out of range."},
        {"Ammo 4\nMax ammo = 1", "Ammo 4 out of range."},
        {"Weapon 9\nAmmo type = 1", "Weapon 9 out of range."},
        {"Weapon 1\nAmmo type = 4", "Ammo type 4 out of range."},
        {"Pointer 448\nCodep Frame = 1",
         "Pointer 448 out of range.\nUnknown key Codep Frame encountered in Pointer 448."},
        {"[CODEPTR]\nFrame -1 = Look", "Frame -1 out of range"},
        {"Cheat\nFly = up", "Unknown cheat up."},
        {"Misc\nLuck = 7", "Unknown miscellaneous info 7."},
        {"Misc\nBFG Cells/Shot = -40", "BFG Cells/Shot -40 out of range."},
        {"Misc\nBFG Cells/Shot = -2147483648", "BFG Cells/Shot -2147483648 out of range."},
        {"Text 4", "Text chunk is missing size of new string."},
        {"Text -1 4", "Text chunk has a negative size."},
        {"Text 4 2\nTROOAB", "Sprite name \"AB\" must have 4 characters."},
        {"[STRINGS]\nNOPE = a\\\nThing 0", "Unknown string: NOPE"},
        {"[PARS]\na = b\npar 1\npar 40 1", "Unknown key in [PARS] section: a\nNeed data after par.\nNo map MAP40"},
        {"Gadget 1\na = b", "Unknown chunk Gadget encountered. Skipping."},
        {"include notext", "Include directive is missing filename"},
        {"include absent", "Could not open DeHackEd patch \"absent.qtx\""},
        {Header(19, 5) + "Sound 1\na = b", "DeHackEd patch version is 5.\nUnexpected results may occur."},
        {Header(12) + "Misc", "Patch created with unknown VARN version.\nAssuming version 1.9."},
    };
    // Collects the fields that the bad values above aim at, so that equal results before and after
    // show that none was written.
    const auto checkedColumns = [] {
        const ActorState& state = ActorStateTable[1];
        return std::tuple(Sentry.deathState, Sentry.mass, state.next, state.sprite, state.frame, SpriteNames[0],
                          WeaponTypeInfoTable[Weapon::Pistol].ammoType, Misc.bfgCellsPerShot);
    };
    const auto before = checkedColumns();
    for (const auto& [text, message] : cases) EXPECT_EQ(Patch(text), message + "\n" + Installed);
    EXPECT_EQ(checkedColumns(), before);
}

TEST(Patches, OneThatBreaksOffIsNotCalledInstalled) {
    const std::pair<std::string, std::string> cases[] = {
        {"Patch File for DeHackEd v3.0\n", "is not a DeHackEd patch file\n"},
        {"Patch File for DeHackEd v3.0\nPatch format = 6\nThing 2\nSpeed = 99", "is not a DeHackEd patch file\n"},
        {"Thing 2\nWidth =\r\nSpeed = 99", "Patch ends at incomplete line \"Width =\"\n"},
        {"Text 2147483647 1\nThing 2\nSpeed = 99", "Unexpected end-of-file.\n"},
        {"include\nStray = 1\nThing 2\nSpeed = 99", "Key Stray encountered out of context\n"},
    };
    // The message must come last, which rules out Installed after it. No case may get as far as
    // its Speed line.
    for (const auto& [text, message] : cases) EXPECT_THAT(Patch(text), testing::EndsWith(message));
    EXPECT_NE(Sentry.speed, 99);
}

TEST(Patches, EverySoundNumberIsASoundOfTheSampleGame) {
    const RunningGame game({"-warp", "1"});
    // Number 0 is left out, as it means no sound.
    for (int number = 1; number < PatchSoundCount; ++number) {
        std::string name(DEH_SoundName(number));
        // A leading asterisk marks a sound that depends on the player's class or sex; the male set
        // stands in for it here.
        if (name.starts_with('*')) name.replace(0, 1, "player/male/");
        EXPECT_GE(S_LookupSound(name), 0) << name;
    }
}

// The applied names are listed in the order in which the patches must run, which can differ from
// that of the arguments.
struct StartUpCase {
    std::vector<std::string> arguments;
    std::vector<std::string> applied;
};

class PatchesAtStartUp : public testing::TestWithParam<StartUpCase> {};

// Each patch announces itself through the string that it sets.
TEST_P(PatchesAtStartUp, ComeFromTheRightPlacesInOrder) {
    const auto announcing = [](const std::string& name) { return "[STRINGS]\nSTARTUP1 = <" + name + ">\n"; };
    RunningGame game;
    for (const char* file : {"a.deh", "b.deh", "c.qtx", "default.deh"}) game.Folder().Write(file, announcing(file));
    content::WadFile wad;
    for (const char* lump : {"DEHACKED", "INWAD"}) wad.AddText(lump, announcing(lump));
    wad.Save(game.Folder().Path("extra.wad"));

    std::vector<std::string> arguments = GetParam().arguments;
    // The WAD is loaded in each case, so its DEHACKED lump is at hand even where it must not be
    // applied.
    arguments.insert(arguments.end(), {"-file", "extra.wad"});
    game.Start(arguments);

    std::string expected;
    for (const std::string& name : GetParam().applied) expected += "STARTUP1 set to:\n<" + name + ">\n" + Installed;
    const std::string printed = game.Printed().Text();
    const std::size_t first = printed.find("STARTUP1 set to");
    // Without a match first would be npos, and substr below would throw.
    ASSERT_NE(first, std::string::npos);
    // Compares everything from the first announcement to the last Installed, so an extra patch or
    // a wrong order in between fails too.
    EXPECT_EQ(printed.substr(first, printed.rfind(Installed) + Installed.size() - first), expected);
    EXPECT_EQ(D_String(StringId::STARTUP1), "<" + GetParam().applied.back() + ">");
}

// Files after -deh come before those after -qtx, whatever the order of the switches, and they keep
// out both def_patch and the DEHACKED lump. A -deh path with no such file falls back to the lump
// of that base name, INWAD. An existing def_patch replaces DEHACKED; a missing one leaves it to be
// applied.
INSTANTIATE_TEST_SUITE_P(Sources, PatchesAtStartUp,
                         testing::Values(StartUpCase{{"-qtx", "c", "-deh", "b.deh", "a", "+set", "def_patch",
                                                      "default.deh"},
                                                     {"b.deh", "a.deh", "c.qtx"}},
                                         StartUpCase{{"-deh", "some/where/inwad.deh"}, {"INWAD"}},
                                         StartUpCase{{"+set", "def_patch", "default.deh"}, {"default.deh"}},
                                         StartUpCase{{"+set", "def_patch", "absent.deh"}, {"DEHACKED"}}));

}  // namespace
