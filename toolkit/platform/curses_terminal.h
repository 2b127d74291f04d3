#pragma once

#include <deque>
#include <string>

#include "toolkit/platform/curses_display.h"
#include "toolkit/platform/descriptor.h"
#include "toolkit/platform/signals.h"

namespace kova {

/// The real terminal.
///
/// It reads a byte at a time and no further than the key asked for, so what has been typed ahead stays with
/// the system, for a shell or for the program that takes over. Signals are held back and taken where keys
/// are, so they never break into a change of the files.
class CursesTerminal : public Terminal {
public:
    CursesTerminal();
    ~CursesTerminal() override;

    bool hasColour() const override { return display_.hasColour(); }
    void show(const Frame& frame) override { display_.show(frame); }
    void bell() override { display_.bell(); }

    std::optional<Key> pollKey() override;
    std::optional<Key> waitKey(std::optional<std::chrono::milliseconds> limit) override;
    void pause(std::chrono::microseconds time) override;

    void lend(const Frame& greeting) override { display_.leave(greeting); }
    void reclaim(std::string_view prompt) override;
    void handOver(bool toOwnProgram) override { display_.handOver(toOwnProgram); }

private:
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    std::optional<Key> readKey(Deadline deadline);
    /// Adds one byte to those read. False when the time is up first, or a signal came.
    bool readByte(Deadline deadline);
    void takeSignals();

    HeldSignals signals_{SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
    Descriptor signalNews_;  ///< readable while one of the signals waits
    CursesDisplay display_;
    KeyDecoder decoder_;
    std::chrono::milliseconds escapeDelay_;
    std::string bytes_;         ///< read, and not yet decoded
    std::deque<Key> heldKeys_;  ///< typed while the terminal was too small
    std::optional<HangUp> hangUp_;
};

}  // namespace kova
