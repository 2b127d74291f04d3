#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/platform/crash_guard.h"
#include "toolkit/platform/key_decoder.h"
#include "toolkit/platform/palette.h"
#include "toolkit/platform/terminal.h"

namespace kova {

/// What sets a terminal's keys to send what the key decoder reads, and what puts them back as they were.
struct KeyModes {
    std::string on;
    std::string off;
};

/// The key modes of a terminal whose description gives these texts for the keypad's transmit mode (`smkx`
/// and `rmkx`) and for leaving its meta mode (`rmm`).
KeyModes keyModes(std::string_view transmitOn, std::string_view transmitOff, std::string_view metaOff);

/// The terminal's screen and modes, through curses. It never reads the keyboard and never discards input.
class CursesDisplay {
public:
    /// Throws std::runtime_error when the terminal cannot show a full screen.
    CursesDisplay();
    CursesDisplay(const CursesDisplay&) = delete;
    CursesDisplay& operator=(const CursesDisplay&) = delete;
    ~CursesDisplay();

    bool hasColour() const { return palette_ != Palette::Monochrome; }
    /// Whether the terminal is too small, so that it shows a request to enlarge it in place of the frame.
    bool cramped() const { return cramped_; }
    /// What the terminal's description says its keys send.
    KeySequences keySequences() const;

    void show(const Frame& frame);
    void bell();
    /// Measures the terminal, sets its modes and draws everything anew.
    void repaint();

    /// Goes back to the terminal's ordinary screen and modes, and writes the rows above the cursor there.
    void leave(const Frame& greeting);
    /// After leave(): writes a line below what is there, and makes single keys readable.
    void prompt(std::string_view text);
    /// Ends what leave() began.
    void enter();
    /// Gives the terminal up for good to a program that takes this one's place, leaving the last frame in
    /// sight: on the screen as it stands, for a program that draws over it, or else written out on the
    /// terminal's ordinary screen.
    void handOver(bool keepScreen);

private:
    void measure();
    void paint();
    void setCursorShape(CursorShape shape);
    void stopCurses();
    /// Writes the first rows of a frame on the terminal's ordinary screen, which it clears first.
    void writeOut(const Frame& frame, int rows);
    /// The curses attributes, with the colour pair, for an attribute byte.
    unsigned rendition(Attr attr);

    bool unicode_;
    Palette palette_ = Palette::Monochrome;
    std::bitset<256> pairsDefined_;
    std::optional<CrashGuard> crashGuard_;
    Frame frame_{.cursorShape = CursorShape::Hidden};
    std::optional<CursorShape> cursorShape_;
    bool cramped_ = false;
    bool left_ = false;
    bool handedOver_ = false;
};

}  // namespace kova
