/*
 * Keeps a screen as a grid of cells and turns a set of screens into the bytes of a library. put
 * and paint change cells, and packScreen shortens runs of equal cells. packLibrary writes a
 * header, one index entry for each name and then the screens, to which the entries point by
 * position.
 */
#include "tools/picture.h"

#include "toolkit/forms/screen_format.h"

namespace kova {
namespace {

// A single cell takes two bytes and a run four: mark, count, character, attribute. A cell whose
// character is runMark must not get here, as it would read as the start of a run.
std::string packRun(Cell cell, int count) {
    std::string word{cell.character, static_cast<char>(cell.attr)};
    if (count == 1) return word;
    return std::string{runMark, static_cast<char>(count)} + word;
}

}  // namespace

Picture::Picture() {
    cells_.fill(transparentCell);
}

void Picture::put(Position place, Cell cell) {
    // Rows and columns count from 1. at refuses only an index outside the whole grid, so the
    // caller has to keep the column within its row.
    cells_.at((place.row - 1) * screenColumns + place.col - 1) = cell;
}

bool Picture::paint(std::string_view text, Attr attr) {
    std::string characters;
    for (const Cell& cell : cells_) characters += cell.character;
    // The rows are searched as one string, so a match may run over the end of a row into the next.
    for (auto at = characters.find(text); at != std::string::npos; at = characters.find(text, at + 1)) {
        for (std::size_t i = 0; i < text.size(); ++i) cells_[at + i].attr = attr;
    }
    return contains(characters, text);
}

std::string Picture::packScreen() const {
    // Transparent cells at the end are left out; those before the last visible cell are packed
    // like others.
    int end = screenRows * screenColumns;
    while (end > 0 && cells_[end - 1] == transparentCell) --end;

    std::string stream;
    for (int start = 0; start < end;) {
        int count = 1;
        while (count < longestRun && start + count < end && cells_[start + count] == cells_[start]) ++count;
        stream += packRun(cells_[start], count);
        start += count;
    }
    return stream + runMark + runMark;
}

std::string packLibrary(const std::vector<Topic>& topics) {
    int count = 0;
    for (const Topic& topic : topics) count += static_cast<int>(topic.names.size());
    LibraryHeader header;
    header.set(LibraryHeader::topicCount, count);

    // Positions count from 1, hence the + 1 after the header and the index.
    const int firstScreen = LibraryHeader::length + count * LibraryEntry::length + 1;
    std::string index(header.bytes());
    std::string screens;
    for (const Topic& topic : topics) {
        for (const std::string& name : topic.names) {
            LibraryEntry entry;
            entry.set(LibraryEntry::topic, name);
            // screens grows only after this loop, so all names of a topic get the same position.
            entry.set(LibraryEntry::position, firstScreen + lengthOf(screens));
            index += entry.bytes();
        }
        screens += topic.picture.packScreen();
    }
    return index + screens;
}

}  // namespace kova
