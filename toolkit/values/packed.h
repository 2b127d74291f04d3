#pragma once

// Packed decimal numbers: one byte of sign and exponent, then two digits to a byte.

#include <string>
#include <string_view>

namespace kova {

/// The 4 bytes of a number, rounded to 6 digits.
std::string fmks(float value);
/// The number in 4 bytes. Blanks read as a tiny positive number and not as 0.
float fcvs(std::string_view bytes);

/// The 8 bytes of a number, cut to 12 digits.
std::string fmkd(double value);
/// The number in 8 bytes. Given 4, it is the exact decimal that fcvs can only approach.
double fcvd(std::string_view bytes);

}  // namespace kova
