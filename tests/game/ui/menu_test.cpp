#include "game/ui/menu.h"

#include <gmock/gmock.h>

#include "core/console/bindings.h"
#include "core/console/command.h"
#include "core/files/whole_file.h"
#include "core/text/string_table.h"
#include "game/flow/title_cycle.h"
#include "game/saves/savegame.h"
#include "game/ui/menus/main_menu.h"
#include "game/ui/menus/menu_stack.h"
#include "game/ui/menus/message_box.h"
#include "game/ui/menus/option_menu.h"
#include "game/ui/menus/text_entry.h"
#include "render/palette/palette.h"
#include "render/textures/skins.h"
#include "support/errors.h"
#include "support/temp_folder.h"
#include "support/test_game.h"
#include "support/test_screen.h"
#include "world/actor_type.h"
#include "world/edition.h"
#include "world/front_end.h"
#include "world/game_state.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

using namespace KeyCode;

// Sends keys such as arrows and Enter, whereas Type below sends characters, which serve as hot
// keys and as text. Both drop the answer of M_HandleEvent, so a test that must know whether the
// menus took an event calls it directly.
void Press(std::initializer_list<int> keys) {
    for (const int key : keys) M_HandleEvent(KeyPress(key));
}

void PressTimes(int key, int times) {
    for (int press = 0; press < times; ++press) Press({key});
}

void Type(std::string_view text) {
    for (const char character : text) M_HandleEvent(CharacterPress(character));
}

std::string Cvar(const char* name) { return C_LookupCVar(name)->Text(); }

void DrawMenu() {
    const CanvasLock lock(*ScreenCanvas);
    M_DrawMenu();
}

// Starts with the menus closed, in the full console.
void StartMenus(const EditionInfo& edition = NumberedMapEdition) {
    content::WadFile extra;
    for (const char* name :
         {"M_VARN",  "M_NGAME",  "M_LOADG",  "M_SAVEG",  "M_OPTION", "M_RDTHIS", "M_QUITG", "M_EPISOD", "M_EPI1",
          "M_EPI2",  "M_EPI3",   "M_EPI4",   "M_NEWG",   "M_SKILL",  "M_JKILL",  "M_ROUGH", "M_HURT",   "M_ULTRA",
          "M_NMARE", "M_SKULL1", "M_SKULL2", "M_LSLEFT", "M_LSCNTR", "M_LSRGHT", "M_OPTTTL"}) {
        extra.Add(name, SolidPicture(8, 8, 3));
    }
    // A raw page without a picture header: 64000 bytes are one for each pixel of a 320 x 200
    // screen.
    extra.Add("TITLE", ByteVector(64000, 5));
    StartTestScreen(320, 200, extra);
    // Static, so that all the tests of one run share a single folder, which each start enters
    // again.
    static const TempFolder savegames;
    savegames.Enter();
    // The edition must be in place before M_Init, since the lines of the main menu depend on it.
    Edition = edition;
    M_Init();
}

TEST(Menus, HotKeysAndArrowsWrapOnTheWayToANewGame) {
    StartMenus();
    EXPECT_FALSE(M_HandleEvent(CharacterPress('n')));
    // Escape opens the main menu. Up wraps to its last line and Down returns to the first, which
    // starts a new game.
    Press({Escape, Up, Down, Enter});
    Type("hh");  // from the third line round to the second, and on to the third
    // Up goes from the third line back to the second. Skills count from 0, so the second line sets
    // "1".
    Press({Up, Enter});
    EXPECT_EQ(PendingAction, PA_NewGame);
    EXPECT_EQ(GamePhase, GP_StartFromConsole);
    EXPECT_EQ(skill.PendingText(), "1");
    EXPECT_FALSE(MenuActive);
}

TEST(Menus, EveryMainLineLeadsWhereItsOwnCommandDoes) {
    StartMenus(FourEpisodeEdition);  // which has a line for the help pages
    for (const auto& [key, command] : {std::pair{'l', "menu_load"},
                                       {'o', "menu_options"},
                                       {'p', "menu_player"},
                                       {'r', "menu_help"},
                                       {'n', "menu_game"}}) {
        C_ExecuteText(command);
        // The menu that the command opens is remembered by its address, and the main menu's line
        // must then lead to the same object. The check against the main menu below keeps the test
        // from passing when neither leads anywhere.
        const Menu* const reached = &M_CurrentMenu();
        M_Close();
        C_ExecuteText("menu_main");
        Type(std::string(1, key));
        Press({Enter});
        EXPECT_EQ(&M_CurrentMenu(), reached) << key;
        EXPECT_NE(reached, &M_MainMenu()) << key;
        M_Close();
    }
    // These two lines end in a message box instead of a menu. Only the end of the text is
    // compared, because the quit question begins with a line that varies.
    for (const auto& [key, text] : {std::pair{'s', D_String(StringId::SAVEDEAD)}, {'q', D_String(StringId::DOSY)}}) {
        C_ExecuteText("menu_main");
        Type(std::string(1, key));
        Press({Enter});
        ASSERT_TRUE(MessageBox) << key;
        EXPECT_TRUE(MessageBox->text.ends_with(text)) << key;
        Type("n");
    }
}

TEST(OptionMenus, LinesLeadToTheMessageSettingsAndToTheConsole) {
    StartMenus();
    C_ExecuteText("con_scaletext 0; menu_display");
    const Menu* const display = &M_CurrentMenu();
    // Enter opens the message settings from the first line, and Right changes the first setting
    // there. Escape then goes back one menu instead of closing them all.
    Press({Enter, Right});
    EXPECT_EQ(Cvar("con_scaletext"), "1");
    Press({Escape});
    EXPECT_EQ(&M_CurrentMenu(), display);
    M_Close();

    C_ExecuteText("menu_options");
    Press({Down, Enter});
    EXPECT_FALSE(MenuActive);
    EXPECT_TRUE(ConsoleIsOpen());
}

TEST(Menus, AQuestionWaitsForItsAnswerAndClosesTheMenus) {
    StartMenus(FourEpisodeEdition);
    // Goes through the episode menu to the skills, where 'n' selects the nightmare line and Enter
    // brings up the question.
    const auto askNightmare = [] {
        C_ExecuteText("menu_game");
        Press({Up, Enter});
        Type("n");
        Press({Enter});
    };
    askNightmare();
    // A character that is no answer is not taken, and the question stays open for the "n" that
    // follows.
    EXPECT_FALSE(M_HandleEvent(CharacterPress('x')));
    Type("n");
    EXPECT_FALSE(MenuActive);
    EXPECT_EQ(PendingAction, PA_None);
    askNightmare();
    Type("Y");
    EXPECT_EQ(PendingAction, PA_NewGame);
}

TEST(Menus, RefuseWhatTheGameDoesNotAllow) {
    StartMenus();
    C_ExecuteText("menu_save");
    EXPECT_EQ(MessageBox->text, D_String(StringId::SAVEDEAD));
    // From here on it is a net game, which refuses other things. The box from menu_save is still
    // open, and the first refusal of the loop takes its place.
    NetGame = UserGame = true;
    for (const auto& [command, text] : {std::pair{"menu_game", StringId::NEWGAME},
                                        {"menu_load", StringId::LOADNET},
                                        {"quickload", StringId::QLOADNET},
                                        {"menu_endgame", StringId::NETEND}}) {
        C_ExecuteText(command);
        EXPECT_EQ(MessageBox->text, D_String(text));
        // Any key will do for a box that asks nothing, and no menu is left behind it.
        Press({F5});
        EXPECT_FALSE(MenuActive);
    }
}

TEST(Menus, TheQuitQuestionOpensWithThePatchableLineEveryTwelveTics) {
    StartMenus();
    // The %s must come through as it stands, because the line is shown as text and not used as a
    // format.
    D_StringTable()[static_cast<int>(StringId::QUITMSG)].Current = "leave %s now?";
    const std::string dosy = D_String(StringId::DOSY);
    // The line is chosen by gametic: 0, 12 and 24 all give the patched one, while 13 gives
    // another.
    for (const int tic : {0, 12, 24}) {
        gametic = tic;
        C_ExecuteText("menu_quit");
        EXPECT_EQ(MessageBox->text, "leave %s now?\n\n" + dosy) << tic;
        Press({Escape});
    }
    gametic = 13;
    C_ExecuteText("menu_quit");
    EXPECT_THAT(MessageBox->text, testing::Not(testing::HasSubstr("leave")));
    EXPECT_THAT(MessageBox->text, testing::EndsWith("\n\n" + dosy));
}

TEST(Menus, OnlyFilledSlotsLoad) {
    StartMenus();
    // Slots count from 0 in the file's name and from 1 in the menu, so this file fills the line
    // with hot key 3. The first line stays empty, and Enter on it loads nothing.
    ASSERT_TRUE(M_WriteWholeFile(G_SavegamePath(2), std::string(40, 'x')));
    C_ExecuteText("menu_load");
    Press({Enter});
    EXPECT_TRUE(MenuActive);
    Type("3");
    Press({Enter});
    EXPECT_EQ(PendingAction, PA_LoadGame);
}

TEST(Menus, TheQuickSlotKeepsItsDescriptionAndThePromptIsNoFormat) {
    StartMenus();
    GamePhase = GP_Level;
    UserGame = true;
    C_ExecuteText("quicksave");
    // There is no quick slot yet, so quicksave opens the save menu, and Enter starts the
    // description of the first slot.
    Press({Enter});
    Type("deep {end}x" + std::string(30, '!'));
    // The braces are dropped and the letters raised, which leaves "DEEP ENDX" and 14 of the
    // exclamation marks, 23 in all. Taking 15 away keeps the 8 characters of "DEEP END".
    EXPECT_EQ(TextEntry->text.size(), 23u);
    PressTimes(Backspace, 15);
    Press({Enter});

    C_ExecuteText("menu_player");
    // Another text is begun and given up in between, which must not disturb the description kept
    // for the quick slot.
    Press({Enter, Escape});
    // Only the first %s is replaced by the description. The %n and the second %s must appear
    // unchanged.
    D_StringTable()[static_cast<int>(StringId::QSPROMPT)].Current = "%n '%s' %s";
    C_ExecuteText("quicksave");
    EXPECT_EQ(MessageBox->text, "%n 'DEEP END' %s");
}

TEST(Menus, PlayerSetupSetsCvarsWithoutRunningWhatIsTyped) {
    StartMenus();
    C_ExecuteText("name \"\"; bind x kept; menu_player");
    EXPECT_TRUE(TitleDemosHeldOff);
    Press({Enter});
    // Pasted into a command line, this text would close the quotes and run unbindall. It must
    // become the name as typed, in capitals, and the key x must keep its binding.
    Type("x\";unbindall;\"");
    Press({Enter});
    EXPECT_EQ(Cvar("name"), "X\";UNBINDALL;\"");
    EXPECT_EQ(C_BindingOfKey(KeyCode::X), "kept");
    EXPECT_FALSE(TitleDemosHeldOff);

    // Green is at F5, and one step to the right stops at its limit, FF. Red and blue keep their 08
    // and 20.
    LocalPlayer().userInfo.color = 0x08F520;
    C_ExecuteText("menu_player");
    Type("g");
    Press({Right});
    EXPECT_EQ(Cvar("color"), "08 ff 20");
    Type("e");
    Press({Left});
    EXPECT_EQ(Cvar("gender"), "cyborg");
    Type("a");
    // A value between the steps moves to a step on the side asked for, so 0.7 goes up to 1 or down
    // to 0.25. At the lower end, 0 stays 0.
    const std::tuple<const char*, int, const char*> steps[] = {
        {"0.7", Right, "1"}, {"0.7", Left, "0.25"}, {"3", Right, "5000"}, {"5000", Left, "3"}, {"0", Left, "0"}};
    for (const auto& [before, key, after] : steps) {
        C_SetCVarByName("autoaim", before);
        Press({key});
        EXPECT_EQ(Cvar("autoaim"), after) << before;
    }
}

// The configuration has no way to write some texts so that they read back the same.
TEST(Menus, PlayerSetupRefusesANameOrTeamThatTheConfigurationCannotKeep) {
    StartMenus();
    const struct {
        char hotKey;
        const char* cvar;
        const char* typed;
        const char* kept;  // null when refused
    } cases[] = {
        {'n', "name", "a;b", "A;B"},          {'n', "name", "a\"b", "A\"B"},    {'n', "name", "say \"hi", nullptr},
        {'n', "name", "\"quoted\"", nullptr}, {'n', "name", "$gamma", nullptr}, {'t', "team", "\"red\"", nullptr},
        {'t', "team", "red;1", "RED;1"},
    };
    for (const auto& each : cases) {
        C_SetCVarByName(each.cvar, "before");
        C_ExecuteText("menu_player");
        Type(std::string(1, each.hotKey));
        Press({Enter});
        // The entry opens with the present value, and six presses erase the letters of "before".
        PressTimes(Backspace, 6);
        Type(each.typed);
        Press({Enter});
        EXPECT_EQ(Cvar(each.cvar), each.kept ? each.kept : "before") << each.typed;
        // A box must appear exactly when the text is refused, and the cvar then keeps its old
        // value.
        ASSERT_EQ(MessageBox.has_value(), !each.kept) << each.typed;
        if (MessageBox) {
            EXPECT_THAT(MessageBox->text, testing::HasSubstr("configuration file")) << each.typed;
            Press({Escape});
        }
        EXPECT_FALSE(MenuActive);
    }
}

TEST(Menus, PlayerSetupCyclesThroughTheSkinsBothWays) {
    StartMenus();
    SkinTable = {{.Name = "Base"}, {.Name = "Pearl"}, {.Name = "Coral"}};
    C_ExecuteText("menu_player");
    Type("s");
    for (const auto& [skin, key, after] : {std::tuple{0, Right, "Pearl"},
                                           {1, Right, "Coral"},
                                           {2, Right, "Base"},
                                           {0, Left, "Coral"},
                                           {2, Left, "Pearl"}}) {
        // Each row sets the present skin itself, so none depends on where the last one ended. With
        // three skins, Right from 2 wraps to 0 and Left from 0 wraps to 2.
        LocalPlayer().userInfo.skin = skin;
        Press({key});
        EXPECT_EQ(Cvar("skin"), after) << skin;
    }
}

TEST(Menus, TheFigureSurvivesAPatchedWalk) {
    StartMenus();
    // Sends the player's walk to state 70000 after its first state. Twenty tics give the figure
    // time to get there while it is drawn each time.
    ActorStateTable[ActorTypeInfoTable[ActorType::Player].seeState].next = static_cast<StateId>(70000);
    C_ExecuteText("menu_player");
    for (int tic = 0; tic < 20; ++tic) {
        M_RunTic();
        DrawMenu();
    }
    EXPECT_GT(RedOf(PaletteRgb[PixelAt(*ScreenCanvas, 230, 150)]), 60);  // the fire
}

TEST(Menus, AHelpPageMayBeRawAndTheOnlyOne) {
    StartMenus(MystrelEdition);
    Edition.infoPages = {"TITLE", ""};
    C_ExecuteText("menu_help");
    DrawMenu();
    EXPECT_EQ(CountPixels(*ScreenCanvas, 5), 64000);
    // There is no second page to turn to, so Enter leads back to the main menu.
    Press({Enter});
    EXPECT_EQ(&M_CurrentMenu(), &M_MainMenu());
}

TEST(Menus, F1TakesAScreenshotForADeveloperUnlessAKeyIsBeingBound) {
    TestGame game;
    EXPECT_FALSE(M_HandleEvent(KeyPress(F1)));
    DevParm = true;
    EXPECT_TRUE(M_HandleEvent(KeyPress(F1)));
    game.Run();
    EXPECT_TRUE(PathIsReadable("VARN0000.pcx"));

    C_ExecuteText("menu_keys");
    // The key menu takes F1 for itself as soon as it is open, even before a line is chosen. A
    // second screenshot would have been number 0001.
    EXPECT_TRUE(M_HandleEvent(KeyPress(F1)));
    game.Run();
    EXPECT_FALSE(PathIsReadable("VARN0001.pcx"));
}

TEST(OptionMenus, SlidersStopAtTheirEndsAndChoicesWrap) {
    StartMenus();
    // Both values lie off the menu's own steps: 2.95 is close to the slider's end at 3, and 9 is
    // none of the wipe choices 0 to 3.
    C_ExecuteText("gamma 2.95; wipetype 9; menu_display");
    Press({Down, Down, Right, Right});
    EXPECT_EQ(Cvar("gamma"), "3");
    PressTimes(Down, 6);
    // Left from the unknown value gives the last choice, Enter then wraps to the first, and Right
    // moves on by one.
    for (const auto& [key, value] : {std::pair{Left, "3"}, {Enter, "0"}, {Right, "1"}}) {
        Press({key});
        EXPECT_EQ(Cvar("wipetype"), value);
    }
}

// Every test here starts the menus, and with them the check of the real menus' names.
TEST(OptionMenus, ANameOfNoCvarStopsTheStart) {
    using namespace option;
    float ownChoice = 0;
    // A choice can also be tied to a variable of the program, as "Mine" is. Like texts, headers
    // and actions, it names no cvar that could be missing.
    const OptionMenu good({}, {Text(), Header("Sizes"), Slider("Screen size", "screenblocks", {3, 12, 1}),
                               Choice("Mine", ownChoice, NoYes), option::Action("Go", [] {})});
    EXPECT_EQ(FatalErrorOf([&] { good.RequireCvars(); }), NoError);
    const OptionMenu misspelt({}, {Text(), Choice("Crosshair", "crosshairs", NoYes)});
    EXPECT_EQ(FatalErrorOf([&] { misspelt.RequireCvars(); }), "The option \"Crosshair\" names no cvar \"crosshairs\"");
}

TEST(OptionMenus, BindAndClearKeys) {
    StartMenus();
    C_ExecuteText("unbindall; menu_options");
    // The first Enter opens the key menu, and each later one waits for a key to bind to the attack
    // line. Mouse2 is bound, Escape gives up the second wait, and Down is bound to the line
    // instead of moving the selection.
    Press({Enter, Enter, Mouse2, Enter, Escape, Enter, Down});
    EXPECT_EQ(C_DescribeKeys(C_KeysBoundTo("+attack")), "downarrow or mouse2");
    // No key is awaited now, so Up and Down move the selection away and back before Backspace
    // clears the line.
    Press({Up, Down, Backspace});
    EXPECT_EQ(C_DescribeKeys(C_KeysBoundTo("+attack")), "???");
    Press({Escape});
    EXPECT_TRUE(MenuActive);
    Press({Escape});
    EXPECT_FALSE(MenuActive);
}

TEST(OptionMenus, ARuleFlipsItsOwnBitExceptInADemo) {
    StartMenus();
    GamePhase = GP_StartUp;
    // 1048577 is 1048576 + 1. The first rule adds its own bit, 8, to make 1048585, and the high
    // bit must survive the change.
    C_ExecuteText("dmflags 1048577; menu_gameplay");
    Press({Enter});
    EXPECT_EQ(Cvar("dmflags"), "1048585");
    DemoPlayback = true;
    Press({Left});
    EXPECT_EQ(Cvar("dmflags"), "1048585");
}

TEST(OptionMenus, AModeIsTestedAndThenTakenBack) {
    StartMenus();
    C_StartCVarCallbacks();
    C_ExecuteText("fullscreen 0; menu_video");
    Press({Right, Down, Left, Right, Right, Right, Right});
    Type("t");
    EXPECT_NE(ModeTestEndTic, 0);
    EXPECT_EQ(Cvar("fullscreen"), "1");
    EXPECT_EQ(PendingModeWidth, 640);
    // Does by hand what the main loop would do with the pending mode, so that the test of the mode
    // has something to take back.
    V_ChangeScreenMode(PendingModeWidth, PendingModeHeight, PendingModeBits);
    DisplayFullscreen = true;

    M_EndModeTest();
    EXPECT_EQ(PendingModeWidth, 320);
    EXPECT_EQ(Cvar("fullscreen"), "0");
    // The selection still rests on the mode that was tested, so that one becomes the default
    // although the screen is back at 320.
    Type("d");
    EXPECT_EQ(V_DefaultScreenMode(), (ScreenMode{640, 400, 8}));

    // Enough steps to run through the whole list and stop at its last mode.
    PressTimes(Right, 40);
    Press({Down, Up, Enter});  // over the empty rows to the top, and back
    EXPECT_EQ(PendingModeWidth, DisplayModeList().back().width);
}

}  // namespace
