#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/platform/descriptor.h"

namespace kova {

/// The shell that every system has.
inline constexpr const char* standardShell = "/bin/sh";

/// Another program, started with no signal held back. `words` are its name and its arguments.
///
/// One that is let go before it has been seen to end goes on by itself, and is reaped as soon as it ends.
class ChildProcess {
public:
    /// Starts it on this program's terminal. Throws std::system_error.
    explicit ChildProcess(const std::vector<std::string>& words);
    /// Starts it away from the terminal, in a session of its own, reading `input` and writing its standard
    /// error to `errors`; its standard output is dropped. Throws std::system_error.
    ChildProcess(const std::vector<std::string>& words, const Descriptor& input, const Descriptor& errors);
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ~ChildProcess();

    /// Whether it has ended, or does so within the limit.
    bool ends(std::chrono::milliseconds limit = {});
    /// Whether it has been seen to end with status 0.
    bool succeeded() const { return status_ == 0; }
    void signal(int number) const;
    /// Signals it and, when it was started away from the terminal, the programs that it started.
    void signalGroup(int number) const;

private:
    void letGo() noexcept;

    int id_ = 0;  ///< 0 once let go
    std::optional<int> status_;
};

/// From now on, reaps each child process that no ChildProcess waits for as soon as it ends: those that were
/// let go, and those that the program which ran before this one in the same process left behind.
void reapOtherChildren();

/// Words as the exec functions take them. They must outlive the result.
std::vector<char*> argumentVector(const std::vector<std::string>& words);

}  // namespace kova
