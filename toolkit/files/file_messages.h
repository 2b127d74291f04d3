#pragma once

#include <string>
#include <string_view>

#include "toolkit/platform/disk.h"
#include "toolkit/screen/console.h"

namespace kova {

/// The two programs word the messages of a failed open differently.
enum class OpenWording { Full, Short };

/// Explains a failed open on line 25 and returns if the user wants to try again. Otherwise, and for an error
/// that no second try would cure, it ends the program.
void openErr(Console& console, OpenWording wording, const DiskError& error, int bufferNumber);
/// Shows the fatal error screen and ends the program.
[[noreturn]] void endWithError(Console& console, OpenWording wording, const DiskError& error,
                               int bufferNumber);
/// Ends the program over a shared read or write that has failed.
[[noreturn]] void endWithNetworkError(Console& console, const DiskError& error);

/// Says that a file which must exist does not. Returns if the user wants to try again, else ends the program.
void askForMissingFile(Console& console, std::string_view name);
bool askToOverwrite(Console& console, std::string_view name);
/// Why a file could not be read or written, in one line.
std::string failureText(const DiskError& error);
/// Says that on line 25, until a key is pressed.
void showFailure(Console& console, const DiskError& error);

}  // namespace kova
