#include "toolkit/forms/field.h"

#include "toolkit/values/text.h"

namespace kova {

bool Field::inUse() const {
    return row > 0 && col > 0 && length > 0 && !text.empty();
}

bool Field::isBlank() const {
    return kova::isBlank(text);
}

void Field::clear() {
    setValue(0, "");
    value2 = 0;
}

void Field::setText(std::string_view newText) {
    text = leftJustify(newText, length);
}

void Field::setValue(double newValue, std::string_view newText) {
    value = newValue;
    text = rightJustify(newText, length);
}

}  // namespace kova
