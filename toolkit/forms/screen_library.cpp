/*
 * Finds a topic's compressed screen, in the library kept in memory or in a file of its own, and
 * unpacks it onto the console. helpOpen has to run before help can find library topics: it loads
 * the bytes, and readIndex turns their index into the offsets from which scrLoad draws. A missing
 * library and a missing topic share one warning.
 */
#include "toolkit/forms/screen_library.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "toolkit/forms/screen_format.h"
#include "toolkit/screen/box.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

constexpr int cellCount = screenRows * screenColumns;

/// One cell, repeated.
struct Run {
    Cell cell;
    int count = 1;
};

/// Takes the next run off the stream; nothing at its end, marked or not.
std::optional<Run> takeRun(std::string_view& stream) {
    int count = 1;
    // The bytes FF 05 41 07 give an 'A' in attribute 07 five times. If fewer than two bytes are
    // left, even right after a count, the stream is over. A run takes at least two bytes off, so a
    // caller's loop comes to an end.
    if (stream.size() >= 2 && stream[0] == runMark) {
        if (stream[1] == runMark) return std::nullopt;
        count = codeOf(stream[1]);
        stream.remove_prefix(2);
    }
    if (stream.size() < 2) return std::nullopt;
    const Cell cell{stream[0], static_cast<Attr>(codeOf(stream[1]))};
    stream.remove_prefix(2);
    return Run{cell, count};
}

/// Whatever has a background and does not blink is reversed; everything else is plain.
Attr inMonochrome(Attr attr) {
    return attr >= Attr{0x10} && attr <= Attr{0x7F} ? Attr{0x70} : Attr{0x07};
}

}  // namespace

ScreenLibrary::ScreenLibrary(Console& console, Files& files) : console_(console), files_(files) {}

void ScreenLibrary::helpOpen(std::string_view name, Search search) {
    search_ = search;
    library_ = files_.loadSupplied(name).value_or("");
    // Runs for an empty library too, so that no offsets of an earlier one stay behind.
    readIndex();
    if (library_.empty()) helpMissing(name);
}

void ScreenLibrary::readIndex() {
    starts_.clear();
    const std::string_view bytes = library_;
    // The header fills the first place, hence the minus one. This caps the stored count: a file of
    // 40 bytes has at most 40 / 16 - 1 = 1 entry, and an empty one gives -1 and no pass of the
    // loop.
    const int entriesHeld = lengthOf(bytes) / LibraryEntry::length - 1;
    const int count = std::min(recordOf<LibraryHeader>(bytes)[LibraryHeader::topicCount], entriesHeld);
    for (int number = 1; number <= count; ++number) {
        const auto entry = recordOf<LibraryEntry>(bytes.substr(number * LibraryEntry::length));
        const int position = entry[LibraryEntry::position];
        if (!entry.isBlank(LibraryEntry::topic) && position >= 1 && position <= lengthOf(bytes)) {
            starts_.emplace(entry[LibraryEntry::topic], position - 1);
        }
    }
}

void ScreenLibrary::help(std::string_view topic) {
    const std::string key = upper(topic.substr(0, topic.find('\0', 1)));
    const bool drawn = search_ == Search::LibraryFirst ? drawFromLibrary(key) || drawFromFile(key)
                                                       : drawFromFile(key) || drawFromLibrary(key);
    if (!drawn) helpMissing(key);
}

bool ScreenLibrary::drawFromLibrary(std::string_view key) {
    const auto found = starts_.find(leftJustify(key, LibraryEntry::topic.width));
    if (found == starts_.end()) return false;
    scrLoad(console_, std::string_view(library_).substr(found->second));
    return true;
}

bool ScreenLibrary::drawFromFile(std::string_view key) {
    const std::string stream = isBlank(key) ? "" : files_.loadSupplied(key).value_or("");
    scrLoad(console_, stream);
    return !stream.empty();
}

void ScreenLibrary::helpMissing(std::string_view name) {
    if (std::exchange(warned_, true)) return;
    const Window window = openBox(console_, {.area = {10, 10, 15, 70}});
    console_.printAt(12, 14, Clr::Frame, join("WARNING -- The Help file ", name, " cannot be found!"));
    console_.printAt(13, 29, Clr::Frame, "Press any key to continue.");
    console_.getKey();
}

void scrLoad(Console& console, std::string_view stream) {
    const bool monochrome = console.settings().colours.monochrome;
    for (int next = 0; next < cellCount;) {
        const std::optional<Run> run = takeRun(stream);
        if (!run) return;
        // A run may go on into the next row, but is cut at the last cell of the screen.
        const int end = std::min(next + run->count, cellCount);
        const Cell cell{run->cell.character, monochrome ? inMonochrome(run->cell.attr) : run->cell.attr};
        // Compares the stored cell: in monochrome other attributes become 07 as well, and the
        // converted cell could pass for the transparent one.
        if (run->cell == transparentCell) next = end;
        for (; next < end; ++next) {
            console.writeCell(next / screenColumns + 1, next % screenColumns + 1, cell);
        }
    }
}

}  // namespace kova
