/*
 * Gives wall-clock time broken down for the local time zone, and separate steady ticks for
 * measuring intervals, which setting the system's clock does not disturb.
 */
#include "toolkit/platform/system_clock.h"

#include <algorithm>
#include <ctime>

namespace kova {

LocalTime SystemClock::now() const {
    timespec moment{};
    clock_gettime(CLOCK_REALTIME, &moment);
    std::tm local{};
    localtime_r(&moment.tv_sec, &local);
    // A tm counts years from 1900 and months from 0. A leap second, 60, is reported as 59.
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = std::min(local.tm_sec, 59),
            .millisecond = static_cast<int>(moment.tv_nsec / 1'000'000)};
}

std::chrono::milliseconds SystemClock::ticks() const {
    return duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace kova
