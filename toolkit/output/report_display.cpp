/*
 * Shows a report page by page and moves through it by key until F1 or F10. displayReport draws the
 * frame once, then alternates between ReportDisplay's move, which changes top_ and offset_, and
 * showPage, which redraws the page from them. Both positions are kept at 1 or above while moving,
 * so showPage uses them without a check.
 */
#include "toolkit/output/report_display.h"

#include <algorithm>

#include "toolkit/output/control_strings.h"
#include "toolkit/screen/glyphs.h"

namespace kova {
namespace {

constexpr int firstRow = 2;
constexpr int pageLength = 21;
constexpr int pageStep = 18;
constexpr int sideStep = 10;
constexpr int maxShownWidth = 76;
constexpr int pageEndLastColumn = 60;
constexpr Attr endOfReportAttr{0x04};

class ReportDisplay {
public:
    // column_ is worked out from shownWidth_, which therefore has to stay declared before it.
    ReportDisplay(Console& console, ReportLines& lines, const PrinterCodes& codes)
        : console_(console),
          lines_(lines),
          codes_(codes),
          shownWidth_(std::min(lines.width(), maxShownWidth)),
          column_((screenColumns - shownWidth_) / 2 + 1) {}

    void showPage() {
        for (int i = 0; i < pageLength; ++i) rptLineShow(firstRow + i, lines_.rptLineGet(top_ + i));
        const int row = firstRow + pageLength;
        if (lines_.has(top_ + pageLength)) {
            // Padded to 25 characters, the length of the other notice, so that either one wipes
            // out the other.
            console_.printAt(row, column_, Clr::Status, "---- more ----" + blanks(11));
        } else {
            console_.printAt(row, column_, endOfReportAttr, "----- end of report -----");
        }
    }

    void move(Key key) {
        switch (key) {
        case Key::Home: offset_ = 1; return scrollTo(1);
        case Key::End: return scrollTo(lines_.count());
        case Key::Up: return scrollTo(top_ - 1);
        case Key::Down: return scrollTo(top_ + 1);
        case Key::PgUp: return scrollTo(top_ - pageStep);
        case Key::PgDn: return scrollTo(top_ + pageStep);
        case Key::Left: return shift(-1);
        case Key::Right: return shift(1);
        case Key::CtrlLeft:
        case Key::ShiftTab: return shift(-sideStep);
        case Key::CtrlRight:
        case Key::Tab: return shift(sideStep);
        default: return;
        }
    }

private:
    /// Shows one line of the report on a row of the screen.
    void rptLineShow(int row, std::string_view line) {
        const bool pageEnd = isPageEnd(line, codes_);
        // Control strings are removed before the cut, so that offset_ counts visible characters.
        const std::string shown = pageEnd ? "" : mid(visibleText(line, codes_), offset_, shownWidth_);
        console_.printAt(row, column_, Clr::Data, leftJustify(shown, shownWidth_));
        if (pageEnd) {
            console_.printAt(row, column_, Clr::Status,
                             leftJustify(pageEndMarker, pageEndLastColumn - column_ + 1));
        }
    }

    void scrollTo(int top) {
        const bool pageIsFull = lines_.has(top + pageLength - 1);
        top_ = std::max(pageIsFull ? top : lines_.count() - pageLength + 1, 1);
    }

    void shift(int columns) {
        // With 132 columns and 76 shown, offset 57 is the first that refuses a move right. A step
        // is not shortened, so Tab from 51 goes to 61 and blanks fill the right side.
        const bool atEdge = columns > 0 ? offset_ + shownWidth_ > lines_.width() : offset_ == 1;
        if (atEdge) return console_.beep();
        offset_ = std::max(offset_ + columns, 1);
    }

    Console& console_;
    ReportLines& lines_;
    const PrinterCodes& codes_;
    int shownWidth_;
    int column_;
    int top_ = 1;     ///< the first line shown
    int offset_ = 1;  ///< the first column shown
};

}  // namespace

void displayReport(Console& console, ReportLines& lines, const PrinterCodes& codes) {
    console.clear();
    console.cursorOff();
    // One character wider than the screen: the closing bracket falls off its end.
    console.printAt(
        statusRow, 1, Clr::Help,
        join("EDITING KEYS:  Home  PgUp  PgDn  End  Tab ", glyph::arrowUp, ' ', glyph::arrowDown, ' ',
             glyph::arrowLeft, ' ', glyph::arrowRight, ' ', " (use F1/F10 to return to menu)"));
    console.boxDouble(rows(1, messageRow), Clr::Label);

    ReportDisplay display(console, lines, codes);
    // Key::None moves nothing and gets the first page drawn before a key is awaited.
    for (Key key = Key::None; key != Key::F1 && key != Key::F10; key = console.getKey()) {
        display.move(key);
        display.showPage();
    }
}

}  // namespace kova
