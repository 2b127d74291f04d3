/*
 * Cuts, pads and capitalises texts by returning new strings. The two justify functions lay the
 * text over a row of blanks, so their result has exactly the width asked for, and a negative width
 * counts as 0.
 */
#include "toolkit/values/text.h"

#include <algorithm>
#include <cstdint>

namespace kova {

int longestOf(std::span<const std::string_view> texts) {
    int longest = 0;
    for (const std::string_view text : texts) longest = std::max(longest, lengthOf(text));
    return longest;
}

std::string mid(std::string_view text, int position, int count) {
    // The sums are made in 64 bits so that a large position or count cannot overflow. Position 0
    // with count 3 gives the first two characters, since the place before the text uses up one.
    const std::int64_t start = std::int64_t{position} - 1;
    const std::int64_t first = std::max<std::int64_t>(start, 0);
    const std::int64_t end = std::min<std::int64_t>(start + count, lengthOf(text));
    return first < end ? std::string(text.substr(first, end - first)) : std::string();
}

std::string trim(std::string_view text) {
    // In a text of blanks nothing is found, and the minimum then removes the whole text.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return trimRight(text);
}

std::string trimRight(std::string_view text) {
    // When nothing is found, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

char upper(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& character : result) character = upper(character);
    return result;
}

std::string repeated(char character, int count) {
    std::string result(std::max(count, 0), character);
    return result;
}

std::string blanks(int count) {
    return repeated(' ', count);
}

std::string leftJustify(std::string_view text, int width) {
    std::string result = blanks(width);
    text.copy(result.data(), result.size());
    return result;
}

std::string rightJustify(std::string_view text, int width) {
    std::string result = blanks(width);
    const std::size_t kept = std::min(text.size(), result.size());
    // Keeps the end of a text that is too long: "12345" in width 3 gives "345".
    text.copy(result.data() + result.size() - kept, kept, text.size() - kept);
    return result;
}

std::string padLeft(std::string_view text, int width) {
    return rightJustify(text, std::max(width, lengthOf(text)));
}

}  // namespace kova
