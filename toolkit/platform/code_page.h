#pragma once

#include <optional>

namespace kova {

/// The Unicode character that looks like a byte of code page 437 on the screen. It is never a control code.
char32_t glyphOf(char byte);

/// The byte of code page 437 for a typed character beyond ASCII, if there is one.
std::optional<char> typedByte(char32_t character);

/// The ASCII character that comes nearest to a byte's glyph.
char asciiLookalike(char byte);

}  // namespace kova
