#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "tests/rig/scripted_terminal.h"

namespace kova::test {

/// The hands on the keyboard. Wherever a key may stand, a text stands for its characters.
class User {
public:
    User(ScriptedTerminal& terminal, FixedClock& clock) : terminal_(terminal), clock_(clock) {}

    template <class... Keys>
    User& presses(const Keys&... keys) {
        (press(keys), ...);
        return *this;
    }

    User& types(std::string_view text) { return presses(text); }

    /// Types each text and Enter after it. An empty text leaves its field as it is.
    template <class... Texts>
    User& fills(const Texts&... texts) {
        (presses(texts, Key::Enter), ...);
        return *this;
    }

    /// Leaves keys in the keyboard's buffer without giving the program its turn.
    template <class... Keys>
    User& typesAhead(Keys... keys) {
        (terminal_.typeAhead(keys), ...);
        return *this;
    }

    /// Lets time pass with no key.
    User& waits(std::chrono::milliseconds time);

private:
    void press(Key key) { terminal_.press(key); }
    void press(std::string_view text);

    ScriptedTerminal& terminal_;
    FixedClock& clock_;
};

/// The eyes on the screen. Texts are in code page 437.
class ScreenView {
public:
    explicit ScreenView(const Frame& frame) : frame_(frame) {}

    std::string at(int row, int col, int length) const;
    /// A row without the blanks at its end.
    std::string row(int row) const;
    /// All rows, one to a line, with "#" for every character that is not ASCII.
    std::string text() const;
    Attr attr(int row, int col) const { return cell(row, col).attr; }
    Position cursor() const { return frame_.cursor; }

private:
    const Cell& cell(int row, int col) const { return frame_.cells.at((row - 1) * screenColumns + col - 1); }

    const Frame& frame_;
};

}  // namespace kova::test
