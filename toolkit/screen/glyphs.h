/*
 * Names the code page 437 bytes used for arrows, frame lines and title brackets.
 */
#pragma once

/// The drawing characters of code page 437.
namespace kova::glyph {

// In ASCII these four are control codes, 0x1B being Esc, so they are arrows only where text is
// taken as code page 437.
inline constexpr char arrowUp = '\x18';
inline constexpr char arrowDown = '\x19';
inline constexpr char arrowRight = '\x1A';
inline constexpr char arrowLeft = '\x1B';

inline constexpr char line = '\xC4';              ///< ─
inline constexpr char doubleLine = '\xCD';        ///< ═
// The opening piece joins the line on its left and the closing piece the line on its right:
// ┤title├.
inline constexpr char titleOpen = '\xB4';         ///< ┤
inline constexpr char titleClose = '\xC3';        ///< ├
inline constexpr char doubleTitleOpen = '\xB5';   ///< ╡
inline constexpr char doubleTitleClose = '\xC6';  ///< ╞

}  // namespace kova::glyph
