#pragma once

#include <stdexcept>

#include "toolkit/files/files.h"
#include "toolkit/platform/system_clock.h"

namespace kova {

/// A station's way to the data files, with nobody at the keyboard. Use them only within a transaction, where
/// a failure is thrown and not put to the user.
class Unattended : private Terminal {
public:
    explicit Unattended(Disk& disk) : files_(disk, console_) {}

    Files& files() { return files_; }

private:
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

    SystemClock clock_;
    Settings settings_;
    Console console_{*this, clock_, settings_};
    Files files_;
};

}  // namespace kova
