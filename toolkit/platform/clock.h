#pragma once

#include <chrono>

namespace kova {

/// The date and time on the wall.
struct LocalTime {
    int year = 1980;  ///< four digits
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    virtual LocalTime now() const = 0;
    /// Time since some fixed moment, for intervals. It never jumps, and reading it is cheap.
    virtual std::chrono::milliseconds ticks() const = 0;
};

}  // namespace kova
