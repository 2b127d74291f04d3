#include "toolkit/values/packed.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

constexpr int signBit = 0x80;
constexpr int exponentBias = 0x40;
constexpr int exponentBitsRead = 0x1F;

/// The exponents that read back as they were written.
constexpr int lowestExponent = -32;
constexpr int highestExponent = 31;

struct PackedForm {
    std::size_t bytes;
    int roundedDigits;  ///< the number is rounded to these
    int storedDigits;   ///< and then cut to these
};

constexpr PackedForm shortForm{4, 6, 6};
constexpr PackedForm longForm{8, 15, 12};  // a sixteenth digit would be binary error

/// The byte of each number from 0 to 99: its tens in the high half, its units in the low.
constexpr auto digitPairs = [] {
    std::array<char, 100> pairs{};
    for (int n = 0; n < 100; ++n) pairs[n] = static_cast<char>(n / 10 << 4 | n % 10);
    return pairs;
}();

/// What pairValues has for a byte of which a half is no digit.
constexpr int noPair = 0xFF;

/// The number of the two digits in each byte.
constexpr auto pairValues = [] {
    std::array<std::uint8_t, 256> values{};
    for (int byte = 0; byte < 256; ++byte) {
        const int high = byte >> 4;
        const int low = byte & 0x0F;
        values[byte] = static_cast<std::uint8_t>(high <= 9 && low <= 9 ? high * 10 + low : noPair);
    }
    return values;
}();

/// The first digits of a number and the power of ten of the first, rounded as to_chars rounds them: to the
/// nearest, a half to the even. A double tells the nearest of a few digits apart at once, except near a
/// half: that and numbers far from 1 are left to to_chars.
std::optional<std::pair<std::int64_t, int>> quickDigits(double magnitude, int digits) {
    constexpr double nearHalf = 1e-6;  // the scaling errs by less than 1e-7 on 9 digits
    constexpr int exactPowers = 22;

    if (digits > 9 || !(magnitude > 1e-15 && magnitude < 1e15)) return std::nullopt;
    // The power of two times log10(2) (1233 / 4096) gives the power of ten, or one less: then the number has
    // a digit too many before the point.
    const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
    int exponent = binaryExponent * 1233 >> 12;
    if (std::abs(digits - exponent) > exactPowers) return std::nullopt;
    const auto scaled = [&] {
        const int shift = digits - 1 - exponent;
        return shift >= 0 ? magnitude * powerOfTen(shift) : magnitude / powerOfTen(-shift);
    };
    double units = scaled();
    if (units >= powerOfTen(digits)) {
        ++exponent;
        units = scaled();
    }
    if (!(units >= powerOfTen(digits - 1) && units < powerOfTen(digits))) return std::nullopt;
    auto rounded = static_cast<std::int64_t>(units);  // at most 9 digits, so that this is the floor
    const double fraction = units - static_cast<double>(rounded);
    if (std::abs(fraction - 0.5) < nearHalf) return std::nullopt;
    if (fraction > 0.5) ++rounded;
    if (rounded == static_cast<std::int64_t>(powerOfTen(digits))) {
        rounded /= 10;
        ++exponent;
    }
    return std::pair{rounded, exponent};
}

/// A number too small for the form is stored as 0, and one too large as the largest there is.
template <PackedForm form>
std::string bcdPack(double value) {
    std::string bytes(form.bytes, '\0');
    if (value == 0 || std::isnan(value)) return bytes;

    if (const auto quick = quickDigits(std::abs(value), form.roundedDigits)) {
        auto [units, exponent] = *quick;
        bytes[0] = static_cast<char>((value < 0 ? signBit : 0) | (exponent + 1 + exponentBias));
        for (int i = form.roundedDigits; i > form.storedDigits; --i) units /= 10;
        auto rest = static_cast<std::uint32_t>(units);
        char* const pairs = bytes.data();
        for (int i = form.storedDigits / 2; i >= 1; --i, rest /= 100) pairs[i] = digitPairs[rest % 100];
        return bytes;
    }

    std::array<char, 32> text{};  // "d.ddde+xx"
    const char* const end =
        std::to_chars(text.begin(), text.end(), std::min(std::abs(value), powerOfTen(highestExponent + 1)),
                      std::chars_format::scientific, form.roundedDigits - 1)
            .ptr;
    const char* const sign = &text[form.roundedDigits + 2];
    int exponent = 0;
    std::from_chars(sign + 1, end, exponent);
    exponent = (*sign == '-' ? -exponent : exponent) + 1;
    if (exponent < lowestExponent) return bytes;
    text[1] = text[0];
    if (exponent > highestExponent) {
        exponent = highestExponent;
        text.fill('9');
    }

    bytes[0] = static_cast<char>((value < 0 ? signBit : 0) | (exponent + exponentBias));
    for (int i = 1; i <= form.storedDigits / 2; ++i) {
        bytes[i] = static_cast<char>((text[2 * i - 1] - '0') << 4 | (text[2 * i] - '0'));
    }
    return bytes;
}

/// The digits end at the first half byte that is none.
double bcdUnpack(std::string_view bytes) {
    if (bytes.empty()) return 0;
    const int head = codeOf(bytes[0]);
    int exponent = (head & exponentBitsRead) + ((head & exponentBias) != 0 ? 0 : lowestExponent);
    std::int64_t digits = 0;
    for (const char pair : bytes.substr(1)) {
        const int both = pairValues[codeOf(pair)];
        if (both == noPair) {
            const int high = codeOf(pair) >> 4;
            if (high <= 9) {
                digits = digits * 10 + high;
                --exponent;
            }
            break;
        }
        digits = digits * 100 + both;
        exponent -= 2;
    }
    if (digits == 0) return 0;
    const auto whole = static_cast<double>((head & signBit) != 0 ? -digits : digits);
    return exponent < 0 ? whole / powerOfTen(-exponent) : whole * powerOfTen(exponent);
}

}  // namespace

std::string fmks(float value) {
    return bcdPack<shortForm>(value);
}

float fcvs(std::string_view bytes) {
    return static_cast<float>(bcdUnpack(bytes.substr(0, shortForm.bytes)));
}

std::string fmkd(double value) {
    return bcdPack<longForm>(value);
}

double fcvd(std::string_view bytes) {
    return bcdUnpack(bytes.substr(0, longForm.bytes));
}

}  // namespace kova
