#pragma once

#include <memory>
#include <string_view>

#include "toolkit/files/files.h"
#include "toolkit/platform/printer_ports.h"

namespace kova {

/// An open printer. When the printer refuses a line the user is asked to see to it, and may give the job up.
class PrintJob {
public:
    PrintJob(Console& console, std::unique_ptr<PrinterPort> port, int width);

    /// Prints one line, which a printer device folds at the job's width. False once the job is given up.
    bool linePrt(std::string_view text);
    /// Sends bytes as they are, with no line end.
    bool dosWrite(std::string_view bytes);
    /// Prints the last line of a printout. A printer without compressed print is taken for a page printer, on
    /// which a line end after the last form feed would feed out a blank sheet: there such a line has none.
    bool lastLinePrt(std::string_view text);
    /// Feeds the last page out and turns compressed print off, on a line of its own: how a printout ends.
    bool endPrintout();
    /// Ends the job. False when it did not all reach the printer, which the user has been told. A job that a
    /// command refused is sent to it again, whole, after the user has seen to the printer.
    bool prtClose();

private:
    /// Sends the bytes, again after each refusal, until the printer takes them or the user gives up.
    bool prtString(std::string_view bytes);

    Console& console_;
    std::unique_ptr<PrinterPort> port_;  ///< null once the job has ended or was given up
    int width_;
};

/// The station's printer.
class Printer {
public:
    Printer(Console& console, Files& files, PrinterPorts& ports, Settings& settings);

    /// Loads the control strings of the current printer into the settings.
    void prtCodes();
    /// Asks whether the printer is ready, and offers the other printers.
    bool chkPrt(int row, Ink ink);
    /// Opens the current printer for lines of up to `width` characters.
    PrintJob prtOpen(int width);
    /// Prints a work file of text. False when it was stopped with Esc or given up.
    bool prtFile(std::string_view workFile);

private:
    Console& console_;
    Files& files_;
    PrinterPorts& ports_;
    Settings& settings_;
};

inline constexpr int normalPrintWidth = 80;
inline constexpr int compressedPrintWidth = 132;
inline constexpr int widePrintWidth = 196;

/// The print width to choose for a text of the given width.
constexpr int printWidthFor(int textWidth) {
    if (textWidth > compressedPrintWidth) return widePrintWidth;
    return textWidth > normalPrintWidth ? compressedPrintWidth : normalPrintWidth;
}

}  // namespace kova
