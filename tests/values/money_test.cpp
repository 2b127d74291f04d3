/*
 * Pins how typed or computed amounts become a text and the number which that text shows, and that
 * the two agree. Tables settle single cases; sweeps then hold the value-only and in-place variants
 * against dolDec, whose own text is compared with printf. Two further routes are followed: through
 * the six-digit packed form, and from a text back to its number.
 */
#include "toolkit/values/money.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "toolkit/values/numbers.h"
#include "toolkit/values/packed.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

const MoneyFormat dollars;
const MoneyFormat marks{"DM", ',', 2};

TEST(Money, ReadsTypedAmounts) {
    // Without a point the last digits are the decimals: 1234 is 12.34, or 1.234 with three
    // decimals. Digits past the last decimal are cut, 12.456 to 12.45. The text fills the width of
    // the entry and grows when the amount needs more, as 123456. does.
    const struct {
        const char* typed;
        MoneyFormat format;
        const char* text;
        double value;
    } cases[] = {
        {"1234   ", dollars, "  12.34", 12.34},
        {"5      ", dollars, "    .05", 0.05},
        {"12.    ", dollars, "  12.00", 12},
        {"12.456 ", dollars, "  12.45", 12.45},
        {"0      ", dollars, "   0.00", 0},
        {"-12    ", dollars, " -12.00", -12},
        {"123456.", dollars, "123456.00", 123456},
        {"12,5   ", marks, "  12,50", 12.5},
        {"12.5   ", marks, "  12,50", 12.5},
        {"1234   ", {.dolDecimals = 3}, "  1.234", 1.234},
        {"1234   ", {.dolDecimals = -2}, "   1234", 1234},
    };
    for (const auto& [typed, format, text, value] : cases) {
        EXPECT_EQ(dolIn(typed, format).text, text);
        EXPECT_EQ(dolIn(typed, format).value, value) << typed;
    }
}

TEST(Money, RoundsAndShowsAmounts) {
    // The value is the number shown, so a blank text goes with 0, here for 0.009, a negative
    // amount, NaN and 1e9 in ten places. Zero decimals cut 5.99 to 5, yet (0.1 + 0.7) * 10, which
    // is just under 8, gives 8: binary error has to be cleared before the cut.
    const struct {
        double amount;
        int decimals;
        const char* text;
        double value;
    } cases[] = {
        {1234.567, 2, "   1234.57", 1234.57},
        {9999.999, 2, "  10000.00", 10000},
        {1048576.25, 2, "1048576.25", 1048576.25},
        {98765432.19, 2, "98765432.19", 98765432.19},
        {0.01F, 2, "      0.01", 0.01},
        {0.009, 2, "          ", 0},
        {-5, 2, "          ", 0},
        {1e9, 2, "          ", 0},
        {NAN, 2, "          ", 0},
        {5.99, 0, "         5", 5},
        {5.99, -2, "         5", 5},
        {(0.1 + 0.7) * 10, 0, "         8", 8},
        {5.97, 1, "       6.0", 6},
        {5.0126, 3, "     5.013", 5.013},
        {1.23456, 4, "    1.2346", 1.2346},
        {0.123456, 5, "   0.12346", 0.12346},
    };
    for (const auto& [amount, decimals, text, value] : cases) {
        const Money money = dolDec(amount, 10, {.dolDecimals = decimals});
        EXPECT_EQ(money.text, text) << amount;
        EXPECT_EQ(money.value, value) << amount;
        EXPECT_EQ(dolDecValue(amount, 10, {.dolDecimals = decimals}), value) << amount;
    }
    // Forced shows the decimals of a negative setting by their absolute value: -2 gives 5.99 here,
    // but 5 in the table above.
    EXPECT_EQ(dolDec(5.99, 5, {.dolDecimals = -2}, Decimals::Forced).text, " 5.99");
}

// The value alone is that of the shown amount, and the text shows the value as printing does.
TEST(Money, ShowsTheRoundedValue) {
    const double amounts[] = {
        0,   0.0099,    0.01F,     0.015,    0.125,        0.5,           2.675F, 99.995, 999.995, 999.9949,
        1e3, 9999.9999, 12'345.67, 99'999.5, 123'456.785F, 9'999'999.999, -0.02,  NAN,    INFINITY};
    for (const double amount : amounts) {
        for (const int width : {4, 7, 10}) {
            for (const int decimals : {-2, 0, 2, 3}) {
                for (const Decimals forced : {Decimals::AsConfigured, Decimals::Forced}) {
                    const MoneyFormat format{.decChar = ',', .dolDecimals = decimals};
                    const Money money = dolDec(amount, width, format, forced);
                    EXPECT_EQ(dolDecValue(amount, width, format, forced), money.value)
                        << amount << " in " << width << " with " << decimals;
                    const int shown = forced == Decimals::Forced ? std::abs(decimals) : std::max(decimals, 0);
                    std::array<char, 40> printed{};
                    std::snprintf(printed.data(), printed.size(), "%*.*f", width, shown, money.value);
                    std::string expected = printed.data();
                    std::ranges::replace(expected, '.', ',');
                    // printf would write a zero where dolDec leaves the field empty, so a blank
                    // text is compared with a full width of blanks instead.
                    if (isBlank(money.text)) expected = std::string(width, ' ');
                    EXPECT_EQ(money.text, expected) << amount << " in " << width << " with " << decimals;
                }
            }
        }
    }
}

// The text written in place is dolDec's, at every width it holds: blank, wider than the width, at the edges
// of what a width takes, and halves as floats and doubles.
TEST(Money, WritesInPlaceTheTextOfTheRoundedValue) {
    std::mt19937 random(13);
    std::uniform_real_distribution<double> exponent(-4, 21);
    std::uniform_int_distribution<int> cents(0, 1'000'000);
    std::vector<double> amounts{0,    0.0099, 0.01F, 0.015, 0.125, 2.675F, 99.995, 999.9999, 9'999.9999,
                                -0.5, NAN,    -NAN,  1e17,  1e18,  1e19,   1e25,   INFINITY, -INFINITY};
    for (int i = 0; i < 2000; ++i) amounts.push_back(std::pow(10, exponent(random)));
    for (int i = 0; i < 500; ++i) {
        amounts.push_back(cents(random) / 100.0);
        // Adding 0.0005 puts a 5 in the fourth decimal: 12345 gives 12.3455, a half for the three
        // decimals that -3 shows when forced. A float cannot hold that half exactly.
        amounts.push_back(static_cast<float>(cents(random) / 1000.0 + 0.0005));
    }
    for (const double amount : amounts) {
        // Amounts above a million try each width, so the point where their digits stop fitting is
        // met exactly. Smaller ones go in steps of three, and so does NaN, for which the
        // comparison is false.
        for (int width = 0; width <= MoneyText::mostWidth; width += amount > 1e6 ? 1 : 3) {
            for (const int decimals : {-3, 0, 1, 2, 5}) {
                for (const Decimals forced : {Decimals::AsConfigured, Decimals::Forced}) {
                    const MoneyFormat format{.decChar = decimals == 1 ? ',' : '.', .dolDecimals = decimals};
                    const Money money = dolDec(amount, width, format, forced);
                    const MoneyText inPlace = dolDecText(amount, width, format, forced);
                    ASSERT_EQ(inPlace.text(), money.text)
                        << amount << " in " << width << " with " << decimals;
                    // NaN equals nothing, itself included, so this also demands that a NaN amount
                    // has become an ordinary number.
                    ASSERT_EQ(inPlace.value, money.value)
                        << amount << " in " << width << " with " << decimals;
                    // Reports add up a text that fits its width by this value, and read it back otherwise.
                    if (width <= 12 && lengthOf(money.text) <= width) {
                        ASSERT_EQ(amountOf(money.text, format), money.value) << money.text;
                    }
                }
            }
        }
    }
}

TEST(Money, HalfACentGoesToTheEvenCentInEitherPrecision) {
    // Ties go to an even last digit: 12.345 to 12.34, 1.015 to 1.02. Binary storage hides the tie,
    // since 2.675 as a double is just below the half and 12.345 as a float just above it; rounding
    // the stored numbers as they stand would give 2.67 and 12.35.
    for (const auto& [amount, rounded] :
         {std::pair{12.345, 12.34}, {1.005, 1.0}, {1.015, 1.02}, {2.675, 2.68}}) {
        EXPECT_EQ(dolDec(amount, 8, dollars).value, rounded);
        EXPECT_EQ(dolDec(static_cast<float>(amount), 8, dollars).value, rounded);
        EXPECT_EQ(dolDecValue(static_cast<float>(amount), 8, dollars), rounded);
    }
}

TEST(Money, SixDigitsKeepAnAmountToTheCentOrNot) {
    // Significant digits decide, not size alone: 12345.67 needs seven and fails, 12345.6 needs six
    // and passes, and so does 1234560, whose seventh digit is a zero. A negative setting counts by
    // its absolute value.
    const struct {
        double amount;
        int decimals;
        bool kept;
    } cases[] = {
        {9'999.99, 2, true},   {12'345.67, 2, false}, {12'345.6, 2, true},    {123'456, 2, true},
        {0.01, 2, true},       {1'234'567, 0, false}, {1'234'560, 0, true},   {999.999, 3, true},
        {1'234.567, 3, false}, {9'999.99, -2, true},  {12'345.67, -2, false}, {0, 2, true},
    };
    for (const auto& [amount, decimals, kept] : cases) {
        const MoneyFormat format{.dolDecimals = decimals};
        const auto shown = [&](double value) { return dolDec(value, 12, format, Decimals::Forced).text; };
        EXPECT_EQ(keptToTheCent(amount, format), kept) << amount;
        // The prediction is held against the packed form itself: 12345.67 comes back as 12345.7,
        // whose text 12345.70 differs, so kept must be false.
        EXPECT_EQ(shown(fcvd(fmks(static_cast<float>(amount)))) == shown(amount), kept)
            << amount << " as stored";
    }
    // The limit is six nines with the point moved by the decimals: 9999.99 for two, 999999 for
    // none.
    EXPECT_EQ(mostKeptToTheCent(dollars), 9'999.99);
    EXPECT_EQ(mostKeptToTheCent({.dolDecimals = 0}), 999'999);
}

TEST(Money, ReadsTheAmountOfAText) {
    // Blanks are passed over even between digits, the currency sign is skipped, and marks reads a
    // point as well as its comma.
    const struct {
        const char* text;
        MoneyFormat format;
        double amount;
    } cases[] = {
        {"  12.50", dollars, 12.5},
        {"0.10", dollars, 0.1},
        {"  .05", dollars, 0.05},
        {"12.", dollars, 12},
        {"-5.00", dollars, -5},
        {"1 2.5", dollars, 12.5},
        {"   ", dollars, 0},
        {"", dollars, 0},
        {"$7.25", dollars, 7.25},
        {"12,50", marks, 12.5},
        {"  DM12,50", marks, 12.5},
        {"12.34", marks, 12.34},
        {"98765432.19", dollars, 98765432.19},
        {"12345678901234567.89", dollars, 12345678901234567.89},
    };
    for (const auto& [text, format, amount] : cases) EXPECT_EQ(amountOf(text, format), amount) << text;
    // Every shown amount reads back as the number that its text is.
    for (double amount = 0.01; amount < 200'000; amount = amount * 1.37 + 0.01) {
        for (const int decimals : {0, 2, 3}) {
            const std::string text = dolDec(amount, 12, {.dolDecimals = decimals}).text;
            EXPECT_EQ(amountOf(text, {.dolDecimals = decimals}), valueOf(text)) << text;
        }
    }
}

TEST(Money, KeepsItsCentsAndDigitsInAnyCurrency) {
    EXPECT_EQ(dol2Str(12.5, 9, dollars).text, "   $12.50");
    EXPECT_EQ(dol2Str(0, 4, dollars).text, "    ");
    // Seven places are too few for the eight characters of 12345.50, so the currency sign is
    // dropped while the digits and cents stay.
    EXPECT_EQ(dol2Str(12345.5, 7, dollars).text, "12345.50");
    EXPECT_EQ(dol2Str(12.5, 9, marks).text, "  DM12,50");
    EXPECT_EQ(amountOf("  DM12,50", marks), 12.5);
    EXPECT_EQ(amountOf("12.50", marks), 12.5);
}

}  // namespace
}  // namespace kova
