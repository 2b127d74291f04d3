/*
 * Runs two vertical menus, each a loop that draws the items, waits in Console::getKey() and moves
 * the highlight. Items count from 1 and form a ring, so the highlight wraps at both ends. The
 * cursor is hidden while a menu runs and shown again before it returns; an empty menu returns
 * before touching the screen.
 */
#include "toolkit/screen/menus.h"

#include "toolkit/screen/glyphs.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

/// The item so many steps away in a ring of items numbered from 1.
int stepAround(int item, int steps, int count) {
    // Adding count keeps the remainder from going negative: from item 1 of 5, one step up is (0 -
    // 1 + 5) % 5 + 1 = 5. Steps below -count would break this.
    return (item - 1 + steps + count) % count + 1;
}

/// Where Up, Down, Home or End takes the highlight; nothing for any other key.
std::optional<int> moveAround(Key key, int item, int count) {
    switch (key) {
    case Key::Up: return stepAround(item, -1, count);
    case Key::Down: return stepAround(item, 1, count);
    case Key::Home: return 1;
    case Key::End: return count;
    default: return std::nullopt;
    }
}

/// The item of a numbered menu that a digit or a function key stands for. "0" and F10 stand for the last.
std::optional<int> numberedItem(Key key, int count) {
    if (key == keyOf('0') || key == Key::F10) return count;
    const int number = isDigit(characterOf(key)) ? characterOf(key) - '0' : functionNumber(key);
    // The last item does not answer to its own position: of 5 items, 1 to 4 are numbers, 5 gives
    // nothing and 0 gives the fifth.
    return number >= 1 && number < count ? std::optional(number) : std::nullopt;
}

void drawNumberedItems(Screen& screen, int top, std::span<const std::string_view> items, int current) {
    const int count = static_cast<int>(items.size());
    const int width = longestOf(items);
    // The "(n) " before each item adds four columns: with a width of 20, the lines run from column
    // 28 to 51.
    const int left = roundToInt(38 - width / 2.0);
    for (int item = 1; item <= count; ++item) {
        screen.printAt(top + item - 1, left, item == current ? Clr::MenuHi : Clr::Menu,
                       join('(', decimalText(item % count), ") ", leftJustify(items[item - 1], width)));
    }
}

}  // namespace

int menu(Console& console, int top, std::span<const std::string_view> items, int start) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return 0;
    console.cursorOff();
    console.printAt(statusRow, 1, Clr::Help,
                    join("  Move Cursor with (", glyph::arrowUp, ' ', glyph::arrowDown,
                         ") or press a number and then ENTER, OR  Press an F key.  "));
    int current = start >= 1 && start <= count ? start : 1;
    drawNumberedItems(console, top, items, current);
    for (bool chosen = false; !chosen;) {
        const Key key = console.getKey();
        const std::optional<int> numbered = numberedItem(key, count);
        const std::optional<int> next = numbered ? numbered : moveAround(key, current, count);
        // Enter and function keys choose at once, while a digit only moves the highlight and
        // leaves the choice to Enter.
        chosen = key == Key::Enter || (numbered && !hasCharacter(key));
        // None is what getKey() returns after Alt-S, so it gets no beep.
        if (!next && !chosen && key != Key::None) console.beep();
        current = next.value_or(current);
        drawNumberedItems(console, top, items, current);
    }
    console.cursorOn();
    // The remainder turns the last item into 0, the number it is drawn with.
    return current % count;
}

std::optional<int> memWind2(Console& console, Position corner, int width, Ink frame,
                            std::span<const std::string_view> items) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return std::nullopt;
    console.cursorOff();
    console.boxSingle({corner.row, corner.col, corner.row + count + 1, corner.col + width + 1}, frame);
    int current = 1;
    Key key = Key::None;
    while (key != Key::Enter && key != Key::Esc) {
        for (int item = 1; item <= count; ++item) {
            console.printAt(corner.row + item, corner.col + 1, item == current ? Clr::Current : Clr::List,
                            join(items[item - 1], blanks(width - lengthOf(items[item - 1]))));
        }
        key = console.getKey();
        current = moveAround(key, current, count).value_or(current);
        // The search for an item that is not blank goes on in the direction of travel, and upwards
        // from End. With "A", "", "C", Down from 1 lands on 2 and moves on to 3.
        const int onward = key == Key::Up || key == Key::End ? -1 : 1;
        // At most count steps, so a list of nothing but blank items cannot loop for ever.
        for (int steps = 0; steps < count && isBlank(items[current - 1]); ++steps) {
            current = stepAround(current, onward, count);
        }
    }
    console.cursorOn();
    return key == Key::Enter ? std::optional(current) : std::nullopt;
}

}  // namespace kova
