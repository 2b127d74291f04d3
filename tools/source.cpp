/*
 * Splits source text into lines and words and checks the values in them. forEachLine hands each
 * useful line to a reader function; the helpers called from there throw SourceMistake without
 * knowing where they are, and forEachLine adds name and line number and throws all mistakes
 * together as one FaultySource. encoded turns UTF-8 into the one-byte characters of the code page,
 * so lengths taken after it count characters.
 */
#include "tools/source.h"

#include <algorithm>
#include <bit>
#include <sstream>

#include "toolkit/forms/screen_format.h"
#include "toolkit/platform/code_page.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

/// The code point of one character of UTF-8; 0 when its first byte promises another length.
char32_t codePoint(std::string_view bytes) {
    const auto first = static_cast<unsigned char>(bytes.front());
    const int lengthBits = std::countl_one(first);
    // The leading one bits of the first byte give the length, and none means a single byte.
    // Exactly one marks a byte from the middle of a character, which cannot begin one.
    if (lengthOf(bytes) != std::max(lengthBits, 1) || lengthBits == 1) return 0;
    char32_t point = first & (0x7FU >> lengthBits);
    // Each further byte adds six bits: for C3 A9, 3 is shifted to 192, and 41 makes it 233, which
    // is é.
    for (const char byte : bytes.substr(1)) point = point << 6 | (codeOf(byte) & 0x3F);
    return point;
}

/// The byte that looks like a character of UTF-8. Bytes 0 and 255 are blanks, and byte 1 marks transparency.
char byteShownAs(std::string_view glyph) {
    const char32_t point = codePoint(glyph);
    // Stops before runMark, so no text can hold the byte that starts a run in a packed screen.
    for (int code = 2; code < codeOf(runMark); ++code) {
        if (glyphOf(static_cast<char>(code)) == point) return static_cast<char>(code);
    }
    // forEachLine turns tabs into blanks, but lines of a screen source come here with theirs.
    throw SourceMistake(glyph == "\t" ? "a tab; use blanks" : "unknown character " + inQuotes(glyph));
}

}  // namespace

void Source::forEachLine(const std::function<void(std::string_view line)>& read) const {
    std::string mistakes;
    std::istringstream lines(text);
    int number = 1;
    // The count goes up for skipped lines too, so the number is the one that an editor shows.
    for (std::string raw; std::getline(lines, raw); ++number) {
        std::ranges::replace(raw, '\t', ' ');
        const std::string line = trim(cut(raw, '\r').first);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            // After a mistake the next lines are still read, so the function may already have
            // acted on good lines when FaultySource is thrown. A caller that writes as it reads
            // needs a way to undo that, as installFiscal has.
            read(line);
        } catch (const SourceMistake& mistake) {
            mistakes += join(name, ':', decimalText(number), ": ", mistake.what(), '\n');
        }
    }
    if (!mistakes.empty()) throw FaultySource(mistakes);
}

std::string inQuotes(std::string_view text) {
    return join('"', text, '"');
}

// Splits at the first separator: "a=b=c" gives "a" and "b=c". Without one, the whole text comes
// first and the second part is empty. Both are views into text, which has to outlive them.
std::pair<std::string_view, std::string_view> cut(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? "" : text.substr(at + 1)};
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// Expects a line without blanks at its start, as forEachLine gives it; otherwise the word would be
// empty. "1  ANN" gives "1" and "ANN".
std::pair<std::string, std::string> firstWord(std::string_view line) {
    const auto [word, rest] = cut(line, ' ');
    return {std::string(word), trim(rest)};
}

// The value may be empty, as in "brackets =", and what that means is up to the caller.
std::pair<std::string, std::string> nameAndValue(std::string_view line) {
    if (!contains(line, '=')) throw SourceMistake("expected NAME = VALUE");
    const auto [name, value] = cut(line, '=');
    return {trim(name), trim(value)};
}

std::string encoded(std::string_view text) {
    std::string characters;
    while (!text.empty()) {
        std::size_t length = 1;
        while (length < text.size() && (codeOf(text[length]) & 0xC0) == 0x80) ++length;
        characters += byteShownAs(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

std::string textWithin(std::string_view text, int least, int most) {
    std::string characters = encoded(text);
    // The code page has glyphs below the blank that encoded accepts and a screen may show; a
    // stored text may not have them.
    if (std::ranges::any_of(characters, [](char character) { return codeOf(character) < ' '; })) {
        throw SourceMistake(inQuotes(text) + " has a character that cannot be stored");
    }
    if (lengthOf(characters) < least || lengthOf(characters) > most) {
        // With equal limits one number is enough: "must have 1 character", but "must have 1 to 4
        // characters".
        const std::string range = least < most ? decimalText(least) + " to " : "";
        throw SourceMistake(join(inQuotes(text), " must have ", range, decimalText(most),
                                 most > 1 ? " characters" : " character"));
    }
    return characters;
}

int numberWithin(std::string_view word, int least, int most) {
    const int number = roundToInt(valueOf(word));
    // All characters have to be digits, so a sign, a decimal point or a letter is refused whatever
    // valueOf makes of it.
    if (word.empty() || !std::ranges::all_of(word, isDigit) || number < least || number > most) {
        throw SourceMistake(
            join(inQuotes(word), " is not a number from ", decimalText(least), " to ", decimalText(most)));
    }
    return number;
}

// Returns the place in choices, counted from 0, and ignores case. A caller that uses the result as
// an index depends on the order of the words.
int oneOf(std::string_view word, std::string_view choices) {
    const std::vector<std::string> known = wordsOf(upper(choices));
    const auto found = std::ranges::find(known, upper(word));
    if (found == known.end()) throw SourceMistake(join(inQuotes(word), " is not one of: ", choices));
    return static_cast<int>(found - known.begin());
}

}  // namespace kova
