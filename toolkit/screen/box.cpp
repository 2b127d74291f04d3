/*
 * Draws framed boxes in a fixed order: filling, border, then title, each over the one before. The
 * growing animation needs the console because it shows every step but the last. openBox adds a
 * Window that ties the box to a scope.
 */
#include "toolkit/screen/box.h"

#include "toolkit/screen/glyphs.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

constexpr int explodeSteps = 8;
constexpr std::chrono::milliseconds explodeStepTime{6};

/// Grows a blank, double-framed box from the centre of the area until it covers it.
void explode(Console& console, Rect area, Ink ink) {
    for (int stepsLeft = explodeSteps - 1; stepsLeft >= 0; --stepsLeft) {
        // For rows 1 to 25 the first step has 24 * 7 / 16 = 10, so the box starts at rows 11 to
        // 15. The last step has 0 and covers the area exactly.
        const int rowsShort = (area.bottom - area.top) * stepsLeft / (2 * explodeSteps);
        const int colsShort = (area.right - area.left) * stepsLeft / (2 * explodeSteps);
        const Rect grown{area.top + rowsShort, area.left + colsShort, area.bottom - rowsShort,
                         area.right - colsShort};
        console.fill(grown, ink);
        console.boxDouble(grown, ink);
        if (stepsLeft > 0) console.showFor(explodeStepTime);
    }
}

void drawTitle(Screen& screen, const Box& box) {
    screen.printAt(box.area.top, box.titleCol, box.titleInk, box.title);
    if (box.border == Border::None) return;
    const bool single = box.border == Border::Single;
    const Attr attr = screen.attrOf(box.ink);
    // The title's brackets take the cells on both sides of it, so titleCol has to leave a column
    // free on its left.
    screen.writeCell(box.area.top, box.titleCol - 1,
                     {single ? glyph::titleOpen : glyph::doubleTitleOpen, attr});
    screen.writeCell(box.area.top, box.titleCol + lengthOf(box.title),
                     {single ? glyph::titleClose : glyph::doubleTitleClose, attr});
}

}  // namespace

void drawBox(Console& console, const Box& box) {
    if (box.fill == Fill::Blank) console.fill(box.area, box.ink);
    // This leaves a double frame even with Border::None; Border::Single then draws over it.
    if (box.fill == Fill::Explode) explode(console, box.area, box.ink);
    if (box.border == Border::Single) console.boxSingle(box.area, box.ink);
    if (box.border == Border::Double) console.boxDouble(box.area, box.ink);
    if (!box.title.empty()) drawTitle(console, box);
}

Window openBox(Console& console, const Box& box) {
    // The window comes before the drawing, so that it saves the screen without the box.
    Window window(console, box.area);
    drawBox(console, box);
    return window;
}

}  // namespace kova
