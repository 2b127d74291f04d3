/*
 * Draws the messages, questions and title frame of the recordkeeping screens. Messages and
 * questions cover part of the screen for a while, and window objects put it back when the function
 * returns. Both forms of ynPrompt go through one routine, which repeats until a key maps to an
 * answer, and differ only in how they map keys.
 */
#include "flightlog/prompts.h"

#include "toolkit/screen/box.h"
#include "toolkit/screen/glyphs.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

/// Shows a question in a box and waits until `answerOf` makes something other than '\0' of a key.
template <class AnswerOf>
char ask(Console& console, std::string_view question, std::string_view hint, AnswerOf answerOf) {
    const std::string text = join(' ', trim(question), ' ');
    // The box is sized for at least 40 characters. On a screen of 80 columns that gives a left
    // edge of 18 and a right edge of 64, and a long question is held within the screen's edges.
    const int width = std::max(40, lengthOf(text));
    const int left = std::max(1, (screenColumns - width) / 2 - 2);

    console.cursorOff();
    // Declared before the box, so it is restored after the box has gone. It also covers the rows
    // that the fill below overwrites.
    const Window bottomRows(console, rows(23, statusRow));
    const Window box = openBox(console, {.area = {19, left, 23, std::min(screenColumns, left + width + 6)},
                                         .ink = Clr::List,
                                         .border = Border::Double});
    console.fill(rows(messageRow, statusRow), Clr::Status);
    // Centred by its length: 20 characters start in column 31 and end in column 50.
    console.printAt(21, 41 - lengthOf(text) / 2, Clr::Error, text);
    console.printAt(22, 24, Clr::List, hint);

    char answer = '\0';
    while (answer == '\0') {
        // Sounds with the question itself and again after each key that is no answer.
        console.beep();
        answer = answerOf(console.getKey());
    }
    console.cursorOn();
    return answer;
}

/// The key's letter if it is one of `keys`, "N" for F10, else '\0'.
char letterAmong(std::string_view keys, Key key) {
    // F10 gives 'N' even when `keys` has no N, so a caller must be ready for it.
    if (key == Key::F10) return 'N';
    const char letter = upper(characterOf(key));
    return contains(keys, letter) ? letter : '\0';
}

/// A title in the frame's top line, from `col` on.
void frameTitle(Console& console, int col, std::string_view title) {
    console.printAt(1, col, Clr::Label,
                    join(glyph::doubleTitleOpen, ' ', title, ' ', glyph::doubleTitleClose));
    // Recolours the title and the blank on each side of it, and leaves the frame pieces in the
    // label colour.
    console.attrFill(1, col + 1, Clr::Title, lengthOf(title) + 2);
}

}  // namespace

void flogMsg(Console& console, std::string_view text, int row, Ink ink, MessageWait wait) {
    // Saved before anything is printed, from the message's row down, so a prompt below it is
    // removed as well.
    const Window saved(console, rows(row, statusRow));
    const Console::MessageInSight message(console, row);
    console.printLine(row, ink, text);
    console.beep();
    // On line 25 the prompt would take the message's place.
    if (wait == MessageWait::Prompted && row != statusRow) {
        console.anyKeyWait();
    } else {
        console.getKey();
    }
}

bool ynPrompt(Console& console, std::string_view question) {
    const auto answerOf = [](Key key) { return letterAmong("YN", key); };
    return ask(console, question, "Press Y for Yes...OR...Press N for NO", answerOf) == 'Y';
}

char ynPrompt(Console& console, std::string_view question, std::string_view keys) {
    return ask(console, question, "",
               [&](Key key) { return key == Key::Right ? 'N' : letterAmong(keys, key); });
}

void screenTitle(Console& console, std::string_view task, int bottom) {
    console.boxDouble(rows(1, bottom), Clr::Label);
    frameTitle(console, 3, "Flight Log Recordkeeping");
    // The start depends on the length so that the title's closing piece always lands in column 78.
    // A task of 10 characters starts in column 65 and takes 14 columns with its frame.
    if (!task.empty()) frameTitle(console, 75 - lengthOf(task), task);
}

}  // namespace kova
