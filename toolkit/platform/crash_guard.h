#pragma once

#include <csignal>
#include <string_view>
#include <vector>

struct termios;

namespace kova {

/// While it lives, a signal that kills the program first puts the terminal back in order. There is one at
/// a time.
class CrashGuard {
public:
    /// `farewell` is written to the terminal, which then gets the given modes.
    CrashGuard(std::string_view farewell, const termios& modes);
    CrashGuard(const CrashGuard&) = delete;
    CrashGuard& operator=(const CrashGuard&) = delete;
    ~CrashGuard();

private:
    std::vector<char> stack_;  ///< for the handler, since the program's own may be what has run out
    stack_t formerStack_{};
};

}  // namespace kova
