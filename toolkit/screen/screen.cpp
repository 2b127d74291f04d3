#include "toolkit/screen/screen.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "toolkit/screen/glyphs.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

struct FramePieces {
    char topLeft;
    char topRight;
    char bottomLeft;
    char bottomRight;
    char across;
    char down;
};

constexpr FramePieces singleFrame{'\xDA', '\xBF', '\xC0', '\xD9', glyph::line, '\xB3'};
constexpr FramePieces doubleFrame{'\xC9', '\xBB', '\xC8', '\xBC', glyph::doubleLine, '\xBA'};

bool onScreen(int row, int col) {
    return row >= 1 && row <= screenRows && col >= 1 && col <= screenColumns;
}

std::int64_t cellIndex(std::int64_t row, std::int64_t col) {
    return (row - 1) * screenColumns + col - 1;
}

/// Those of `count` cells from `first` onward that the frame has.
std::span<Cell> cellRun(Frame& frame, std::int64_t first, std::int64_t count) {
    const std::int64_t size = std::ssize(frame.cells);
    const std::int64_t begin = std::clamp<std::int64_t>(first, 0, size);
    return std::span(frame.cells).subspan(begin, std::clamp(first + count, begin, size) - begin);
}

Rect clipped(Rect area) {
    return {std::max(area.top, 1), std::max(area.left, 1), std::min(area.bottom, screenRows),
            std::min(area.right, screenColumns)};
}

/// Visits the row and column of every cell of a rectangle that lies on the screen, in reading order.
template <class Visit>
void forEachCell(Rect area, Visit visit) {
    area = clipped(area);
    for (int row = area.top; row <= area.bottom; ++row) {
        for (int col = area.left; col <= area.right; ++col) visit(row, col);
    }
}

void drawFrame(Screen& screen, Rect area, Attr attr, const FramePieces& pieces) {
    forEachCell(area, [&](int row, int col) {
        if (row == area.top || row == area.bottom) {
            screen.writeCell(row, col, {pieces.across, attr});
        } else if (col == area.left || col == area.right) {
            screen.writeCell(row, col, {pieces.down, attr});
        }
    });
    screen.writeCell(area.top, area.left, {pieces.topLeft, attr});
    screen.writeCell(area.top, area.right, {pieces.topRight, attr});
    screen.writeCell(area.bottom, area.left, {pieces.bottomLeft, attr});
    screen.writeCell(area.bottom, area.right, {pieces.bottomRight, attr});
}

}  // namespace

void Screen::printAt(int row, int col, Ink ink, std::string_view text) {
    const Attr attr = attrOf(ink);
    const std::int64_t first = cellIndex(row, col);
    std::size_t next = std::max<std::int64_t>(-first, 0);
    for (Cell& cell : cellRun(frame_, first, lengthOf(text))) cell = {text[next++], attr};
}

void Screen::printLine(int row, Ink ink, std::string_view text) {
    printAt(row, 1, ink, leftJustify(text, screenColumns));
}

void Screen::attrFill(int row, int col, Ink ink, int count) {
    const Attr attr = attrOf(ink);
    for (Cell& cell : cellRun(frame_, cellIndex(row, col), count)) cell.attr = attr;
}

void Screen::fill(Rect area, Ink ink) {
    const Cell blank{' ', attrOf(ink)};
    forEachCell(area, [&](int row, int col) { writeCell(row, col, blank); });
}

void Screen::clear() {
    frame_.cells.fill({});
    locate(1, 1);
}

void Screen::boxSingle(Rect area, Ink ink) {
    drawFrame(*this, area, attrOf(ink), singleFrame);
}

void Screen::boxDouble(Rect area, Ink ink) {
    drawFrame(*this, area, attrOf(ink), doubleFrame);
}

void Screen::scrollWin(int lines, Rect area, Ink ink) {
    const Screen before = *this;
    fill(area, ink);
    if (lines == 0) return;
    forEachCell(area, [&](int row, int col) {
        const int source = row + lines;
        if (source >= area.top && source <= area.bottom) writeCell(row, col, before.readCell(source, col));
    });
}

Cell Screen::readCell(int row, int col) const {
    return onScreen(row, col) ? frame_.cells[cellIndex(row, col)] : Cell{};
}

void Screen::writeCell(int row, int col, Cell cell) {
    if (onScreen(row, col)) frame_.cells[cellIndex(row, col)] = cell;
}

Attr Screen::attrOf(Ink ink) const {
    const Clr* use = std::get_if<Clr>(&ink);
    return use != nullptr ? colours_[*use] : std::get<Attr>(ink);
}

Window::Window(Screen& screen, Rect area) : screen_(&screen), area_(area) {
    forEachCell(area_, [&](int row, int col) { saved_.push_back(screen.readCell(row, col)); });
}

Window::Window(Window&& other) noexcept
    : screen_(std::exchange(other.screen_, nullptr)), area_(other.area_), saved_(std::move(other.saved_)) {}

void Window::windRest() noexcept {
    if (screen_ == nullptr) return;
    auto next = saved_.begin();
    forEachCell(area_, [&](int row, int col) { screen_->writeCell(row, col, *next++); });
    screen_ = nullptr;
}

}  // namespace kova
