#pragma once

#include <string>
#include <string_view>

#include "toolkit/platform/key.h"

namespace kova {

/// What a field holds, which decides the keys it takes and how it is checked.
enum class FieldKind {
    Unused = 0,
    Letters = 1,
    Text = 2,
    Number = 3,
    Date = 4,
    ClockTime = 5,  ///< value: decimal hours
    YesNo = 6,
    Code = 7,  ///< looked up in the field's CodeSource
    Money = 8,
    MonthYear = 9,
    Duration = 10,  ///< value: decimal hours
    Phone = 11,
    Program = 12,       ///< typed through FormHooks::inpHook
    LongDuration = 13,  ///< as Duration, with minutes kept as typed; value: minutes
    Latitude = 14,
    Longitude = 15,
    Skipped = 16,
    DisplayOnly = 17,
};

struct FieldType {
    FieldKind kind = FieldKind::Unused;
    int variant = 0;  ///< see the constants below; for a date, the position at which the cursor starts

    constexpr FieldType() = default;
    constexpr FieldType(FieldKind base, int refinement = 0) : kind(base), variant(refinement) {}

    bool operator==(const FieldType&) const = default;
};

inline constexpr FieldType mixedCaseLetters{FieldKind::Letters, 1};
inline constexpr FieldType mixedCaseText{FieldKind::Text, 1};
inline constexpr FieldType unsignedInteger{FieldKind::Number, 1};
inline constexpr FieldType signedInteger{FieldKind::Number, 2};
/// An amount that is stored in six digits, and so refused where they would round it.
inline constexpr FieldType sixDigitMoney{FieldKind::Money, 1};

/// A date field of this length is read by FormHooks::date10Str.
inline constexpr int longDateLength = 10;

/// The YYMMDD at the end of such a date's value.
constexpr int shortDate(int value) {
    return value % 1'000'000;
}

/// One row of a screen's field table.
struct FieldDef {
    int row = 0;
    int col = 0;
    int length = 0;
    FieldType type;
    std::string_view message;  ///< the prompt on line 24, or "&" and a help topic
};

class CodeSource;

/// One field of a form.
struct Field {
    int row = 0;
    int col = 0;
    int length = 0;
    FieldType type;
    std::string message;          ///< the prompt on line 24, or "&" and a help topic
    std::string text;             ///< `length` characters; empty while the field is out of use
    double value = 0;             ///< the number that the check made of the text
    double value2 = 0;            ///< the full value of a ten-character date
    CodeSource* codes = nullptr;  ///< where a Code field's codes live

    /// A field without a place, a length or a text is never drawn or entered.
    bool inUse() const;
    bool isBlank() const;
    /// Blank, with the value 0.
    void clear();
    /// Sets the text, left-justified, and leaves the value.
    void setText(std::string_view newText);
    /// Sets the value and its text, right-justified.
    void setValue(double newValue, std::string_view newText);
};

}  // namespace kova
