#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kova {

/// Whether a text can be the stem of a file name: no directory, no point, no blank inside, no odd character.
bool isPlainName(std::string_view stem);

/// A path as it is opened: the file's own name in upper case, without blanks before the point and with at
/// most eight characters there. The directories stay as they are.
std::string shortName(std::string_view path);

/// The short name of a data or work file; nothing unless it is a plain name with or without an extension.
std::optional<std::string> plainFileName(std::string_view name);

}  // namespace kova
