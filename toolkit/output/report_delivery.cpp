/*
 * Sends a report to the printer or into a file, with its control strings converted on the way out.
 * Both routes fetch their lines by number through outgoingLine, can hold back a last line that
 * feeds the paper, and look for Esc before each line. printReport leaves the closing codes to
 * endPrint; writeReport passes the lines to a ReportFiler, which lays them out in the chosen form,
 * and adds a form feed itself. Both add their ending after a complete run and skip it after Esc.
 */
#include "toolkit/output/report_delivery.h"

#include <algorithm>

#include "toolkit/forms/line_editor.h"
#include "toolkit/output/control_strings.h"

namespace kova {
namespace {

/// How many lines there are before a last one that only feeds the paper, which the closing strings do anyway.
int linesBeforeLastFeed(ReportLines& lines, ViewerStyle style, const PrinterCodes& codes) {
    // Tested on the outgoing line, because codes holds the current printer's strings and the
    // stored text may hold others.
    const int count = lines.count();
    return count > 0 && hasFormFeed(outgoingLine(lines, count, style, codes), codes) ? count - 1 : count;
}

void startPrint(PrintJob& job, const ReportView& view, const PrinterCodes& codes) {
    if (view.width > normalPrintWidth && view.compress) {
        job.linePrt(codes.boldOff + codes.compressedOn);
    } else if (view.style == ViewerStyle::Sheet) {
        job.linePrt(codes.compressedOff);
    }
}

void endPrint(PrintJob& job, ViewerStyle style, const PrinterCodes& codes) {
    if (style == ViewerStyle::Sheet) {
        job.endPrintout();
    } else {
        // Sent without a line end, so nothing follows the form feed.
        job.dosWrite(codes.compressedOff + codes.underlineOff + codes.formFeed);
    }
}

/// The blanks that centre a report on the paper. A single one is left out.
std::string marginOf(int printWidth, int reportWidth) {
    // A report of 100 columns on 132 gets 16 blanks; one of 78 on 80 would get 1 and gets none.
    // printWidth must not be below reportWidth, which printReport sees to.
    const int margin = (printWidth - reportWidth) / 2;
    return blanks(margin == 1 ? 0 : margin);
}

/// The name as typed, without blanks at its ends; nothing after F10.
std::optional<std::string> askFileName(Console& console) {
    const LineEdit field{.row = statusRow, .col = 20, .length = 12, .anyCharacter = true};
    console.cursorOn();
    console.printLine(statusRow, Clr::Bar, " Enter File Name :                       Press F10 to QUIT");
    std::string name = blanks(field.length);
    const Key key = fldEdit(console, field, name).key;
    console.printLine(statusRow, Clr::Status, "");
    console.cursorOff();
    if (key == Key::F10) return std::nullopt;
    return trim(name);
}

/// Asks for the name of an output file and opens it.
std::optional<TextWriter> rptToFile(Console& console, Files& files) {
    const std::optional<std::string> name = askFileName(console);
    if (!name) return std::nullopt;
    // The outer blanks are trimmed already, so a blank found here stands inside the name.
    if (name->empty() || contains(*name, ' ')) {
        console.printAt(statusRow, 1, Clr::Frame, " Improper file name : " + *name);
        console.messageKey();
        return std::nullopt;
    }
    console.printLine(statusRow, Clr::Status, "WRITING REPORT TO " + *name + "  HIT <ESC> KEY TO TERMINATE.");
    return files.createOutput(*name, true);
}

/// Lays a report's lines out in a file.
class ReportFiler {
public:
    ReportFiler(TextWriter& file, FileOutput form, const PrinterCodes& codes)
        : file_(file), form_(form), codes_(codes) {
        // The margin counts towards the first page, whose text therefore starts with linesOnPage_
        // at 5.
        if (form == FileOutput::Formatted) feedTo(topMargin);
    }

    void write(std::string_view line) {
        switch (form_) {
        case FileOutput::Formatted: return writeOnPage(line);
        case FileOutput::Plain: return file_.writeLine(line);
        case FileOutput::Trimmed: return file_.writeLine(trim(line));
        case FileOutput::TrimmedLf: return file_.write(trim(line) + '\n');
        }
    }

private:
    static constexpr int topMargin = 5;
    static constexpr int leftMargin = 5;
    static constexpr int pageLength = 66;

    void writeOnPage(std::string_view line) {
        if (isPageEnd(line, codes_)) {
            // The page-end line itself is not written. After 5 margin lines and 50 of text, 11
            // empty ones fill the page to 66; a page already that long gets none.
            feedTo(pageLength);
            linesOnPage_ = 0;
        } else {
            file_.writeLine(join(blanks(leftMargin), line));
            ++linesOnPage_;
        }
    }

    void feedTo(int line) {
        for (; linesOnPage_ < line; ++linesOnPage_) file_.writeLine();
    }

    TextWriter& file_;
    FileOutput form_;
    const PrinterCodes& codes_;
    int linesOnPage_ = 0;
};

}  // namespace

std::string outgoingLine(ReportLines& lines, int number, ViewerStyle style, const PrinterCodes& current) {
    std::string line = lines.rptLineGet(number);
    if (style == ViewerStyle::Sheet || lines.savedPrtCode() == current) return line;
    return rptCodeFix(line, lines.savedPrtCode(), current);
}

void printReport(Console& console, Printer& printer, ReportLines& lines, const ReportView& view) {
    // Must come before prtOpen, as the answer can change the port that is opened.
    if (!printer.chkPrt(statusRow, Clr::Status)) return;
    const PrinterCodes& codes = console.settings().prtCode;
    // Beyond the widest standard width the report's own counts: 210 stays 210, while 100 becomes
    // 132.
    const int printWidth = std::max(printWidthFor(view.width), view.width);
    const std::string margin = marginOf(printWidth, view.width);

    PrintJob job = printer.prtOpen(printWidth);
    startPrint(job, view, codes);
    console.printLine(statusRow, Clr::Status,
                      "REPORT SENT TO PRINTER ...      HIT <ESC> KEY TO TERMINATE PRINTOUT AT ANY TIME.");
    const int last = linesBeforeLastFeed(lines, view.style, codes);
    int number = 1;
    for (; number <= last && !console.escapeTyped(); ++number) {
        if (!job.linePrt(trimRight(margin + outgoingLine(lines, number, view.style, codes)))) break;
    }
    // A refused line leaves by break and Esc by the loop's test, both with number at last or
    // below, so the closing strings are skipped. An empty report has last at 0 and still gets
    // them.
    if (number > last) endPrint(job, view.style, codes);
    job.prtClose();
}

void writeReport(Console& console, Files& files, ReportLines& lines, const ReportView& view) {
    std::optional<TextWriter> file = rptToFile(console, files);
    if (!file) return;
    console.plsWait();

    const PrinterCodes& codes = console.settings().prtCode;
    // Otherwise a feeding last line is written like the rest, and no form feed is added.
    const bool endsWithFeed = view.style == ViewerStyle::Report && view.fileOutput != FileOutput::TrimmedLf;
    const int last = endsWithFeed ? linesBeforeLastFeed(lines, view.style, codes) : lines.count();
    ReportFiler filer(*file, view.fileOutput, codes);
    int number = 1;
    for (; number <= last && !console.escapeTyped(); ++number) {
        filer.write(outgoingLine(lines, number, view.style, codes));
    }
    if (endsWithFeed && number > last) file->write(codes.formFeed);
    file->close();
}

}  // namespace kova
