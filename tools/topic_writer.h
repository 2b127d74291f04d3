#pragma once

#include <string_view>

#include "toolkit/values/colours.h"
#include "tools/picture.h"
#include "tools/source.h"

namespace kova {

/// Where a topic goes and how it looks.
struct TopicStyle {
    Position corner;
    int height = 0;  ///< of the area that the topic blanks and must stay in; 0 for none
    int width = 0;
    Clr ink = Clr::Data;
    char rule = ' ';  ///< the frame line, if any, that runs through the area
};

/// Lays lines of code page 437 out in a picture, from the top down. Throws SourceMistake.
class TopicWriter {
public:
    TopicWriter(Picture& picture, const TopicStyle& style);

    /// A row as it stands: frames take the colour of labels, and braces enclose a heading.
    void draw(std::string_view line);
    /// A paragraph, on as many rows as it needs. A blank on each side sets it off from a rule.
    void wrap(std::string_view text);

private:
    void fillRows(std::string_view text);
    void requireRoom(int length) const;
    void put(int offset, char character, Clr ink);

    Picture& picture_;
    TopicStyle style_;
    int height_;  ///< the room that there is
    int width_;
    int rowsUsed_ = 0;
    ColourSet colours_ = colorColor();
};

}  // namespace kova
