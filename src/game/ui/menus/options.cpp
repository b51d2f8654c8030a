// What the option menus hold.
#include "core/console/command.h"
#include "game/ui/console.h"
#include "game/ui/menus/main_menu.h"
#include "game/ui/menus/option_menu.h"
#include "game/ui/menus/video_menu.h"

namespace {

using namespace option;

constexpr NamedValue OnOff[] = {{0, "Off"}, {1, "On"}};
// Runs opposite to NoYes: 0 reads "Yes". "Standard map colors" needs this because its cvar,
// am_usecustomcolors, states the reverse of the label, so a value of 0 there must show as "Yes".
constexpr NamedValue YesNo[] = {{0, "Yes"}, {1, "No"}};
constexpr NamedValue Crosshairs[] = {{0, "None"}, {1, "Cross 1"}, {2, "Cross 2"}, {3, "X"},        {4, "Diamond"},
                                     {5, "Dot"},  {6, "Box"},     {7, "Angle"},   {8, "Big Thing"}};
constexpr NamedValue ColumnMethods[] = {{0, "Original"}, {1, "Optimized"}};
// The values add up: 1 doubles horizontally, 2 doubles vertically, and 3 is 1 + 2, both at once.
constexpr NamedValue DetailModes[] = {
    {0, "Normal"}, {1, "Double Horizontally"}, {2, "Double Vertically"}, {3, "Double Horiz and Vert"}};
constexpr NamedValue Wipes[] = {{0, "None"}, {1, "Melt"}, {2, "Burn"}, {3, "Crossfade"}};
constexpr NamedValue BloodTypes[] = {{0, "Sprites"}, {1, "Sprites and Particles"}, {2, "Particles"}};
constexpr NamedValue PuffTypes[] = {{0, "Sprites"}, {1, "Particles"}};
constexpr NamedValue MessageLevels[] = {{0, "Item Pickup"}, {1, "Obituaries"}, {2, "Critical Messages"}};
// ColorChoice lines draw each name in the text colour of its index, so a name's place here must
// agree with the order of the text colours. Values and places run together from 0 to 7; inserting
// a name in the middle would shift the colours of those after it.
constexpr NamedValue TextColors[] = {{0, "brick"}, {1, "tan"},  {2, "gray"}, {3, "green"},
                                     {4, "brown"}, {5, "gold"}, {6, "red"},  {7, "blue"}};

// A menu line's action is a plain function pointer without arguments, so the menu to open is
// passed as a template argument, and each Target gets a function of its own. The target must be
// declared before the table that names it, which is why MessagesMenu stands above DisplayMenu, and
// OptionsMenu comes last.
template <OptionMenu& Target>
void Show() {
    M_PushMenu(Target);
}

void GoToConsole() {
    M_Close();
    C_OpenOrCloseConsole();
}

// clang-format off
OptionMenu ControlsMenu({.title = "M_CONTRO", .firstLine = 1}, {
    Header("ENTER to change, BACKSPACE to clear"),
    Binding("Attack",          "+attack"),
    Binding("Next Weapon",     "weapnext"),
    Binding("Previous Weapon", "weapprev"),
    Binding("Use / Open",      "+use"),
    Binding("Jump",            "+jump"),
    Binding("Walk forward",    "+forward"),
    Binding("Backpedal",       "+back"),
    Binding("Turn left",       "+left"),
    Binding("Turn right",      "+right"),
    Binding("Run",             "+speed"),
    Binding("Step left",       "+moveleft"),
    Binding("Step right",      "+moveright"),
    Binding("Sidestep",        "+strafe"),
    Binding("Look up",         "+lookup"),
    Binding("Look down",       "+lookdown"),
    Binding("Center view",     "centerview"),
    Binding("Mouse look",      "+mlook"),
    Binding("Keyboard look",   "+klook"),
    Binding("Toggle automap",  "togglemap"),
    Binding("Chasecam",        "chase"),
});

// Apart from "Teamplay", which is a cvar of its own, the settings here are single bits of dmflags,
// and the status entry shows that same variable at the foot of the screen. Use InvertedRule where
// the flag forbids what the label allows: "Allow jump" holds while the NoJump bit is clear. A
// plain Rule there would show the opposite of what the game does.
OptionMenu GameplayMenu({.title = "M_GMPLAY", .status = &dmflags}, {
    Rule("Falling damage",              DmFlag::FallingDamage),
    Rule("Weapons stay (DM)",           DmFlag::WeaponsStay),
    InvertedRule("Allow powerups (DM)", DmFlag::NoPowerUps),
    InvertedRule("Allow health (DM)",   DmFlag::NoHealth),
    InvertedRule("Allow armor (DM)",    DmFlag::NoArmor),
    Rule("Spawn farthest (DM)",         DmFlag::SpawnFarthest),
    Rule("Same map (DM)",               DmFlag::SameLevel),
    Rule("Force respawn (DM)",          DmFlag::ForceRespawn),
    InvertedRule("Allow exit (DM)",     DmFlag::NoExit),
    Rule("Infinite ammo",               DmFlag::InfiniteAmmo),
    Rule("No monsters",                 DmFlag::NoMonsters),
    Rule("Monsters respawn",            DmFlag::MonstersRespawn),
    Rule("Items respawn",               DmFlag::ItemsRespawn),
    Rule("Fast monsters",               DmFlag::FastMonsters),
    InvertedRule("Allow jump",          DmFlag::NoJump),
    InvertedRule("Allow freelook",      DmFlag::NoFreeLook),
    InvertedRule("Friendly fire",       DmFlag::NoFriendlyFire),
    Text(),
    Choice("Teamplay", "teamplay", OnOff),
});

// The numbers in the first three colour cvars match MessageLevels: msg0color belongs to level 0,
// "Item Pickup", and msg2color to level 2, "Critical Messages". Chat, team and centered messages
// have colours but no entry among the levels.
OptionMenu MessagesMenu({.title = "M_MESS"}, {
    Choice("Scale text in high res", "con_scaletext", OnOff),
    Choice("Minimum message level",  "msg",           MessageLevels),
    Text(),
    Header("Message Colors"),
    Text(),
    ColorChoice("Item Pickup",       "msg0color",     TextColors),
    ColorChoice("Obituaries",        "msg1color",     TextColors),
    ColorChoice("Critical Messages", "msg2color",     TextColors),
    ColorChoice("Chat Messages",     "msg3color",     TextColors),
    ColorChoice("Team Messages",     "msg4color",     TextColors),
    ColorChoice("Centered Messages", "msgmidcolor",   TextColors),
});

// Slider ranges read minimum, maximum, step. Brightness from 1 to 3 by 0.1 takes 20 steps, and
// screen size from 3 to 12 has ten positions.
OptionMenu DisplayMenu({.title = "M_VIDEO"}, {
    Action("Messages", Show<MessagesMenu>),
    Text(),
    Slider("Screen size",             "screenblocks",       {3, 12, 1}),
    Slider("Brightness",              "gamma",              {1, 3, 0.1f}),
    Choice("Crosshair",               "crosshair",          Crosshairs),
    Choice("Column render mode",      "r_columnmethod",     ColumnMethods),
    Choice("Detail mode",             "r_detail",           DetailModes),
    Choice("Stretch short skies",     "r_stretchsky",       OnOff),
    Choice("Stretch status bar",      "st_scale",           OnOff),
    Choice("Screen wipe style",       "wipetype",           Wipes),
    Choice("DirectDraw palette hack", "vid_palettehack",    OnOff),
    Text(),
    Choice("Use fuzz effect",         "r_drawfuzz",         NoYes),
    Choice("Rocket Trails",           "cl_rockettrails",    OnOff),
    Choice("Blood Type",              "cl_bloodtype",       BloodTypes),
    Choice("Bullet Puff Type",        "cl_pufftype",        PuffTypes),
    Text(),
    Choice("Rotate automap",          "am_rotate",          OnOff),
    Choice("Overlay automap",         "am_overlay",         OnOff),
    Choice("Standard map colors",     "am_usecustomcolors", YesNo),
});

// The indent is fixed at 177 here, while the other menus leave it at 0 and have it fitted to their
// widest label. The volume sliders do not share a scale: MIDI runs from 0 to 1, MOD from 0 to 64
// and sound from 0 to 15, so a number cannot be carried from one to another. Mouse y-axis has a
// step as large as its range, which leaves two positions, 0 and 1.
OptionMenu OptionsMenu({.title = "M_OPTTTL", .indent = 177}, {
    Action("Customize Controls", Show<ControlsMenu>),
    Action("Go to console",      GoToConsole),
    Action("Gameplay Options",   Show<GameplayMenu>),
    Action("Display Options",    Show<DisplayMenu>),
    Action("Set video mode",     M_ChooseVideoMode),
    Text(),
    Slider("Mouse sensitivity", "mouse_sensitivity", {3, 27, 1}),
    Slider("Mouse y-axis",      "m_forward",         {0, 1, 1}),
    Slider("MIDI music volume", "snd_midivolume",    {0, 1, 0.05f}),
    Slider("MOD music volume",  "snd_musicvolume",   {0, 64, 1}),
    Slider("Sound volume",      "snd_sfxvolume",     {0, 15, 1}),
    Choice("Always Run",        "cl_run",            OnOff),
    Choice("Always Mouselook",  "freelook",          OnOff),
    Choice("Invert Mouse",      "invertmouse",       OnOff),
    Choice("Lookspring",        "lookspring",        OnOff),
    Choice("Lookstrafe",        "lookstrafe",        OnOff),
});
// clang-format on

const OptionSetting ScreenSize("screenblocks");

// Changes the same cvar as the "Screen size" slider, so the slider shows the result. From 10,
// "sizeup" sets 11 and "sizedown" sets 9. The amount is a template argument because the command is
// given a function that takes none.
template <int Blocks>
void GrowView() {
    ScreenSize.Set(ScreenSize.Get() + Blocks);
    // Played on each call, without checking whether the value really changed.
    M_PlaySound(MenuSound::Adjust);
}

// The commands that open menus are wrapped in M_MenuCommand, while the two size commands below are
// passed bare, as they change a cvar and open nothing.
const ConsoleCommand optionsCommand("menu_options", M_MenuCommand<M_ChooseOptions>);
const ConsoleCommand keysCommand("menu_keys", M_MenuCommand<Show<ControlsMenu>>);
const ConsoleCommand gameplayCommand("menu_gameplay", M_MenuCommand<Show<GameplayMenu>>);
const ConsoleCommand displayCommand("menu_display", M_MenuCommand<Show<DisplayMenu>>);
const ConsoleCommand sizeDownCommand("sizedown", GrowView<-1>);
const ConsoleCommand sizeUpCommand("sizeup", GrowView<1>);

}  // namespace

// The menu object itself is private to this file, so this is the way in for code elsewhere.
void M_ChooseOptions() { M_PushMenu(OptionsMenu); }

// An OptionSetting built from a name only stores that name, so building the tables above does not
// reveal a wrong one; this check does. A new menu in this file must be added to the list, or its
// names go unchecked.
void M_RequireOptionCvars() {
    for (const OptionMenu* menu : {&ControlsMenu, &GameplayMenu, &MessagesMenu, &DisplayMenu, &OptionsMenu}) {
        menu->RequireCvars();
    }
    // ScreenSize belongs to no menu, so the loop does not reach it. "sizeup" is the name given for
    // its user and stands for both size commands.
    ScreenSize.RequireCvar("sizeup");
    M_RequireVideoMenuCvars();
}
