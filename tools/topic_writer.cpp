#include "tools/topic_writer.h"

#include <algorithm>

#include "toolkit/forms/screen_format.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

bool isFramePiece(char character) {
    return codeOf(character) >= 0xB3 && codeOf(character) <= 0xDA;
}

}  // namespace

TopicWriter::TopicWriter(Picture& picture, const TopicStyle& style)
    : picture_(picture),
      style_(style),
      height_(style.height > 0 ? style.height : screenRows + 1 - style.corner.row),
      width_(style.width > 0 ? style.width : screenColumns + 1 - style.corner.col) {
    if (style.corner.row + height_ - 1 > screenRows || style.corner.col + width_ - 1 > screenColumns) {
        throw SourceMistake("the area does not fit on the screen");
    }
    const Cell ground{style.rule, colours_[style.rule == ' ' ? style.ink : Clr::Label]};
    for (int row = 0; row < style.height; ++row) {
        for (int col = 0; col < style.width; ++col) {
            picture_.put({style.corner.row + row, style.corner.col + col}, ground);
        }
    }
}

void TopicWriter::draw(std::string_view line) {
    ++rowsUsed_;
    if (isBlank(line)) return;
    requireRoom(lengthOf(line));
    bool inHeading = false;
    for (int offset = static_cast<int>(line.find_first_not_of(' ')); offset < lengthOf(line); ++offset) {
        const char character = line[offset];
        if (character == '{' || character == '}') {
            inHeading = character == '{';
            put(offset, ' ', style_.ink);
        } else {
            put(offset, character,
                inHeading                 ? Clr::Status
                : isFramePiece(character) ? Clr::Label
                                          : style_.ink);
        }
    }
    if (inHeading) throw SourceMistake("\"{\" without \"}\"");
}

void TopicWriter::wrap(std::string_view text) {
    if (style_.rule == ' ') return fillRows(text);
    if (!text.empty()) fillRows(join(' ', text, ' '));
}

void TopicWriter::fillRows(std::string_view text) {
    do {
        const std::size_t length = lengthOf(text) <= width_ ? text.size() : text.rfind(' ', width_);
        const std::string_view line = text.substr(0, length);
        ++rowsUsed_;
        if (!line.empty()) requireRoom(lengthOf(line));
        for (int offset = 0; offset < lengthOf(line); ++offset) put(offset, line[offset], style_.ink);
        text.remove_prefix(std::min(text.find_first_not_of(' ', line.size()), text.size()));
    } while (!text.empty());
}

void TopicWriter::requireRoom(int length) const {
    if (length > width_) {
        throw SourceMistake(
            join("too wide: ", decimalText(length), " columns where ", decimalText(width_), " fit"));
    }
    if (rowsUsed_ > height_) {
        throw SourceMistake(join("too long: there is room for ", decimalText(height_),
                                 height_ == 1 ? " row of " : " rows of ", decimalText(width_), " columns"));
    }
}

void TopicWriter::put(int offset, char character, Clr ink) {
    picture_.put({style_.corner.row + rowsUsed_ - 1, style_.corner.col + offset},
                 character == '~' ? transparentCell : Cell{character, colours_[ink]});
}

}  // namespace kova
