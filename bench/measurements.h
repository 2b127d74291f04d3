#pragma once

#include <span>
#include <string_view>

#include "bench/departments.h"
#include "bench/trial.h"

namespace kova::bench {

/// One line of the table. It leaves the department's trips as it found them.
struct Measurement {
    std::string_view name;
    void (*take)(Trial& trial, const Size& size);
};

std::span<const Measurement> measurements();

}  // namespace kova::bench
