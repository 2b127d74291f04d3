/*
 * Checks text cutting, number reading and writing, rounding, packed decimal bytes and patterned
 * printing. Tables show the rules case by case; seeded sweeps then compare the functions with
 * printf or with plain references written here. Two of those references, shiftPointPlainly and
 * readByHalves, take their scales from powerOfTen and so depend on it. A packed number is a head
 * byte with sign and exponent, followed by two decimal digits to a byte.
 */
#include "toolkit/values/numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/values/packed.h"
#include "toolkit/values/print_pattern.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

using namespace std::string_literals;

TEST(Text, CutsAndPadsAtAnyPosition) {
    EXPECT_EQ(mid("ABCDE", 4, 9), "DE");
    // Positions count from 1, and position 0 uses up one of the two characters asked for, so only
    // the A comes back.
    EXPECT_EQ(mid("ABCDE", 0, 2), "A");
    EXPECT_EQ(mid("ABCDE", 6, 1), "");
    EXPECT_EQ(mid("ABCDE", 2, -1), "");
    EXPECT_EQ(trim("  A B\t "), "A B\t");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(leftJustify("ABC", 2), "AB");
    EXPECT_EQ(rightJustify("ABC", 2), "BC");
    EXPECT_EQ(rightJustify("ABC", -1), "");
    EXPECT_EQ(padLeft("ABC", 2), "ABC");
}

TEST(Numbers, ReadsTheNumberThatATextBeginsWith) {
    // Blanks inside the number are passed over, and reading stops at the first character that
    // cannot belong to it. 1E+07 with its signed exponent is read in full, while 12E4 ends at 12.
    // An exponent too large for a double gives 0.
    const std::pair<const char*, double> cases[] = {
        {" 1 2.5X7", 12.5}, {"-.5", -0.5}, {"+3", 3},    {"1.2.3", 1.2}, {"12-3", 12},   {"", 0},
        {"-", 0},           {"inf", 0},    {"12E4", 12}, {"1E+07", 1e7}, {"5D-01", 0.5}, {"1E+999", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(valueOf(text), value) << text;
}

TEST(Numbers, RoundsHalvesToEvenAndStaysWithinAnInt) {
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(3.5), 4);
    EXPECT_EQ(floorToInt(-0.1), -1);
    // Numbers beyond an int stop at its limits and NaN becomes 0; a plain cast of such values to
    // int is undefined in C++.
    EXPECT_EQ(roundToInt(1e30), INT_MAX);
    EXPECT_EQ(floorToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(roundToInt(NAN), 0);
}

TEST(Numbers, WritesNoMoreDigitsThanANumberHas) {
    EXPECT_EQ(decimalText(348.6F), "348.6");
    EXPECT_EQ(decimalText(-0.05F), "-.05");
    EXPECT_EQ(decimalText(1.0F / 3), ".3333333");
    EXPECT_EQ(decimalText(12345678.0F), "12345680");
    EXPECT_EQ(decimalText(9.95), "9.95");
    EXPECT_EQ(decimalText(1.0 / 3), ".3333333333333333");
    EXPECT_EQ(decimalText(NAN), "0");
    EXPECT_EQ(numberText(0.0), " 0");
    EXPECT_EQ(throughText(12.34F), 12.34);
}

// Digits in place, of every length up to the largest, with and without decimals, as printf writes them: the
// whole part, which is at least a 0, then the point and the decimals with their zeros in front.
TEST(Numbers, PlacesTheDigitsThatPrintfWrites) {
    std::mt19937_64 random(11);
    std::vector<std::uint64_t> counts{0, 1, 9, 10, 99, 100, 999, 1000, std::uint64_t{1} << 63, UINT64_MAX};
    for (int i = 0; i < 5000; ++i) counts.push_back(random() >> (random() % 64));
    for (const std::uint64_t count : counts) {
        std::array<char, 32> room;
        char* const end = room.data() + room.size();
        std::array<char, 32> printed;
        std::snprintf(printed.data(), printed.size(), "%ju", static_cast<std::uintmax_t>(count));
        ASSERT_EQ(std::string_view(placeDigits(end, count), end), printed.data());

        // The upper half of the counts turns negative here: 2^63 becomes INT64_MIN, whose positive
        // counterpart no int64 can hold, and UINT64_MAX becomes -1.
        const auto signedCount = static_cast<std::int64_t>(count);
        std::snprintf(printed.data(), printed.size(), "%jd", static_cast<std::intmax_t>(signedCount));
        ASSERT_EQ(std::string_view(placeSignedDigits(end, signedCount), end), printed.data());

        const int decimals = static_cast<int>(random() % 10);
        const auto scale = static_cast<std::uint64_t>(powerOfTen(decimals));
        // With two decimals, 1005 splits into 10 and 5, and the zero padding below turns the 5
        // into 05 to give 10,05; unpadded it would read 10,5.
        const std::uintmax_t whole = count / scale;
        const std::uintmax_t fraction = count % scale;
        if (decimals > 0) {
            std::snprintf(printed.data(), printed.size(), "%ju,%0*ju", whole, decimals, fraction);
        } else {
            std::snprintf(printed.data(), printed.size(), "%ju", whole);
        }
        const std::string_view expected = printed.data();
        ASSERT_EQ(std::string_view(placeDigits(end, count, decimals, ','), end), expected) << decimals;
    }
}

/// The rule of shiftPoint as first written, checked in one expression.
double shiftPointPlainly(double value, int decimals) {
    const double scale = powerOfTen(decimals);
    const double shifted = value * scale;
    // Doubling before rint finds the nearest whole or half: 100.4999995 doubles to 200.999999,
    // rounds to 201 and halves to 100.5.
    const double nearest = std::rint(shifted * 2) / 2;
    // A float is recognised when the candidate, scaled back and narrowed, is the very value given,
    // as 100.5 / 100 is for 1.005F. The bound of a million matters because from about ten million
    // on, halves lie closer together than floats do, and then any float would match.
    const bool sameFloat = std::abs(shifted) < 1e6 && static_cast<float>(nearest / scale) == value;
    // Other doubles get a relative margin of 1e-14. NaN and infinity fail both tests and come back
    // as shifted.
    return sameFloat || std::abs(shifted - nearest) <= std::abs(shifted) * 1e-14 ? nearest : shifted;
}

TEST(Numbers, ShiftsThePointToTheWholeOrHalfThatBinaryErrorHides) {
    EXPECT_EQ(shiftPoint(1.005, 2), 100.5);
    EXPECT_EQ(shiftPoint(1.005F, 2), 100.5);
    EXPECT_EQ(shiftPoint(0.1 + 0.2, 1), 3);
    EXPECT_EQ(shiftPoint(0.123456, 3), 0.123456 * 1000);

    // Floats and decimal doubles near wholes and halves, sums that drift, and the odd values, at every scale.
    std::mt19937 random(29);
    std::uniform_int_distribution<std::int64_t> units(-2'000'000'000, 2'000'000'000);
    std::uniform_int_distribution<int> scale(-2, 9);
    std::uniform_real_distribution<double> anywhere(-1e7, 1e7);
    std::vector<double> values{0.0, -0.0, NAN, INFINITY, -INFINITY, 1e300, -1e-300, 999999.5, 1e6 + 0.5};
    for (int i = 0; i < 20000; ++i) {
        const double decimal = static_cast<double>(units(random)) / std::pow(10, scale(random));
        values.push_back(decimal);
        values.push_back(static_cast<float>(decimal));
        values.push_back(decimal + 0.5 / std::pow(10, scale(random)));
        values.push_back(static_cast<float>(decimal + 0.5 / std::pow(10, scale(random))));
        // A relative drift of about 1e-15 lies within the 1e-14 that the rule forgives, so a whole
        // or half must still be found behind it.
        values.push_back(decimal * (1 + 1e-15));
        values.push_back(anywhere(random));
    }
    int differing = 0;
    for (const double value : values) {
        for (int decimals = -1; decimals <= 9; ++decimals) {
            const double expected = shiftPointPlainly(value, decimals);
            const double shifted = shiftPoint(value, decimals);
            // Bits are compared because == takes -0.0 and 0.0 for equal; two NaNs pass whatever
            // their bits. The counter stands last in the condition, so it rises only on a real
            // difference, and just the first five are printed.
            if (std::bit_cast<std::uint64_t>(expected) != std::bit_cast<std::uint64_t>(shifted) &&
                !(std::isnan(expected) && std::isnan(shifted)) && ++differing <= 5) {
                ADD_FAILURE() << value << " with " << decimals << " decimals: " << shifted << ", not "
                              << expected;
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(Packed, WritesAndReadsTheStoredBytes) {
    // 12.5 is 0.125 times ten squared, so its head is 0x40 + 2 and the digits follow as 12 50 00;
    // a minus sign sets 0x80. 999999.6 rounds up to 1000000, which moves the exponent from 6 to 7.
    // The s suffix keeps the null bytes, which would end a plain literal.
    const struct {
        float value;
        std::string bytes;
        float readBack;
    } cases[] = {
        {0, "\0\0\0\0"s, 0},
        {12.5F, "\x42\x12\x50\0"s, 12.5F},
        {-0.05F, "\xBF\x50\0\0"s, -0.05F},
        {1000, "\x44\x10\0\0"s, 1000},
        {1234567, "\x47\x12\x34\x57", 1234570},
        {1234565, "\x47\x12\x34\x56", 1234560},
        {999999.6F, "\x47\x10\0\0"s, 1000000},
        {1e-36F, "\0\0\0\0"s, 0},
        {NAN, "\0\0\0\0"s, 0},
        {-INFINITY, "\xDF\x99\x99\x99", -9.99999e30F},
    };
    for (const auto& [value, bytes, readBack] : cases) {
        EXPECT_EQ(fmks(value), bytes) << value;
        EXPECT_EQ(fcvs(bytes), readBack) << value;
    }
}

// The bytes of a number rounded to six digits as the C library prints it.
std::string printedBytes(float value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.5e", std::abs(static_cast<double>(value)));
    // The format writes 1234567 as 1.23457e+06. The sign of the exponent is at index 8 only
    // because abs has removed any minus in front. One is added since the packed point stands
    // before the first digit, so 6 becomes 7.
    const int exponent = std::atoi(&text[8]) + 1;
    std::string bytes(4, '\0');
    bytes[0] = static_cast<char>((value < 0 ? 0x80 : 0) | (exponent + 0x40));
    const std::string digits = text[0] + std::string(&text[2], 5);
    for (int i = 1; i <= 3; ++i)
        bytes[i] = static_cast<char>((digits[2 * i - 2] - '0') << 4 | (digits[2 * i - 1] - '0'));
    return bytes;
}

TEST(Packed, RoundsToSixDigitsAsPrintingDoes) {
    // Halves of the sixth digit, which only the exact value can settle, and numbers on either side of a power
    // of ten (the floats next to each power too), among others spread over the range that a float keeps.
    std::vector<float> values = {1234565,     1234575,  12345.65F, 0.1234565F, 999999.5F, 9999995,
                                 99999.95F,   1000000,  999999.4F, 1e-15F,     1e15F,     0.000999999F,
                                 3.4028e+14F, 2.5e-10F, 16777215,  8388608.5F, 0.3F,      1.0F / 3};
    for (int exponent = -15; exponent <= 15; ++exponent) {
        const auto power = static_cast<float>(std::pow(10.0, exponent));
        // The float just below a power of ten rounds up to that power at six digits, which must
        // carry into the exponent.
        values.insert(values.end(), {std::nextafter(power, 0.0F), power, std::nextafter(power, 1e30F)});
    }
    std::uint32_t seed = 12345;
    for (int i = 0; i < 20'000; ++i) {
        seed = seed * 1'664'525 + 1'013'904'223;
        values.push_back(
            std::ldexp(static_cast<float>(seed >> 8) / (1 << 24), static_cast<int>(seed % 80) - 40));
        values.push_back(static_cast<float>(seed % 100'000'000) / 100);
    }
    for (const float value : values) {
        EXPECT_EQ(fmks(value), printedBytes(value)) << value;
        EXPECT_EQ(fmks(-value), printedBytes(-value)) << value;
    }
}

TEST(Packed, TheLongFormWritesTwelveDigitsAndReadsFourteen) {
    EXPECT_EQ(fmkd(1234.5678), "\x44\x12\x34\x56\x78\0\0\0"s);
    // The digits are cut after the twelfth, as rounding would end them in 0x67. The sum on the
    // next line is just under 0.8 and still reads back as 0.8, so binary error must be settled
    // before the cut.
    EXPECT_EQ(fmkd(2.0 / 3), "\x40\x66\x66\x66\x66\x66\x66\0"s);
    EXPECT_EQ(fcvd(fmkd(0.1 + 0.7)), 0.8);
    EXPECT_EQ(fcvd("\x41\x12\x34\x56\x78\x90\x12\x34"), 1.2345678901234);
    EXPECT_EQ(fcvd(fmks(12.34F)), 12.34);
}

TEST(Packed, ReadsBlankAndGarbledFields) {
    // A blank is 0x20: without the 0x40 bit the exponent is 0 - 32, and the digits read 20 20 20.
    EXPECT_FLOAT_EQ(fcvs("    "), 0.202020e-32F);
    EXPECT_EQ(fcvs("\x42\x12\xF5\x55"), 12);
    EXPECT_EQ(fcvd(""), 0);
}

// Packed bytes read half byte by half byte: the digits end at the first half byte that is none.
double readByHalves(std::string_view bytes) {
    const int head = static_cast<unsigned char>(bytes[0]);
    int exponent = (head & 0x40) != 0 ? head & 0x1F : (head & 0x1F) - 32;
    std::int64_t digits = 0;
    for (std::size_t half = 2; half < 2 * bytes.size(); ++half) {
        const int digit = static_cast<unsigned char>(bytes[half / 2]) >> (half % 2 == 0 ? 4 : 0) & 0x0F;
        if (digit > 9) break;
        digits = digits * 10 + digit;
        // Each digit taken into the whole number moves the point: 42 12 50 00 gives 125000 while
        // the exponent falls from 2 to -4, thus 12.5.
        --exponent;
    }
    if (digits == 0) return 0;
    const double whole = static_cast<double>((head & 0x80) != 0 ? -digits : digits);
    // Negative powers of ten have no exact binary form, so the whole number is divided by the
    // positive power; multiplying by 10^-4 would bring in a second rounding error.
    return exponent < 0 ? whole / powerOfTen(-exponent) : whole * powerOfTen(exponent);
}

TEST(Packed, ReadsAnyBytesAsTheirHalvesSay) {
    std::uint32_t seed = 54321;
    const auto next = [&] { return seed = seed * 1'664'525 + 1'013'904'223; };
    for (int i = 0; i < 20'000; ++i) {
        std::string bytes(8, '\0');
        for (char& byte : bytes) {
            // Mostly digits, now and then a half byte that is none, in either half.
            const auto half = [&] { return next() % 10 == 0 ? 10 + next() % 6 : next() % 10; };
            byte = static_cast<char>(i % 4 == 0 ? next() >> 24 : half() << 4 | half());
        }
        bytes[0] = static_cast<char>(next() >> 24);
        EXPECT_EQ(fcvd(bytes), readByHalves(bytes)) << testing::PrintToString(bytes);
        EXPECT_EQ(fcvs(bytes), static_cast<float>(readByHalves(bytes.substr(0, 4))))
            << testing::PrintToString(bytes);
    }
}

TEST(PrintPattern, LaysOutNumbers) {
    // Halves go away from zero here, 12.5 to 13 and 1.005 to 1.01, unlike the amounts of dolDec. A
    // number too wide for its field is written in full, and one that rounds to zero loses its
    // minus.
    const struct {
        const char* pattern;
        double value;
        const char* line;
    } cases[] = {
        {"####", 12.5, "  13"},
        {"##.##", 1.005, " 1.01"},
        {"##.##", 1.005F, " 1.01"},
        {"##.##", -0.5, "-0.50"},
        {"#.##", -0.5, "-.50"},
        {"##.#", -0.04, " 0.0"},
        {"###.#_%", 99.96, "100.0%"},
        {"#,###,###.##", 1234.5, "    1,234.50"},
        {"$$,###,###.##", 1234567.891, "$1,234,567.89"},
        {"$$###.##", -12, " -$12.00"},
        {"##, SO.", 12345, "12345, SO."},
        {"###", NAN, "  0"},
    };
    for (const auto& [pattern, value, line] : cases) EXPECT_EQ(printUsing(pattern, {value}), line) << pattern;
}

TEST(PrintPattern, AppliesValuesInTurn) {
    // The pattern starts over while values remain, the text ends at the first field without a
    // value, and a pattern that has no field is written once although its value goes unused.
    EXPECT_EQ(printUsing("\\  \\|\\\\|&|", {"AB", "CDE", "FGHI"}), "AB  |CD|FGHI|");
    EXPECT_EQ(printUsing("<##>", {1, 2}), "< 1>< 2>");
    EXPECT_EQ(printUsing("A## B## C", {1}), "A 1 B");
    EXPECT_EQ(printUsing("_#NONE", {1}), "#NONE");
}

}  // namespace
}  // namespace kova
