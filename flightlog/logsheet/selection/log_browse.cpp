/*
 * Lists an aircraft's stored trips page by page and gives back the record number of the chosen
 * one. The header records are collected once at the start; after that a loop draws the page, reads
 * a key and lets it move the page or the highlight. Two positions in that list, the start of the
 * page and the highlighted entry, are the state shared by drawing and key handling, and the
 * highlight has to stay within the page.
 */
#include "flightlog/logsheet/selection/log_browse.h"

#include <algorithm>
#include <vector>

#include "flightlog/logsheet/books/trip_file.h"
#include "toolkit/screen/glyphs.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr int headingRow = 3;
constexpr int listRows = 20;
// Equals the 20 characters of keyHeading, which heading() repeats four times. On an 80-column
// screen that gives four columns of 20 entries, or 80 to a page.
constexpr int columnWidth = 20;
constexpr int routeWidth = 38;
constexpr int crewWidth = 18;
constexpr std::string_view keyHeading = "Trip Date Log No. # ";
constexpr Attr whiteOnCyan{63};

// Record numbers start at 1. The whole file is scanned, and records that are not headers, such as
// legs, are passed over.
std::vector<int> headerRecords(const RecordFile& tripFile) {
    std::vector<int> headers;
    for (int number = 1, last = tripFile.lastRec(); number <= last; ++number) {
        if (isTripHeader(tripFile.get<TripHdr>(number).bytes())) headers.push_back(number);
    }
    return headers;
}

// Each leg adds its departure and the last one also its arrival: KAAA to KBBB and KBBB to KCCC
// give KAAA/KBBB/KCCC. An arrival that differs from the next departure does not show. Without legs
// the route is empty.
std::string routeOf(const Trip& trip) {
    std::string route;
    for (const Leg& leg : trip.legs()) route += trim(leg.record[TripLeg::from]) + '/';
    return trip.legs().empty() ? route : route + trim(trip.legs().back().record[TripLeg::to]);
}

// Empty slots are skipped without leaving a separator, so AB, blank, CD reads AB/CD.
std::string crewCodesOf(const TripHdr& header) {
    std::string crew;
    for (int slot = 1; slot <= crewSlots; ++slot) {
        const std::string code = trim(header[TripHdr::crewCode(slot)]);
        if (!code.empty()) crew += join(crew.empty() ? "" : "/", code);
    }
    return crew;
}

std::string keyText(const TripHdr& header) {
    return join(header[TripHdr::dateText], "  ", header[TripHdr::logNumber], "  ",
                rightJustify(decimalText(header.legCount()), 2));
}

// The route heading starts after 21 characters, so the key text and the two spaces behind it have
// to fill just that much. Route, gap and crew then end at column 79.
std::string detailText(const Trip& trip) {
    return join(keyText(trip.header), "  ", leftJustify(routeOf(trip), routeWidth), "  ",
                leftJustify(crewCodesOf(trip.header), crewWidth));
}

/// Entries count from 0, in the order of the trip file.
class LogBrowser {
public:
    LogBrowser(Console& console, const LogAircraft& aircraft, bool selecting)
        : console_(console),
          aircraft_(aircraft),
          selecting_(selecting),
          headers_(headerRecords(aircraft.tripFile)) {}

    std::optional<int> run() {
        while (true) {
            draw();
            const Key key = console_.getKey();
            if (key == Key::F10) return std::nullopt;
            // The count check keeps at() from throwing on an empty list. Enter then falls through
            // to act(), which does not know it, and beeps, as it also does when trips can only be
            // looked at.
            if (key == Key::Enter && selecting_ && count() > 0) return headers_.at(current_);
            if (!act(key)) console_.beep();
        }
    }

private:
    int count() const { return static_cast<int>(headers_.size()); }
    int pageSize() const { return detailed_ ? listRows : listRows * (screenColumns / columnWidth); }
    int pageEnd() const { return std::min(first_ + pageSize(), count()); }

    /// False when the key leads nowhere.
    bool act(Key key) {
        switch (key) {
        // The page keeps its first entry but changes its size, so the highlight goes back to that
        // entry. Entry 50 of an 80-entry page would lie outside the 20 detailed lines.
        case Key::Space: detailed_ = !detailed_; return turnTo(first_);
        case Key::Up: return moveTo(current_ - 1);
        case Key::Down: return moveTo(current_ + 1);
        // One column sideways is 20 entries. In the detailed view that is a whole page, so moveTo
        // refuses it and the key beeps.
        case Key::Left: return moveTo(current_ - listRows);
        case Key::Right: return moveTo(current_ + listRows);
        case Key::Home: return moveTo(first_);
        case Key::End: return moveTo(pageEnd() - 1);
        case Key::PgDn:
        case Key::F1: return pageEnd() < count() && turnTo(pageEnd());
        case Key::PgUp:
        // Goes back by the current page size and stops at 0. After a change of view the pages may
        // overlap: from entry 20 of the detailed view, the 80-entry view goes back to 0.
        case Key::F3: return first_ > 0 && turnTo(std::max(first_ - pageSize(), 0));
        default: return false;
        }
    }

    // Refuses to leave the page, so the arrows never turn it. On an empty list pageEnd() is 0, and
    // both Home (entry 0) and End (entry -1) are refused.
    bool moveTo(int entry) {
        if (entry < first_ || entry >= pageEnd()) return false;
        current_ = entry;
        return true;
    }

    bool turnTo(int entry) {
        first_ = current_ = entry;
        return true;
    }

    void draw() {
        console_.clear();
        console_.printAt(1, 1, Clr::Data, "Flight data for Aircraft:");
        console_.printAt(1, 27, Clr::Caption, aircraft_.acftReg());
        console_.printAt(headingRow, 1, Clr::Status, heading());
        for (int entry = first_; entry < pageEnd(); ++entry) drawEntry(entry);
        console_.printAt(
            messageRow, 1, Clr::Status,
            join("Press <SPACE BAR> for ", detailed_ ? "Date and Log Number Viewing" : "Detailed Viewing"));
        console_.printLine(statusRow, Clr::Help, keyLine());
    }

    std::string heading() const {
        if (detailed_) return join(keyHeading, ' ', leftJustify("Route Flown", routeWidth), "  Crew");
        return join(keyHeading, keyHeading, keyHeading, keyHeading);
    }

    std::string keyLine() const {
        const std::string sideways = detailed_ ? "" : join(glyph::arrowLeft, glyph::arrowRight);
        return join(glyph::arrowUp, glyph::arrowDown, sideways, "   HOME   END   PAGE UP   PAGE DOWN   ",
                    selecting_ ? "ENTER=Select Log   " : "", "F10=Quit");
    }

    void drawEntry(int entry) {
        const Ink highlight = console_.settings().colours.monochrome ? Ink(Clr::Help) : Ink(whiteOnCyan);
        const int place = entry - first_;
        const int tripRec = headers_.at(entry);
        // Entries run down a column before starting the next: place 45 gives row 3 + 1 + 5 = 9 and
        // column 1 + 2 * 20 = 41. The division has to come before the multiplication to drop the
        // remainder. The detailed view reads the whole trip for its legs, the short one just the
        // header.
        console_.printAt(headingRow + 1 + place % listRows, 1 + place / listRows * columnWidth,
                         entry == current_ ? highlight : Ink(Clr::Label),
                         detailed_ ? detailText(readTrip(aircraft_, tripRec))
                                   : keyText(aircraft_.tripFile.get<TripHdr>(tripRec)));
    }

    Console& console_;
    const LogAircraft& aircraft_;
    bool selecting_;
    std::vector<int> headers_;
    bool detailed_ = false;
    int first_ = 0;  ///< the entry with which the page begins
    int current_ = 0;
};

}  // namespace

std::optional<int> logBrowse(Console& console, const LogAircraft& aircraft, LogMode mode) {
    const Window screen(console, wholeScreen);
    console.cursorOff();
    const std::optional<int> selected = LogBrowser(console, aircraft, mode != LogMode::Add).run();
    console.cursorOn();
    return selected;
}

}  // namespace kova
