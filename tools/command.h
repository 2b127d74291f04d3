#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace kova {

/// The words that follow a command's name.
using Arguments = std::span<const std::string>;

/// A whole file. Throws std::runtime_error.
std::string loadFile(const std::string& path);
/// Replaces a file whole, or throws std::runtime_error and leaves it as it was.
void saveFile(const std::string& path, std::string_view bytes);

// Each command returns its exit status.

/// OUTPUT FILE...: builds the screen library, unless the files have mistakes.
int screensCommand(Arguments arguments, std::ostream& errors);

}  // namespace kova
