/*
 * Builds a line by walking the pattern from left to right: fieldAt says whether the rest begins
 * with a field, appendField writes the next value into it, and other characters are copied as they
 * stand. A field's width has two uses, as the number of pattern characters to skip and as the room
 * for the value. Values are taken strictly in order, and their number decides how often the
 * pattern is walked.
 */
#include "toolkit/values/print_pattern.h"

#include <algorithm>
#include <cmath>

#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

struct PatternField {
    enum class Kind { None, Number, FixedText, AnyText };

    Kind kind = Kind::None;
    int width = 0;  ///< in the pattern, and so in the line
    int decimals = 0;
    bool thousands = false;
    bool currency = false;
};

PatternField numberFieldAt(std::string_view pattern) {
    PatternField field{.kind = PatternField::Kind::Number, .currency = pattern.starts_with("$$")};
    const auto at = [pattern](int index) { return index < lengthOf(pattern) ? pattern[index] : ' '; };
    int end = field.currency ? 2 : 0;
    // A comma belongs to the field only when a digit place or the point follows. "#,###" is one
    // field of width 5, while in "##, " the comma ends the field and is printed as text.
    for (; at(end) == '#' || (at(end) == ',' && contains("#.", at(end + 1))); ++end) {
        field.thousands = field.thousands || at(end) == ',';
    }
    // A point without a digit place after it is left as text, so "##." can end a sentence. The
    // point counts in the width but not in the decimals: "##.##" has width 5 and 2 decimals.
    if (at(end) == '.' && at(end + 1) == '#') {
        for (++end; at(end) == '#'; ++end) ++field.decimals;
    }
    field.width = end;
    return field;
}

/// The field that the rest of a pattern begins with, if any.
PatternField fieldAt(std::string_view pattern) {
    if (pattern.starts_with('#') || pattern.starts_with("$$") || pattern.starts_with(".#")) {
        return numberFieldAt(pattern);
    }
    if (pattern.starts_with('&')) return {PatternField::Kind::AnyText, 1};
    // A backslash opens a field only if nothing but blanks stands before the closing one;
    // otherwise it is printed itself. Both backslashes count in the width.
    if (pattern.starts_with('\\')) {
        const std::size_t close = pattern.find_first_not_of(' ', 1);
        if (close != std::string_view::npos && pattern[close] == '\\') {
            return {PatternField::Kind::FixedText, static_cast<int>(close) + 1};
        }
    }
    return {};
}

std::string formatNumber(double number, const PatternField& field) {
    const double units = std::round(shiftPoint(number, field.decimals));
    std::string text = fixedText(units, field.decimals);
    const int wholeDigits = lengthOf(text) - (field.decimals > 0 ? field.decimals + 1 : 0);
    if (field.thousands) {
        // Working from the right keeps the positions still to come valid: 1234567 gets commas at 4
        // and then at 1.
        for (int at = wholeDigits - 3; at > 0; at -= 3) text.insert(at, 1, ',');
    }

    const int signs = (field.currency ? 1 : 0) + (units < 0 ? 1 : 0);
    // The zero before the point goes only when room is short, and before any sign hides it: 0.5 is
    // "0.50" in "#.##", but -0.5 becomes "-.50".
    if (lengthOf(text) + signs > field.width && text.starts_with("0.")) text.erase(0, 1);
    if (field.currency) text.insert(0, 1, '$');
    if (units < 0) text.insert(0, 1, '-');
    return text;
}

void appendField(std::string& line, const PatternField& field, const PatternValue& value) {
    // Declared out here because the view below points into it and is used until the end.
    std::string formatted;
    std::string_view text;
    if (const double* number = std::get_if<double>(&value.value)) {
        formatted =
            field.kind == PatternField::Kind::Number ? formatNumber(*number, field) : decimalText(*number);
        text = formatted;
    } else {
        text = std::get<std::string_view>(value.value);
    }

    if (field.kind == PatternField::Kind::Number) line.append(std::max(field.width - lengthOf(text), 0), ' ');
    if (field.kind == PatternField::Kind::FixedText) {
        line += leftJustify(text, field.width);
    } else {
        line += text;
    }
}

}  // namespace

std::string printUsing(std::string_view pattern, std::initializer_list<PatternValue> values) {
    std::string line;
    const PatternValue* next = values.begin();
    do {
        for (std::string_view rest = pattern; !rest.empty();) {
            if (const PatternField field = fieldAt(rest); field.kind != PatternField::Kind::None) {
                // Text ahead of this field is already in the line and is kept.
                if (next == values.end()) return line;
                appendField(line, field, *next++);
                rest.remove_prefix(field.width);
                continue;
            }
            // The character after the underscore is copied without being tried as a field. An
            // underscore that ends the pattern prints itself.
            if (rest.starts_with('_') && rest.size() > 1) rest.remove_prefix(1);
            line += rest.front();
            rest.remove_prefix(1);
        }
    } while (next != values.end() && next != values.begin());  // a pattern without fields takes no value
    return line;
}

}  // namespace kova
