/*
 * Compares in capitals and word by word, so a text that spans two words is not found.
 */
#include "toolkit/values/settings.h"

#include <algorithm>

#include "toolkit/values/text.h"

namespace kova {

bool Switches::has(std::string_view name) const {
    const std::string wanted = upper(name);
    return std::ranges::any_of(words, [&](const std::string& word) { return contains(upper(word), wanted); });
}

}  // namespace kova
