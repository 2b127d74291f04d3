#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/platform/machine.h"

namespace kova {

/// The directory that holds the running program.
std::filesystem::path programDirectory();

/// Whether input and output are both a terminal.
bool hasTerminal();

/// Keeps freed memory for the next use. Fresh memory costs more than the reading of a file into it, and a
/// report reads one aircraft's files after another.
void keepFreedMemory();

/// Runs another program in this one's place; `arguments` are the words after its name. No destructor runs,
/// so let the LinuxMachine go first. It comes back only by throwing std::system_error.
[[noreturn]] void replaceProgram(const std::string& path, const std::vector<std::string>& arguments);

/// The real devices, with the current directory as the data directory. There is one at a time: it holds the
/// terminal from its construction to its destruction, and keys that were not asked for stay typed ahead.
class LinuxMachine {
public:
    /// Throws std::runtime_error, with a line for the user, when the terminal cannot show a full screen.
    LinuxMachine();
    ~LinuxMachine();

    Machine machine();

private:
    struct Devices;
    std::unique_ptr<Devices> devices_;
};

}  // namespace kova
