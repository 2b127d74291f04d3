#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "toolkit/forms/field.h"
#include "toolkit/screen/console.h"

namespace kova {

/// One line of input on the screen.
struct LineEdit {
    int row = 1;
    int col = 1;
    int length = 1;
    FieldType type = FieldKind::Text;
    int editPos = 1;               ///< where the cursor starts
    bool editNoBlank = false;      ///< Enter leaves the text behind the cursor alone
    bool anyCharacter = false;     ///< takes every printable character as typed, for commands and paths
    std::function<void()> onAltB;  ///< when set, Alt-B calls it and the editing goes on
    std::function<void(std::string&)> editHook;  ///< Alt-D in a phone field
};

struct LineEditEnd {
    Key key = Key::None;  ///< the key that left the line; Left and Right do so only at its ends
    int editPosOut = 1;   ///< where the cursor stood
};

/// Draws a field that starts at `col` together with the one character on each side of it, which `bracketed`
/// includes. What does not fit in the row is left out.
void showField(Screen& screen, int row, int col, Ink ink, std::string_view bracketed);

/// Lets the user edit `text`, which comes back exactly `length` characters long.
LineEditEnd fldEdit(Console& console, const LineEdit& line, std::string& text);

}  // namespace kova
