#include "toolkit/platform/crash_guard.h"

#include <termios.h>
#include <unistd.h>

#include <array>

namespace kova {

namespace {

constexpr int fatalSignals[] = {SIGSEGV, SIGBUS,  SIGILL,  SIGFPE,  SIGABRT, SIGTRAP, SIGSYS,
                                SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ};
constexpr std::size_t handlerStackSize = 256 * 1024;

struct Rescue {
    std::array<char, 256> farewell;
    std::size_t farewellLength;
    termios modes;
    std::array<struct sigaction, NSIG> formerActions;
};

// A signal handler can reach nothing but static storage.
Rescue rescue;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void restoreAndDie(int signal, siginfo_t* cause, void* /*context*/) {
    [[maybe_unused]] const ssize_t written =
        write(STDOUT_FILENO, rescue.farewell.data(), rescue.farewellLength);
    tcsetattr(STDOUT_FILENO, TCSANOW, &rescue.modes);
    sigaction(signal, &rescue.formerActions[signal], nullptr);
    // A bad access repeats itself on return, and so reaches a debugger or a core dump with its address.
    const bool repeats = signal == SIGSEGV && cause->si_code > 0;
    if (!repeats) raise(signal);
}

}  // namespace

CrashGuard::CrashGuard(std::string_view farewell, const termios& modes) : stack_(handlerStackSize) {
    rescue.farewellLength = farewell.copy(rescue.farewell.data(), rescue.farewell.size());
    rescue.modes = modes;

    const stack_t stack{.ss_sp = stack_.data(), .ss_size = stack_.size()};
    sigaltstack(&stack, &formerStack_);

    struct sigaction action {};
    action.sa_sigaction = restoreAndDie;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (const int signal : fatalSignals) {
        sigaction(signal, nullptr, &rescue.formerActions[signal]);
        if (rescue.formerActions[signal].sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
    }
}

CrashGuard::~CrashGuard() {
    for (const int signal : fatalSignals) sigaction(signal, &rescue.formerActions[signal], nullptr);
    sigaltstack(&formerStack_, nullptr);
}

}  // namespace kova
