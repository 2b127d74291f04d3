#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/rig/paths.h"
#include "toolkit/platform/terminal.h"

namespace kova::test {

/// What to run, where, and on what kind of terminal.
struct Launch {
    std::filesystem::path program;
    std::filesystem::path directory;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    std::string term = "tmux-256color";
    int columns = screenColumns;
    int rows = screenRows;
    bool transcribed = false;  ///< keeps all that the program writes, for Tmux::transcript
};

/// A real program on a real terminal: a tmux server of its own, which ends with the test, however that ends.
/// Texts are in UTF-8. The program runs freely, so wait for a screen before typing at it or looking at it.
/// A wait that runs out throws, and shows the screen.
///
///     Tmux tmux({.program = binDirectory() / "TRIPKEEP", .directory = data.path()});
///     tmux.waitFor("Databases").presses(Key::AltS).fills("ls").waitFor("Press any key");
class Tmux {
public:
    explicit Tmux(const Launch& launch);
    Tmux(const Tmux&) = delete;
    Tmux& operator=(const Tmux&) = delete;
    ~Tmux();

    /// Wherever a key may stand, a text stands for its bytes. Key::Esc is sent in a form that cannot merge
    /// with the next key; the text "\x1B" is the bare byte.
    template <class... Keys>
    Tmux& presses(const Keys&... keys) {
        (press(keys), ...);
        return *this;
    }

    /// Types each text and Enter after it.
    template <class... Texts>
    Tmux& fills(const Texts&... texts) {
        (presses(texts, Key::Enter), ...);
        return *this;
    }

    Tmux& waitFor(std::string_view text);
    Tmux& waitUntilGone(std::string_view text);
    /// `what` describes the condition, for the failure's message.
    Tmux& waitUntil(const std::function<bool()>& condition, std::string_view what);

    /// All rows, one to a line, without the blanks at their ends. After the program: what it has left.
    std::string screen() const;
    /// The same with the escape sequences that give colours and styles.
    std::string colouredScreen() const;
    std::string row(int row) const;
    Position cursor() const;
    /// All that a transcribed program has written to its terminal, screens that nobody waited for included.
    std::string transcript() const { return control_.read("transcript"); }

    Tmux& resize(int columns, int rows);
    Tmux& signal(int number);
    /// Takes the terminal away, as closing its window would.
    Tmux& hangUp();

    /// Waits for the program to end. Death by a signal gives 128 and the signal's number.
    int exitStatus();
    /// Waits for the program to end. Are the terminal's modes, screen, keypad and cursor as they were?
    bool terminalRestored();
    /// Whether the keypad sends what its keys say, rather than its codes for programs.
    bool keypadNumeric() const;

private:
    void press(Key key);
    void press(std::string_view text);
    /// Runs a tmux command and gives its output.
    std::string tmux(const std::string& command) const;
    std::string client() const;

    ScratchDirectory control_;  ///< the server's socket, and what the start script notes
    std::FILE* watchdog_ = nullptr;
};

}  // namespace kova::test
