#include "toolkit/values/money.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <optional>

#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

/// The text with "." for its decimal character.
std::string withPoint(std::string text, char decChar) {
    if (const std::size_t at = text.find(decChar); at != std::string::npos) text[at] = '.';
    return text;
}

/// Gives a typed amount exactly so many decimals. Those of a positive amount without a point are implied.
std::string withDecimals(std::string text, int decimals) {
    if (!contains(text, '.')) {
        if (valueOf(text) > 0) {
            text.insert(0, repeated('0', decimals - lengthOf(text)));
            text.insert(text.size() - decimals, 1, '.');
        } else {
            text += '.';
        }
    }
    text.resize(text.find('.') + 1 + decimals, '0');
    return text;
}

/// The amount in units of its last shown decimal, or nothing where it is shown blank.
std::optional<double> unitsShown(double amount, int width, int shown) {
    constexpr double smallest = 0.01F;  // as a float it is a hair less, and still a cent
    constexpr double allowance = 0.0001;

    const double limit = shown > 0 ? powerOfTen(width - shown + 1) - allowance : powerOfTen(width);
    if (std::isnan(amount) || amount < smallest || amount >= limit) return std::nullopt;
    const double shifted = shiftPoint(amount, shown);
    return shown > 0 ? std::rint(shifted) : std::floor(shifted);
}

int decimalsShown(const MoneyFormat& format, Decimals decimals) {
    return decimals == Decimals::Forced ? std::abs(format.dolDecimals) : std::max(format.dolDecimals, 0);
}

}  // namespace

Money dolIn(std::string_view typed, const MoneyFormat& format) {
    std::string text = withPoint(trim(typed), format.decChar);
    if (format.dolDecimals > 0) text = withDecimals(text, format.dolDecimals);
    const double value = valueOf(text);
    std::ranges::replace(text, '.', format.decChar);
    return {value, padLeft(text, lengthOf(typed))};
}

Money dolDec(double amount, int width, const MoneyFormat& format, Decimals decimals) {
    const int shown = decimalsShown(format, decimals);
    const std::optional<double> units = unitsShown(amount, width, shown);
    if (!units) return {0, blanks(width)};
    return {*units / powerOfTen(shown), padLeft(fixedText(*units, shown, format.decChar), width)};
}

MoneyText dolDecText(double amount, int width, const MoneyFormat& format, Decimals decimals) {
    // Below this many units a whole number holds every digit; an amount as large as that needs a width
    // beyond the room, and goes through dolDec.
    constexpr double integerLimit = 1e18;
    assert(width >= 0 && width <= MoneyText::mostWidth);
    MoneyText money;
    const int shown = decimalsShown(format, decimals);
    const std::optional<double> units = unitsShown(amount, width, shown);
    char* const end = money.roomEnd();
    char* first = end;
    if (units && *units < integerLimit) {
        money.value = *units / powerOfTen(shown);
        first = placeDigits(end, static_cast<std::uint64_t>(*units), shown, format.decChar);
    } else if (units) {
        const Money wide = dolDec(amount, width, format, decimals);
        assert(lengthOf(wide.text) <= width + 2);
        money.value = wide.value;
        first -= wide.text.size();
        std::ranges::copy(wide.text, first);
    }
    money.startAt(first);
    money.padTo(width);
    return money;
}

double dolDecValue(double amount, int width, const MoneyFormat& format, Decimals decimals) {
    const int shown = decimalsShown(format, decimals);
    return unitsShown(amount, width, shown).value_or(0) / powerOfTen(shown);
}

Money dol2Str(double amount, int width, const MoneyFormat& format) {
    Money money = dolDec(amount, width, format);
    if (!isBlank(money.text)) {
        money.text = rightJustify(format.currSymbol + trim(money.text), lengthOf(money.text));
    }
    return money;
}

bool keptToTheCent(double amount, const MoneyFormat& format) {
    const double limit = powerOfTen(shortPackedDigits);
    double units = std::abs(std::rint(shiftPoint(amount, std::abs(format.dolDecimals))));
    while (units >= limit && std::fmod(units, 10) == 0) units /= 10;
    return units < limit;
}

double mostKeptToTheCent(const MoneyFormat& format) {
    return (powerOfTen(shortPackedDigits) - 1) / powerOfTen(std::abs(format.dolDecimals));
}

/// The amount of a text of plain digits with at most one decimal character, as a division of two whole
/// numbers that a double holds exactly, which rounds as reading the text would; nothing for any other text.
std::optional<double> plainAmount(std::string_view text, char decChar) {
    constexpr int exactDigits = 15;
    std::int64_t units = 0;
    int digits = 0;
    int decimals = -1;
    for (const char c : text) {
        if (c == decChar && decimals < 0) {
            decimals = 0;
        } else if (c >= '0' && c <= '9' && digits < exactDigits) {
            units = units * 10 + (c - '0');
            ++digits;
            if (decimals >= 0) ++decimals;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    return static_cast<double>(units) / powerOfTen(std::max(decimals, 0));
}

double amountOf(std::string_view text, const MoneyFormat& format) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    const std::string_view trimmed =
        first == std::string_view::npos ? "" : text.substr(first, last - first + 1);
    if (trimmed.empty()) return 0;
    if (format.currSymbol.empty() || !trimmed.starts_with(format.currSymbol)) {
        if (const std::optional<double> plain = plainAmount(trimmed, format.decChar)) return *plain;
    }
    std::string amount = trim(text);
    if (amount.starts_with(format.currSymbol)) amount.erase(0, format.currSymbol.size());
    return valueOf(withPoint(amount, format.decChar));
}

}  // namespace kova
