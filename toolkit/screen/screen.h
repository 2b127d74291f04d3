#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "toolkit/platform/terminal.h"
#include "toolkit/values/colours.h"

namespace kova {

inline constexpr int messageRow = 24;  ///< field prompts and messages
inline constexpr int statusRow = 25;   ///< key lines, progress and errors

/// The colour to write in: one of the colour set, or a fixed attribute.
using Ink = std::variant<Clr, Attr>;

/// A rectangle of cells, its edges included.
struct Rect {
    int top = 1;
    int left = 1;
    int bottom = screenRows;
    int right = screenColumns;
};

inline constexpr Rect wholeScreen{};

/// Whole rows, from `top` to `bottom`.
constexpr Rect rows(int top, int bottom) {
    return {top, 1, bottom, screenColumns};
}

/// Video memory. Drawing changes only this grid; whatever falls outside it is dropped.
class Screen {
public:
    explicit Screen(const ColourSet& colours) : colours_(colours) {}

    /// Writes a text from a cell onward, across row ends. The cursor stays where it is.
    void printAt(int row, int col, Ink ink, std::string_view text);
    /// Writes a whole row: the text, cut or padded to the screen's width.
    void printLine(int row, Ink ink, std::string_view text);
    /// Recolours cells and leaves their characters.
    void attrFill(int row, int col, Ink ink, int count);
    /// Blanks a rectangle.
    void fill(Rect area, Ink ink);
    /// Blanks the screen and puts the cursor at the top left.
    void clear();

    /// Draw a frame on the edges of a rectangle and leave its inside alone.
    void boxSingle(Rect area, Ink ink);
    void boxDouble(Rect area, Ink ink);

    /// Scrolls a rectangle up by `lines`, down when negative; 0 blanks it.
    void scrollWin(int lines, Rect area, Ink ink);

    /// A blank cell for a place outside the screen.
    Cell readCell(int row, int col) const;
    void writeCell(int row, int col, Cell cell);

    void locate(int row, int col) { frame_.cursor = {row, col}; }
    void cursorOn() { cursorSize(CursorShape::Underline); }
    void cursorOff() { cursorSize(CursorShape::Hidden); }
    void cursorSize(CursorShape shape) { frame_.cursorShape = shape; }

    Attr attrOf(Ink ink) const;
    const Frame& frame() const { return frame_; }

private:
    const ColourSet& colours_;
    Frame frame_;
};

/// Saves a rectangle of the screen and puts it back when it goes out of scope.
class [[nodiscard]] Window {
public:
    Window(Screen& screen, Rect area);
    Window(Window&& other) noexcept;
    Window& operator=(Window&&) = delete;
    ~Window() { windRest(); }

    /// Puts the saved cells back now.
    void windRest() noexcept;

private:
    Screen* screen_;  ///< null once restored
    Rect area_;
    std::vector<Cell> saved_;
};

}  // namespace kova
