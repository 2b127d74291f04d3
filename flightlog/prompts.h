#pragma once

// The frame, messages and questions that the recordkeeping screens share.

#include <string_view>

#include "toolkit/screen/console.h"

namespace kova {

/// How a message waits for its key.
enum class MessageWait {
    Silent,    ///< the message says all there is to say
    Prompted,  ///< under "Press any key to continue..."
};

/// Shows a message on a row with a beep until a key is pressed, and puts the row back.
void flogMsg(Console& console, std::string_view text, int row, Ink ink = Clr::Error,
             MessageWait wait = MessageWait::Silent);

/// Asks a question in a box, to be answered with Y or N. F10 means no.
bool ynPrompt(Console& console, std::string_view question);

/// Asks for one of the upper-case letters in `keys` and returns it. F10 and Right mean "N".
char ynPrompt(Console& console, std::string_view question, std::string_view keys);

/// The double frame of a screen, with the program's name and the task at hand in its top line.
void screenTitle(Console& console, std::string_view task = {}, int bottom = messageRow);

}  // namespace kova
