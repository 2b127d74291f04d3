#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace kova {

/// A number or a text for one field of a print pattern.
struct PatternValue {
    std::variant<double, std::string_view> value;

    template <class Number>
    requires std::is_arithmetic_v<Number> PatternValue(Number number) : value(static_cast<double>(number)) {}
    PatternValue(std::string_view text) : value(text) {}
    PatternValue(const std::string& text) : value(std::string_view(text)) {}
    PatternValue(const char* text) : value(std::string_view(text)) {}
};

/// Lays values out by a pattern.
///
///     #  a digit          ,  thousands separators     $$    a floating currency sign and one more digit
///     .  the point        &  a text of any length     \  \  a text cut or padded to the width shown
///     _  the next character as it is
///
/// The pattern starts again while values remain, and stops before the first field left without one.
/// Numbers are rounded to their field, a half away from zero.
/// A number too wide for its field is printed whole, so that no figure is ever lost.
std::string printUsing(std::string_view pattern, std::initializer_list<PatternValue> values);

}  // namespace kova
