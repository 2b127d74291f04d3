#pragma once

#include <array>
#include <cstddef>

#include "toolkit/platform/terminal.h"

namespace kova {

/// What a text is, which decides its attribute in the colour and in the monochrome scheme.
enum class Clr {
    Help,     ///< hints, key lines, menu bar titles
    Data,     ///< data and most labels
    Error,    ///< errors and warnings
    Locate,   ///< the type-ahead line of a table
    List,     ///< list lines, pull-down menus
    Current,  ///< the highlighted line of a list
    Frame,    ///< list frames, the highlighted bar title
    Blink,    ///< blinking notes
    Bar,      ///< the menu bar's box, prompts of the record editor
    Status,   ///< status and progress lines
    Title,    ///< titles in a screen's frame
    View,     ///< the report viewer's heading
    Menu,     ///< numbered menu items
    MenuHi,   ///< the highlighted numbered menu item
    Spare,
    Label,    ///< frames and field labels
    Caption,  ///< values that are shown and not typed
    Wait,     ///< " Please Wait"
    Prompt,   ///< the F1/F10 prompt, the sort's progress marker
    Note,     ///< "Press any key to continue...", the sort's progress bar
    Field,    ///< input fields; the last of the set
};

struct ColourSet {
    std::array<Attr, static_cast<std::size_t>(Clr::Field) + 1> attrs{};
    bool monochrome = false;

    Attr operator[](Clr use) const { return attrs[static_cast<std::size_t>(use)]; }
    Attr& operator[](Clr use) { return attrs[static_cast<std::size_t>(use)]; }
};

/// The scheme of a colour display.
ColourSet colorColor();
/// The scheme of a monochrome display.
ColourSet colorMono();

}  // namespace kova
