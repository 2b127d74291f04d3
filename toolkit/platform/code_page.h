#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kova {

/// The Unicode character that looks like a byte of code page 437 on the screen. It is never a control code.
char32_t glyphOf(char byte);

/// The byte of code page 437 for a typed character beyond ASCII, if there is one.
std::optional<char> typedByte(char32_t character);

/// Code page 437 text as the host's UTF-8, each byte beyond ASCII as the letter that the user saw.
std::string hostText(std::string_view text);

/// A character of UTF-8 text, and how many bytes it takes.
struct Utf8Character {
    char32_t code;
    std::size_t length;
};

/// The character that UTF-8 text begins with; none while the text holds only the start of one. A byte that
/// begins no character stands alone, for the Latin-1 character of its code.
std::optional<Utf8Character> firstCharacter(std::string_view utf8);

/// The host's UTF-8 text in code page 437, to be shown: a control code becomes a blank, and a character that
/// the code page lacks a "?".
std::string codePageText(std::string_view utf8);

/// The ASCII character that comes nearest to a byte's glyph.
char asciiLookalike(char byte);

}  // namespace kova
