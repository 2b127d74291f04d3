// A printer's control strings, from their names and bytes.

#include <array>
#include <set>

#include "toolkit/output/control_strings.h"
#include "toolkit/values/numbers.h"
#include "tools/installation.h"

namespace kova {
namespace {

struct NamedCode {
    std::string_view name;
    // A pointer to a member, so that packPrinterCodes can fill the right string from an index
    // alone.
    std::string PrinterCodes::*code;
};

constexpr std::array namedCodes{
    NamedCode{"form-feed", &PrinterCodes::formFeed},
    NamedCode{"compressed-on", &PrinterCodes::compressedOn},
    NamedCode{"compressed-off", &PrinterCodes::compressedOff},
    NamedCode{"bold-on", &PrinterCodes::boldOn},
    NamedCode{"bold-off", &PrinterCodes::boldOff},
    NamedCode{"underline-on", &PrinterCodes::underlineOn},
    NamedCode{"underline-off", &PrinterCodes::underlineOff},
};

constexpr std::string_view hexDigits = "0123456789ABCDEF";

/// One byte written as two hexadecimal digits.
char byteOf(std::string_view word) {
    // Callers pass words from wordsOf, which are never empty; front and back need at least one
    // character.
    const std::string digits = upper(word);
    const std::size_t high = hexDigits.find(digits.front());
    const std::size_t low = hexDigits.find(digits.back());
    // The length counts as well, since "1B5" has good digits at both ends. For "1B" the result is
    // 1 * 16 + 11 = 27.
    if (digits.size() != 2 || high == std::string_view::npos || low == std::string_view::npos) {
        throw SourceMistake(inQuotes(word) + " is not a byte in hexadecimal, such as 1B");
    }
    return static_cast<char>(high * 16 + low);
}

// A value without words gives an empty string, which is how a control string is switched off.
std::string bytesOf(std::string_view value) {
    std::string bytes;
    for (const std::string& word : wordsOf(value)) bytes += byteOf(word);
    if (!fitsCodeFile(bytes)) {
        throw SourceMistake("a control string has at most 80 bytes, no 00, and no 20 at its end");
    }
    return bytes;
}

}  // namespace

std::string packPrinterCodes(const Source& source) {
    // Built from namedCodes in its own order, so the index that oneOf returns fits both lists.
    std::string names;
    for (const NamedCode& named : namedCodes) names += join(names.empty() ? "" : " ", named.name);

    PrinterCodes codes;
    // Holds indexes and not names: oneOf ignores case, so "Bold-On" after "bold-on" is still found
    // to be a repeat.
    std::set<int> named;
    source.forEachLine([&](std::string_view line) {
        const auto [name, value] = nameAndValue(line);
        const int index = oneOf(name, names);
        if (!named.insert(index).second) throw SourceMistake(name + " is named twice");
        // Strings that no line names keep the value that PrinterCodes starts with.
        codes.*namedCodes[index].code = bytesOf(value);
    });
    return printerCodeFile(codes);
}

}  // namespace kova
