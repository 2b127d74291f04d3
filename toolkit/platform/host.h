#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kova {

/// An executable that lies beside the running program.
struct ProgramFile {
    std::string path;
    std::int64_t size = 0;
};

/// Free memory in bytes.
struct MemoryFigures {
    std::int64_t stack = 0;
    std::int64_t strings = 0;
    std::int64_t available = 0;
};

/// The operating system around the program: its environment and other programs.
class Host {
public:
    virtual ~Host() = default;

    /// The bytes that the sign-on program has published for this user, if it has.
    virtual std::optional<std::string> signOnBlock() const = 0;
    /// The executable NAME or NAME.EXE, in any case. Anything but a plain name finds nothing.
    virtual std::optional<ProgramFile> findProgram(std::string_view name) const = 0;
    /// Runs a command through the command interpreter and waits for it; without one, the interpreter itself.
    virtual void runCommand(std::optional<std::string_view> command) = 0;
    virtual MemoryFigures memory() const = 0;

    /// Takes the data directory's turn to hand over, waiting a moment while another station hands over, so
    /// that no two stations write one hand-over file at once. The turn passes to the program that takes this
    /// one's place, which gives it up once it has read its hand-over file.
    virtual void takeHandOverTurn() = 0;
    /// Gives up the turn that this program took or was passed, if it holds one.
    virtual void handOverDone() = 0;
};

}  // namespace kova
