#pragma once

#include <string>
#include <string_view>

#include "toolkit/values/numbers.h"

namespace kova {

struct MoneyFormat {
    std::string currSymbol = "$";
    char decChar = '.';
    int dolDecimals = 2;  ///< 0 to 5; negative: that many, but shown only where they are forced
};

/// An amount and the text that shows it.
struct Money {
    double value = 0;
    std::string text;
};

enum class Decimals { AsConfigured, Forced };

/// Reads a typed amount, in which 1234 means 12.34. The text is right-justified in the typed text's length,
/// and is longer when the amount needs more room: it is never cut.
Money dolIn(std::string_view typed, const MoneyFormat& format);

/// Rounds an amount, a half going to the even neighbour, and right-justifies it. Without decimals the
/// fraction is dropped. Less than 0.01, or far too much for the width, is blank and 0; an amount that is a
/// digit or two too wide gives a longer text.
Money dolDec(double amount, int width, const MoneyFormat& format, Decimals decimals = Decimals::AsConfigured);
/// The value of dolDec alone, for sums that show no text.
double dolDecValue(double amount, int width, const MoneyFormat& format,
                   Decimals decimals = Decimals::AsConfigured);

/// The text of dolDec in place, with its value, for reports that write an amount on every line. The room
/// holds the digit or two by which an amount may be wider than the widest width.
struct MoneyText : PlacedText<42> {
    /// The largest width that dolDecText takes.
    static constexpr int mostWidth = 40;

    double value = 0;
};

/// As dolDec, for a width of at most MoneyText::mostWidth, without a string.
MoneyText dolDecText(double amount, int width, const MoneyFormat& format,
                     Decimals decimals = Decimals::AsConfigured);

/// As dolDec, with the currency symbol in front where there is room for it.
Money dol2Str(double amount, int width, const MoneyFormat& format);

/// The digits of a 4-byte packed number, the form in which most amounts of a trip are stored.
inline constexpr int shortPackedDigits = 6;

/// Whether those six digits give the amount back to the company's last decimal: 9999.99 and 123456 they
/// do, 12345.67 they would keep as 12345.7.
bool keptToTheCent(double amount, const MoneyFormat& format);
/// The largest amount that has every decimal of the company's and is still kept to the cent.
double mostKeptToTheCent(const MoneyFormat& format);

/// The amount of a money text, whichever decimal character it was written with.
double amountOf(std::string_view text, const MoneyFormat& format);

}  // namespace kova
