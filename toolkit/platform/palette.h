#pragma once

#include "toolkit/platform/terminal.h"

namespace kova {

/// The colours that a terminal has.
enum class Palette { Monochrome, Eight, Full };

/// How an attribute is shown on a terminal. The colours are the terminal's own numbers.
struct Look {
    short foreground = 7;
    short background = 0;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool underline = false;
    bool invisible = false;
};

Look lookOf(Attr attr, Palette palette);

}  // namespace kova
