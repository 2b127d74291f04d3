/*
 * Blocks a set of signals for an object's lifetime and collects pending ones by a timed wait, then
 * restores the thread's earlier mask.
 */
#include "toolkit/platform/signals.h"

namespace kova {

HeldSignals::HeldSignals(std::initializer_list<int> signals) {
    sigemptyset(&held_);
    for (const int signal : signals) sigaddset(&held_, signal);
    pthread_sigmask(SIG_BLOCK, &held_, &heldBefore_);
}

HeldSignals::~HeldSignals() {
    pthread_sigmask(SIG_SETMASK, &heldBefore_, nullptr);
}

std::optional<int> HeldSignals::take(std::chrono::milliseconds limit) const {
    const timespec time = asTimespec(limit);
    const int signal = sigtimedwait(&held_, nullptr, &time);
    // A timeout and an interrupted wait both give -1, and so nothing; callers cannot tell them
    // apart.
    return signal > 0 ? std::optional(signal) : std::nullopt;
}

void HeldSignals::discard() const {
    while (take()) {
    }
}

timespec asTimespec(std::chrono::nanoseconds time) {
    using namespace std::chrono_literals;
    if (time < 0ns) return {};
    // The rest must stay below a second: 1500 ms becomes 1 s and 500,000,000 ns.
    return {.tv_sec = time / 1s, .tv_nsec = (time % 1s).count()};
}

}  // namespace kova
