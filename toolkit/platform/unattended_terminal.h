#pragma once

#include <stdexcept>

#include "toolkit/platform/terminal.h"

namespace kova {

/// A terminal with nobody at it: it shows nothing, and waiting for a key throws std::logic_error.
class UnattendedTerminal : public Terminal {
public:
    bool hasColour() const override { return false; }
    void show(const Frame& /*frame*/) override {}
    void bell() override {}
    std::optional<Key> pollKey() override { return std::nullopt; }
    std::optional<Key> waitKey(std::optional<std::chrono::milliseconds> /*limit*/) override {
        throw std::logic_error("there is nobody to ask");
    }
    void pause(std::chrono::microseconds /*time*/) override {}
    void lend(const Frame& /*greeting*/) override {}
    void reclaim(std::string_view /*prompt*/) override {}
    void handOver(bool /*toOwnProgram*/) override {}
};

}  // namespace kova
