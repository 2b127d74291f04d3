#pragma once

#include <chrono>
#include <csignal>
#include <initializer_list>
#include <optional>

namespace kova {

/// Holds signals back while it lives, so that they can be taken at a moment that suits. One that has not
/// been taken by the end has its usual effect then.
class HeldSignals {
public:
    HeldSignals(std::initializer_list<int> signals);
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
    ~HeldSignals();

    /// One of the signals that has arrived, or arrives within the limit.
    std::optional<int> take(std::chrono::milliseconds limit = {}) const;
    /// Takes all that have arrived.
    void discard() const;

    const sigset_t& set() const { return held_; }

private:
    sigset_t held_{};
    sigset_t heldBefore_{};
};

/// A span of time in the form that the system's waits take.
timespec asTimespec(std::chrono::nanoseconds time);

}  // namespace kova
