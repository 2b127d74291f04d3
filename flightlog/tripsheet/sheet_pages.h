#pragma once

// The pages of a trip sheet, and the two kinds of text that go on them.

#include <initializer_list>
#include <string>
#include <string_view>

#include "flightlog/tripsheet/flight_file.h"
#include "toolkit/output/printer.h"
#include "toolkit/output/report_text.h"

namespace kova {

/// The sheet's text file with its page headings and signature blocks. It begins in compressed print, and is
/// deleted when this goes.
class SheetPages {
public:
    /// A text and the column at which it begins.
    struct Cell {
        int column;
        std::string_view text;
    };

    SheetPages(const Logsheet& sheet, std::string fileName);
    SheetPages(const SheetPages&) = delete;
    SheetPages& operator=(const SheetPages&) = delete;
    ~SheetPages();

    void line(std::string_view text = {});
    void line(std::initializer_list<Cell> cells);

    /// Begins a page with its heading.
    void tripSheetHead();
    /// Ends the page, if one has been begun, with the signature block.
    void tripSheetFoot();
    /// Begins another page when this one is full.
    void tripSheetPage();
    /// Whether a leg with so many passengers goes on the present page.
    bool hasRoomForLeg(int passengers) const;
    /// Begins the first summary page, in normal print unless the company keeps its summaries wide.
    void beginSummaries();

    /// Prints what has been written since the last time, and empties the file. False when it was given up.
    bool printPart();
    /// Completes the file and leaves the printer in normal print, after a form feed if one is wanted.
    void finish(bool feedPage);

    /// An amount as money text.
    std::string money(double amount, int width) const;
    /// Whether company and department are two parts.
    bool compDept() const { return company_.paxWidths.compDept(); }
    /// A department in 15 columns, with a stroke between its parts.
    std::string label(const Department& department) const;

private:
    const PrinterCodes& codes() const { return sheet_.program.station.settings.prtCode; }
    void feed();
    void writeHeading();

    const Logsheet& sheet_;
    const Company& company_;
    std::string fileName_;
    ReportText out_;
    int pageLength_;
    int width_ = compressedPrintWidth;
    int pageNo_ = 0;
    int lineCount_ = 0;
};

/// Writes one leg with its passengers, its party and its costs.
void writeLeg(SheetPages& pages, const Logsheet& sheet, const SheetFigures& figures, int legNo);

/// Writes the trip's route and costs, and the summaries by passenger, by department and of SIFL charges.
void writeSummaries(SheetPages& pages, const Trip& trip, const SheetFigures& figures, FlightFile& accounts);

}  // namespace kova
