#pragma once

#include <span>

namespace kova {

/// Puts into a field what numFmt(value, field's width, 0) gives, right-justified digits or stars, without a
/// text between; the lines that reports keep for sorting have many such figures. False, with the field left
/// as it was, for a value that is not a whole number from 0 to below 10^15, which numFmt must then write.
bool placeWholeNumber(std::span<char> field, double value);

}  // namespace kova
