#pragma once

// Texts are strings of code page 437 bytes. A "blank" is the space character and nothing else.

#include <span>
#include <string>
#include <string_view>

namespace kova {

/// A character's code, 0 to 255.
constexpr int codeOf(char character) {
    return static_cast<unsigned char>(character);
}

/// Empty, or nothing but blanks.
constexpr bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

constexpr bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

constexpr bool contains(std::string_view text, char character) {
    return text.find(character) != std::string_view::npos;
}

/// A text's length in the type that columns and widths have.
constexpr int lengthOf(std::string_view text) {
    return static_cast<int>(text.size());
}

/// The length of the longest text; 0 when there is none.
int longestOf(std::span<const std::string_view> texts);

/// Up to `count` characters from `position`, counted from 1; what lies outside the text is left out.
std::string mid(std::string_view text, int position, int count);

/// The text without blanks at either end.
std::string trim(std::string_view text);
std::string trimRight(std::string_view text);

/// a to z become A to Z; every other character stays.
char upper(char character);
std::string upper(std::string_view text);

/// A count below 1 gives the empty text.
std::string repeated(char character, int count);
std::string blanks(int count);

/// The first `width` characters of the text followed by blanks.
std::string leftJustify(std::string_view text, int width);
/// The last `width` characters of blanks followed by the text.
std::string rightJustify(std::string_view text, int width);

/// Blanks in front of the text up to the width. A longer text stays whole.
std::string padLeft(std::string_view text, int width);

/// The texts one after another. Unlike operator+ it takes views.
template <class... Texts>
std::string join(const Texts&... texts) {
    std::string joined;
    ((joined += texts), ...);
    return joined;
}

}  // namespace kova
