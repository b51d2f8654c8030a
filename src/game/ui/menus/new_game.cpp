// Starting a game: the episode menu and the skill menu.
#include "core/console/command.h"
#include "core/text/string_table.h"
#include "game/demos/playback.h"
#include "game/flow/level_entry.h"
#include "game/ui/menus/classic_menu.h"
#include "game/ui/menus/main_menu.h"
#include "game/ui/menus/message_box.h"
#include "world/edition.h"
#include "world/game_state.h"
#include "world/map_record.h"
#include "world/settings.h"

namespace {

constexpr int NightmareLine = static_cast<int>(Skill::Nightmare);

int ChosenEpisode = 1;

void StartGame(int skillLevel) {
    // A demo puts the viewer's rules back as it ends, which would undo the choice made while it played.
    G_StopDemoPlayback();
    // Outside the full console the skill is latched for the new game. Inside, it would travel as a net command and
    // arrive a tic too late.
    M_LeaveFullConsole();
    skill.SetInt(skillLevel);
    G_RequestNewGame(G_MapNameFromNumbers(ChosenEpisode, 1));
    M_Close();
}

void ConfirmNightmare(int) {
    M_OpenMessageBox(D_String(StringId::NIGHTMARE), [] { StartGame(NightmareLine); });
}

ClassicMenu SkillMenu({.x = 48, .y = 63, .firstLine = 2, .pictures = {{"M_NEWG", 96, 14}, {"M_SKILL", 54, 38}}},
                      {
                          {"M_JKILL", 'i', StartGame},
                          {"M_ROUGH", 'h', StartGame},
                          {"M_HURT", 'h', StartGame},
                          {"M_ULTRA", 'u', StartGame},
                          {"M_NMARE", 'n', ConfirmNightmare},
                      });

void ChooseEpisode(int line) {
    ChosenEpisode = line + 1;
    M_PushMenu(SkillMenu);
}

ClassicMenu EpisodeMenu({.x = 48, .y = 63, .pictures = {{"M_EPISOD", 54, 38}}}, {{"M_EPI1", 'k', ChooseEpisode},
                                                                                 {"M_EPI2", 't', ChooseEpisode},
                                                                                 {"M_EPI3", 'i', ChooseEpisode}});

const ConsoleCommand newGameCommand("menu_game", M_MenuCommand<M_ChooseNewGame>);

}  // namespace

void M_InitEpisodeMenu() {
    if (Edition.flags.Has(EditionFlag::MenuFourthEpisode) && !Edition.flags.Has(EditionFlag::MenuNoEpisodes)) {
        EpisodeMenu.items.push_back({"M_EPI4", 't', ChooseEpisode});
    }
}

void M_ChooseNewGame() {
    if (NetGame && !DemoPlayback) {
        M_OpenMessageBox(D_String(StringId::NEWGAME));
    } else {
        M_PushMenu(MapsAreNumbered() ? SkillMenu : EpisodeMenu);
    }
}
