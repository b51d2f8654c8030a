/*
 * Builds the main menu, the help pages and the questions asked before quitting or ending a game. A
 * line of the menu calls a routine that pushes another menu, opens a message box or plays a
 * refusal; the console commands reach some of the same routines after opening the menus. What a
 * question leads to, such as Quit, is handed to the message box and runs only on a yes.
 * M_InitMainMenu fits the finished menu to the edition.
 */
#include "game/ui/menus/main_menu.h"

#include "core/console/command.h"
#include "core/exit_functions.h"
#include "core/input_event.h"
#include "core/text/string_table.h"
#include "core/text/strings.h"
#include "game/flow/title_cycle.h"
#include "game/ui/menus/classic_menu.h"
#include "game/ui/menus/message_box.h"
#include "platform/tic_clock.h"
#include "render/canvas/page.h"
#include "sound/sound.h"
#include "world/edition.h"
#include "world/game_state.h"

namespace {

constexpr int QuitSoundSeventieths = 105;

// The first line is the replaceable QUITMSG text, read when the question is asked.
constexpr const char* Farewells[] = {
    nullptr,
    "The automata will keep working\nwhether you watch them or not.",
    "Surface too fast\nand you will get the bends.",
    "There is still brass down there\nwith your name on it.",
    "Go on, then.\nThe lamps will gutter without you.",
    "Something green just blinked\nbehind you. Leaving so soon?",
    "Your air will last.\nIt is your nerve that is running low.",
    "The foundry has waited a century.\nIt can wait until tomorrow.",
    "Hang up the helmet now\nand the crabs will move in.",
    "The stars are almost in the lens.\nAnd you want to look away?",
    "Every salvager says\nthey will be back.",
    "Mind the ladder on your way up.\nIt is slippery.",
};

// The edition with numbered maps has no help line, and only one help page.
bool HasShortMainMenu() {
    // Both flags are needed; one alone leaves the main menu and the help pages at full length.
    return Edition.flags.HasAll(Flags(EditionFlag::MenuFourthEpisode) | EditionFlag::MenuNoEpisodes);
}

// A picture over the whole screen. Enter turns the page.
class HelpPage final : public Menu {
public:
    HelpPage(int number, HelpPage* nextPage) : Menu(0), page(number), next(nextPage) {}

    void Draw() override { V_DrawEditionPage(Edition.infoPages[page]); }

    void Press(const InputEvent& key) override {
        if (key.Key == KeyCode::Escape) M_GoBack();
        if (key.Key != KeyCode::Enter) return;
        // The first page leads to the second when the edition names one. After the last page the
        // stack is emptied before the main menu is pushed, so that Escape from there closes the
        // menus instead of going back through the help.
        if (next != nullptr && next->Exists() && !HasShortMainMenu()) {
            M_PushMenu(*next);
        } else {
            M_ReturnToMainMenu();
            M_PushMenu(M_MainMenu());
        }
        M_PlaySound(MenuSound::Choose);
    }

private:
    bool Exists() const { return *Edition.infoPages[page] != '\0'; }

    int page;
    HelpPage* next;
};

HelpPage SecondHelpPage(1, nullptr);
HelpPage FirstHelpPage(0, &SecondHelpPage);

void ChooseHelp() { M_PushMenu(FirstHelpPage); }

void Quit() {
    if (!NetGame && !Edition.quitSounds.empty()) {
        // The pick changes every 4 tics: with 8 sounds, tic 90 gives 90 / 4 = 22, and 22 % 8 = 6.
        const std::size_t pick = static_cast<unsigned>(gametic) / 4 % Edition.quitSounds.size();
        S_PlayLocal(EntityChannel::Voice, Edition.quitSounds[pick], 1, ATTEN_SURROUND);
        // Waits 105 seventieths, one and a half seconds, so that the sound can be heard before the
        // program ends. A net game or an edition without quit sounds skips both.
        I_WaitSeventieths(QuitSoundSeventieths);
    }
    I_Exit(0);
}

void ChooseQuit() {
    const char* farewell = Farewells[static_cast<unsigned>(gametic) % std::size(Farewells)];
    if (farewell == nullptr) farewell = D_String(StringId::QUITMSG).c_str();
    M_OpenMessageBox(Format("%s\n\n%s", farewell, D_String(StringId::DOSY).c_str()), Quit);
}

// Outside a user game there is only the refusal sound. In a net game the box gets no routine for a
// yes, which makes it a mere notice.
void ChooseEndGame() {
    if (!UserGame) {
        M_PlaySound(MenuSound::Refuse);
    } else if (NetGame) {
        M_OpenMessageBox(D_String(StringId::NETEND));
    } else {
        M_OpenMessageBox(D_String(StringId::ENDGAME), D_BeginTitleSequence);
    }
}

// An item holds a plain function pointer that takes a line. This makes one from a routine without
// arguments, fixed at compile time because such a pointer can carry no state.
template <void (*Routine)()>
void OnAnyLine(int) {
    Routine();
}

constexpr std::string_view HelpLinePicture = "M_RDTHIS";

ClassicMenu MainMenu({.x = 97, .y = 64, .pictures = {{"M_VARN", 94, 2}}},
                     {
                         {"M_NGAME", 'n', OnAnyLine<M_ChooseNewGame>},
                         {"M_LOADG", 'l', OnAnyLine<M_ChooseLoad>},
                         {"M_SAVEG", 's', OnAnyLine<M_ChooseSave>},
                         {"M_OPTION", 'o', OnAnyLine<M_ChooseOptions>},
                         {"M_PSETUP", 'p', OnAnyLine<M_ChoosePlayerSetup>},
                         {HelpLinePicture, 'r', OnAnyLine<ChooseHelp>},
                         {"M_QUITG", 'q', OnAnyLine<ChooseQuit>},
                     });

void ShowMainMenu() { M_PushMenu(MainMenu); }

const ConsoleCommand mainCommand("menu_main", M_MenuCommand<ShowMainMenu>);
const ConsoleCommand helpCommand("menu_help", M_MenuCommand<ChooseHelp>);
const ConsoleCommand endGameCommand("menu_endgame", M_MenuCommand<ChooseEndGame>);
const ConsoleCommand quitCommand("menu_quit", M_MenuCommand<ChooseQuit>);

}  // namespace

Menu& M_MainMenu() { return MainMenu; }

void M_InitMainMenu() {
    if (!HasShortMainMenu()) return;
    // The line is found by its picture, so the order of the items may change freely.
    std::erase_if(MainMenu.items, [](const ClassicMenuItem& item) { return item.picture == HelpLinePicture; });
    // One line of 16 rows fewer: moving the rest down by 8 keeps the menu's middle in place. A
    // second call would move it again.
    MainMenu.layout.y += ClassicMenu::LineHeight / 2;
}

void M_LeaveFullConsole() {
    // Any other phase is left as it is, so callers need not check first.
    if (GamePhase == GP_FullConsole) GamePhase = GP_StartFromConsole;
}
