/*
 * Sends the engine's log to a temporary file while a PrintedText lives and reads it back, with
 * Take moving an offset past the text already handed out.
 */
#include "support/printed.h"

#include "core/console/command.h"
#include "core/console/print.h"

PrintedText::PrintedText() { C_OpenLog(folder.Path("log")); }

PrintedText::~PrintedText() { C_CloseLog(); }

std::string PrintedText::Text() const { return folder.Read("log").substr(taken); }

std::string PrintedText::Take() {
    std::string text = Text();
    taken += text.size();
    return text;
}

std::string OutputOf(std::string_view consoleText) {
    const PrintedText printed;
    C_ExecuteText(consoleText);
    return printed.Text();
}
