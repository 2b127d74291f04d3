#pragma once

#include "toolkit/platform/clock.h"

namespace kova {

/// The computer's clock, in its time zone.
class SystemClock : public Clock {
public:
    LocalTime now() const override;
    std::chrono::milliseconds ticks() const override;
};

}  // namespace kova
