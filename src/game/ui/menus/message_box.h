// The text that lies over the menus to ask a question, or to say why something cannot be done.
#pragma once

#include <optional>
#include <string>

struct InputEvent;

struct MenuMessage {
    std::string text;
    void (*onYes)() = nullptr;  // null for a notice, which any key takes away
};

inline std::optional<MenuMessage> MessageBox;

// However it is answered, the menus close with it.
void M_OpenMessageBox(std::string text, void (*onYes)() = nullptr);

// Returns false for a key that does not answer the question.
bool M_AnswerMessageBox(const InputEvent& key);
void M_DrawMessageBox();
