#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "toolkit/platform/key.h"

namespace kova {

inline constexpr int screenRows = 25;
inline constexpr int screenColumns = 80;

/// A DOS attribute byte: foreground in bits 0-3, background in bits 4-6, blink in bit 7.
enum class Attr : std::uint8_t {};

constexpr Attr blinking(Attr attr) {
    return static_cast<Attr>(static_cast<unsigned>(attr) | 0x80U);
}

struct Cell {
    char character = ' ';  ///< code page 437
    Attr attr{0x07};

    bool operator==(const Cell&) const = default;
};

/// A place on the screen; rows and columns count from 1.
struct Position {
    int row = 1;
    int col = 1;

    bool operator==(const Position&) const = default;
};

enum class CursorShape { Hidden, Underline, Block };

/// Everything the user sees at one moment.
struct Frame {
    std::array<Cell, screenRows * screenColumns> cells;  ///< row after row
    Position cursor;
    CursorShape cursorShape = CursorShape::Underline;
};

/// Thrown by the keyboard once the terminal is gone or the program has been told to end.
/// It is no std::exception, so that only the outermost handler catches it.
struct HangUp {
    int signal = 0;
};

/// The display and the keyboard.
class Terminal {
public:
    virtual ~Terminal() = default;

    /// False for the monochrome adapter.
    virtual bool hasColour() const = 0;
    virtual void show(const Frame& frame) = 0;
    virtual void bell() = 0;

    /// A key that has been typed already, if there is one.
    virtual std::optional<Key> pollKey() = 0;
    /// Blocks until a key is typed or the time is up; without a limit, until a key is typed.
    virtual std::optional<Key> waitKey(std::optional<std::chrono::milliseconds> limit) = 0;
    /// The pause between two frames of an animation. There is none while keys are waiting.
    virtual void pause(std::chrono::microseconds time) = 0;

    /// Gives the terminal to another program, which starts on a cleared screen below `greeting`'s first
    /// rows with the cursor where the frame has it.
    virtual void lend(const Frame& greeting) = 0;
    /// Takes the terminal back. What the other program wrote stays in sight, with `prompt` under it,
    /// until a key is typed.
    virtual void reclaim(std::string_view prompt) = 0;

    /// Gives the terminal up to a program that takes this one's place, leaving what was shown last in sight
    /// until that program draws. One of the system's own programs takes the screen over as it stands; for
    /// any other the text is written out on the terminal's ordinary screen, where it can follow.
    virtual void handOver(bool toOwnProgram) = 0;
};

}  // namespace kova
