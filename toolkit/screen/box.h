#pragma once

#include <string_view>

#include "toolkit/screen/console.h"

namespace kova {

enum class Fill { None, Blank, Explode };
enum class Border { None, Single, Double };

/// A framed box, with a title in its top line if it has one.
struct Box {
    Rect area;
    Ink ink = Clr::Frame;
    Fill fill = Fill::Blank;
    Border border = Border::Single;
    std::string_view title;
    int titleCol = 0;
    Ink titleInk = Clr::Status;
};

/// Draws a box over what is there.
void drawBox(Console& console, const Box& box);

/// Draws a box that is taken away again when the result goes out of scope.
Window openBox(Console& console, const Box& box);

}  // namespace kova
