#include "toolkit/forms/calendar.h"

#include <array>

#include "toolkit/screen/glyphs.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

constexpr int daysInWeek = 7;
constexpr int monthsInYear = 12;
constexpr int dayWidth = 3;

Date daysLater(const Date& date, int days) {
    return jul2Dat(dat2Jul(date) + days);
}

/// The first day of a month counted from the date's.
Date monthsLater(const Date& date, int months) {
    const int month = daysLater(date, 0).year * monthsInYear + date.month - 1 + months;
    return {.month = month % monthsInYear + 1, .day = 1, .year = month / monthsInYear};
}

Ink inkOf(DayMark mark, const Screen& screen) {
    constexpr Attr yellow{0x0E};
    constexpr Attr lightRed{0x0C};
    constexpr Attr blinkingWhite{0x8F};
    if (mark == DayMark::None) return Clr::Data;
    if (mark == DayMark::Blinking) return Clr::Blink;
    return screen.attrOf(Clr::Status) == yellow ? lightRed : blinkingWhite;
}

std::string keyLine() {
    return join("F1=END HELP F2/ENTER=SELECT ", glyph::arrowUp, "=PREV MONTH ", glyph::arrowDown,
                "=NEXT MONTH ", glyph::arrowLeft, "=PREV DAY ", glyph::arrowRight, "=NEXT DAY");
}

}  // namespace

void calMonth(Console& console, Position corner, const Date& date, DayMark mark) {
    const Rect box{corner.row, corner.col, corner.row + 9, corner.col + 23};
    const Date first = monthsLater(date, 0);
    console.fill(box, Clr::Data);
    console.boxDouble(box, Clr::Data);
    console.printAt(box.top + 1, box.left + 2, Clr::Data, monStr(first.month));
    console.printAt(box.top + 1, box.left + 16, Clr::Data, numberText(first.year));
    console.printAt(box.top + 2, box.left + 1, Clr::Data, "-SU-MO-TU-WE-TH-FR-SA-");

    const int days = dat2Jul(monthsLater(date, 1)) - dat2Jul(first);
    for (int day = 1; day <= days; ++day) {
        const int place = dow(dat2Jul(first)) + day - 1;
        console.printAt(box.top + 3 + place / daysInWeek, box.left + 1 + dayWidth * (place % daysInWeek),
                        inkOf(day == date.day ? mark : DayMark::None, console),
                        rightJustify(decimalText(day), dayWidth) + ' ');
    }
}

void cal3Months(Console& console, int row, const Date& date, DayMark mark) {
    constexpr std::array columns{2, 29, 56};
    const bool inFuture = dat2Jul(monthsLater(date, 0)) > dat2Jul(console.settings().today.date);
    int months = inFuture ? -1 : 0;
    for (const int col : columns) {
        if (months == 0) {
            calMonth(console, {row, col}, date, mark);
        } else {
            calMonth(console, {row, col}, monthsLater(date, months), DayMark::None);
        }
        ++months;
    }
}

std::optional<Date> calendar(Console& console, Position corner, const Date& start) {
    const Window window(console, wholeScreen);
    console.cursorOff();
    for (Date date = daysLater(start, 0);;) {
        calMonth(console, corner, date, DayMark::Blinking);
        console.printLine(statusRow, Clr::Help, keyLine());
        switch (console.getKey()) {
        case Key::Up: date = monthsLater(date, -1); break;
        case Key::Down: date = monthsLater(date, 1); break;
        case Key::Left: date = daysLater(date, -1); break;
        case Key::Right: date = daysLater(date, 1); break;
        case Key::F2:
        case Key::Enter: return date;
        case Key::F1:
        case Key::Esc: return std::nullopt;
        default: break;
        }
    }
}

}  // namespace kova
