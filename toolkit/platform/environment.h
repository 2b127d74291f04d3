#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace kova {

/// An environment variable; one that is empty counts as not set.
inline std::optional<std::string> environmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value || *value == '\0') return std::nullopt;
    return value;
}

}  // namespace kova
