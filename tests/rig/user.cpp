/*
 * Turns texts into key presses for a scripted terminal, and reads texts back out of a frame's
 * cells, with rows and columns counted from 1.
 */
#include "tests/rig/user.h"

namespace kova::test {

User& User::waits(std::chrono::milliseconds time) {
    // The clock moves first, so that whatever the time-out sets off already reads the later time.
    clock_.advance(time);
    terminal_.timeOut();
    return *this;
}

void User::press(std::string_view text) {
    for (const char character : text) press(keyOf(character));
}

std::string ScreenView::at(int row, int col, int length) const {
    std::string text;
    for (int i = 0; i < length; ++i) text += cell(row, col + i).character;
    return text;
}

std::string ScreenView::row(int row) const {
    std::string text = at(row, 1, screenColumns);
    // In a blank row nothing is found, and npos + 1 wraps to 0, which erases the whole row.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string ScreenView::text() const {
    std::string text;
    for (int number = 1; number <= screenRows; ++number) {
        for (const char character : row(number)) {
            text += character >= ' ' && character <= '~' ? character : '#';
        }
        text += '\n';
    }
    return text;
}

}  // namespace kova::test
