// The load and save menus, and the quick forms of both, which reuse a slot chosen once.
#include <array>

#include "core/console/command.h"
#include "core/text/string_table.h"
#include "game/saves/savegame.h"
#include "game/ui/menus/classic_menu.h"
#include "game/ui/menus/main_menu.h"
#include "game/ui/menus/message_box.h"
#include "game/ui/menus/text_entry.h"
#include "world/game_state.h"

namespace {

constexpr std::size_t MaxDescriptionLength = SaveDescriptionSize - 1;

// Nothing for a slot without a file.
std::array<std::optional<std::string>, SaveSlotCount> SaveSlotText;

// Empty until a slot is chosen, and not cleared afterwards, so the quick commands may read it
// again when a message box is answered.
std::optional<int> QuickSaveSlot;
bool ChoosingQuickSlot = false;  // the next slot loaded or saved becomes the quick one

void OfferAsQuickSlot(int slot) {
    if (ChoosingQuickSlot) QuickSaveSlot = slot;
    ChoosingQuickSlot = false;
}

std::string SlotText(int slot) { return SaveSlotText[slot].value_or(D_String(StringId::EMPTYSTRING)); }

void Load(int slot) {
    G_RequestLoadGame(G_SavegamePath(slot));
    M_LeaveFullConsole();
    M_Close();
    OfferAsQuickSlot(slot);
}

void Save(int slot, const std::string& description) {
    G_RequestSaveGame(slot, description);
    // Keeps the cached text in step with the save, so the next quick prompt shows it without
    // reading the file.
    SaveSlotText[slot] = description;
    OfferAsQuickSlot(slot);
}

void AskForDescription(int slot) {
    // An empty slot starts with empty text, not with the placeholder from SlotText, which would
    // otherwise be saved as the description.
    TextEntry = MenuTextEntry{slot, SaveSlotText[slot].value_or(""), MaxDescriptionLength, Save};
}

class SlotMenu final : public ClassicMenu {
public:
    SlotMenu(std::string_view title, void (*choose)(int)) : ClassicMenu({80, 54, 0, {{title, 72, 28}}}, {}) {
        // Slot 0 gets the key '1', slot 1 the key '2', and so on. The item's index is the slot
        // number that Load and AskForDescription work with.
        for (int slot = 0; slot < SaveSlotCount; ++slot) items.push_back({"", static_cast<char>('1' + slot), choose});
    }

    void Draw() override {
        for (int slot = 0; slot < SaveSlotCount; ++slot) {
            M_DrawTextSlot(slot, layout.x, LineY(slot), SaveDescriptionSize, SlotText(slot));
        }
        ClassicMenu::Draw();
    }
};

SlotMenu LoadMenu("M_LOADG", Load);
SlotMenu SaveMenu("M_SAVEG", AskForDescription);

// Runs before either menu opens, so that both show the files as they are now. Only the load menu
// disables empty slots; a new save may go into one.
void M_LoadSlotDescriptions() {
    for (int slot = 0; slot < SaveSlotCount; ++slot) {
        SaveSlotText[slot] = G_SavegameDescription(G_SavegamePath(slot));
        LoadMenu.items[slot].enabled = SaveSlotText[slot].has_value();
    }
}

// Patches may replace the prompt, so it is no format: only its first "%s" means anything.
std::string QuickPrompt(StringId prompt) {
    std::string text = D_String(prompt);
    // Needs QuickSaveSlot to be set. The replacement happens once, so a "%s" within the save's own
    // description stays as it is.
    if (const std::size_t gap = text.find("%s"); gap != std::string::npos)
        text.replace(gap, 2, SlotText(*QuickSaveSlot));
    return text;
}

void QuickSave() {
    // Without a user's game there is a refusing sound; with one, but outside a level, nothing
    // happens.
    if (!UserGame) M_PlaySound(MenuSound::Refuse);
    if (!UserGame || GamePhase != GP_Level) return;
    if (QuickSaveSlot) {
        // Saves under the description the slot already has, so no text is asked for.
        M_OpenMessageBox(QuickPrompt(StringId::QSPROMPT), [] { Save(*QuickSaveSlot, SlotText(*QuickSaveSlot)); });
    } else {
        M_ChooseSave();
        // The checks above are at least as strict as those in M_ChooseSave, so the save menu has
        // opened by now, and the slot saved next becomes the quick one.
        ChoosingQuickSlot = true;
    }
}

void QuickLoad() {
    if (NetGame) {
        M_OpenMessageBox(D_String(StringId::QLOADNET));
    } else if (QuickSaveSlot) {
        M_OpenMessageBox(QuickPrompt(StringId::QLPROMPT), [] { Load(*QuickSaveSlot); });
    } else {
        // Opens the ordinary load menu without setting ChoosingQuickSlot, so loading from it does
        // not by itself choose a quick slot.
        M_ChooseLoad();
    }
}

const ConsoleCommand loadCommand("menu_load", M_MenuCommand<M_ChooseLoad>);
const ConsoleCommand saveCommand("menu_save", M_MenuCommand<M_ChooseSave>);
const ConsoleCommand quickSaveCommand("quicksave", M_MenuCommand<QuickSave>);
const ConsoleCommand quickLoadCommand("quickload", M_MenuCommand<QuickLoad>);

}  // namespace

void M_ChooseLoad() {
    if (NetGame) {
        M_OpenMessageBox(D_String(StringId::LOADNET));
        return;
    }
    M_LoadSlotDescriptions();
    M_PushMenu(LoadMenu);
}

// Without a user's game the player is told why saving is refused; outside a level the call does
// nothing.
void M_ChooseSave() {
    if (!UserGame) {
        M_OpenMessageBox(D_String(StringId::SAVEDEAD));
    } else if (GamePhase == GP_Level) {
        M_LoadSlotDescriptions();
        M_PushMenu(SaveMenu);
    }
}
