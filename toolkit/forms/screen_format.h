#pragma once

// The screen library as it is stored: a header, one index entry to a topic, then the compressed screens.
//
// A compressed screen is a stream of two-byte words that describes the display from its upper left corner,
// row after row. A word is a cell (character, attribute), or `runMark` and the number of times that the
// next cell is repeated, or two `runMark`s for the end.

#include "toolkit/files/record.h"
#include "toolkit/platform/terminal.h"

namespace kova {

/// The library's first record.
struct LibraryHeader : Record<16> {
    static constexpr Int32Field topicCount{13};
};

/// One topic of the library's index.
struct LibraryEntry : Record<16> {
    static constexpr TextField topic{1, 12};   ///< upper case; blank for none
    static constexpr Int32Field position{13};  ///< of its screen in the file, from 1
};

inline constexpr char runMark = '\xFF';
inline constexpr int longestRun = 254;

/// Stands for a cell that keeps what is on the display.
inline constexpr Cell transparentCell{'\x01', Attr{0x07}};

}  // namespace kova
