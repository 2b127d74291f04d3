#pragma once

#include <span>
#include <string_view>

namespace kova {

/// Puts into a field what fitted(text, field's width) gives: the text right-justified, or stars where it does
/// not fit.
void placeFitted(std::span<char> field, std::string_view text);

/// Puts into a field what numFmt(value, field's width, 0) gives, right-justified digits or stars, without a
/// text between; the lines that reports keep for sorting have many such figures. False, with the field left
/// as it was, for a value that is not a whole number from 0 to below 10^15, which numFmt must then write.
bool placeWholeNumber(std::span<char> field, double value);
/// The same for numFmt(value, field's width, decimals) with 1 to 9 decimals, for a value from 0 up that
/// rounds to fewer than 10^15 units of its last decimal. False, with the field left as it was, for any other.
bool placeFixedNumber(std::span<char> field, double value, int decimals);

}  // namespace kova
