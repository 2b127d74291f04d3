/*
 * Carries printouts to an LPT port and brings the user in when the port reports a failure.
 * PrintJob sends its output through prtString, which repeats refused bytes until they are taken or
 * the user presses Esc; giving up drops the port, and later calls then return false at once.
 * Printer picks the port and its control strings from the settings, and prtOpen hands out a job
 * for that port. A job ends with prtClose, which waits for the printer.
 */
#include "toolkit/output/printer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "toolkit/output/control_strings.h"
#include "toolkit/screen/box.h"

namespace kova {
namespace {

constexpr std::string_view portDigits = "1234";
constexpr std::size_t portDigitIndex = 3;  ///< in "LPT1"
constexpr std::string_view deviceLineEnd = "\r\n";
// The explicit length keeps the closing NUL, at which a view made from the bare literal would
// stop.
constexpr std::string_view portLineEnd{"\r\n\0", 3};
/// A job that ends within this time is over before a notice could be read.
constexpr std::chrono::milliseconds quickEnd{250};
/// How often a wait for the end of a job looks for Esc.
constexpr std::chrono::milliseconds escapeLook{100};

char portDigit(const Settings& settings) {
    return settings.prtDevice.size() > portDigitIndex ? settings.prtDevice[portDigitIndex] : '1';
}

// The position in portTypes is the port number, counted from 1: for '2' the second character
// decides.
bool hasPrinter(const Settings& settings, char digit) {
    const std::string type = mid(settings.portTypes, digit - '0', 1);
    return type == "D" || type == "1";
}

/// Only printing through the port tells one failure from another.
std::string_view printerMessage(PrinterStatus status, bool netPrintOn) {
    const auto has = [&](std::uint8_t bit) { return (status.bits & bit) != 0; };
    if (netPrintOn) {
        // The paper is tested first and wins over the other two. selected and notBusy are good
        // signs, so for them a missing bit is the trouble.
        if (has(PrinterStatus::outOfPaper)) return "Printer is Out of Paper!";
        if (!has(PrinterStatus::selected) || has(PrinterStatus::timeOut)) return "Printer is NOT Selected!";
        if (!has(PrinterStatus::notBusy)) return "Printer is Busy!!";
    }
    return "Check Printer!";
}

/// Shows a printer's window with its message lines until a key is typed, and returns that key.
Key printerBox(Console& console, std::initializer_list<std::string_view> message) {
    const int bottom = 12 + static_cast<int>(message.size());
    const Window window = openBox(console, {.area = {10, 23, bottom, 57}});
    int row = 11;
    for (const std::string_view line : message) console.printAt(row++, 27, Clr::Frame, line);
    console.printAt(row, 27, Clr::Frame, "Press any key when ready.");
    return console.getKey();
}

/// Shows the printer error window, and what the printer said on the status line below it. True to try again,
/// false after Esc.
bool prtErrBox(Console& console, PrinterStatus status, std::string_view complaint) {
    console.beep();
    const Window statusLine(console, rows(statusRow, statusRow));
    std::optional<Console::MessageInSight> complaintInSight;
    if (!complaint.empty()) {
        console.printLine(statusRow, Clr::Status, complaint);
        complaintInSight.emplace(console);
    }
    return printerBox(console, {printerMessage(status, console.settings().netPrintOn)}) != Key::Esc;
}

/// Waits, with a notice, for a printer that is still at work on a job that it has been sent whole. None once
/// the user has given up waiting.
std::optional<PrinterStatus> awaitEnd(Console& console, PrinterPort& port) {
    const Window underNotice(console, rows(statusRow, statusRow));
    console.plsWait();
    // The port is asked at least once before Esc counts, so a job that has just ended is still
    // reported as ended.
    do {
        if (const std::optional<PrinterStatus> status = port.finish(escapeLook)) return status;
    } while (!console.escapeWithin({}));
    return std::nullopt;
}

std::optional<std::string> nextLineOf(TextReader& text) {
    const std::optional<std::string_view> line = text.nextLine();
    return line ? std::optional<std::string>(*line) : std::nullopt;
}

}  // namespace

// A width below 1 is raised to 1, so that linePrt has room to cut something off on each pass.
PrintJob::PrintJob(Console& console, std::unique_ptr<PrinterPort> port, int width)
    : console_(console), port_(std::move(port)), width_(std::max(width, 1)) {}

// With netPrintOn the line goes out whole. Otherwise it is folded: 200 plain characters at width
// 132 leave as 132 and 68. An empty text still passes the loop once and yields a line end.
bool PrintJob::linePrt(std::string_view text) {
    const Settings& settings = console_.settings();
    if (settings.netPrintOn) return prtString(join(text, portLineEnd));
    do {
        const std::size_t length = fittingLength(text, width_, settings.prtCode);
        if (!prtString(join(text.substr(0, length), deviceLineEnd))) return false;
        text.remove_prefix(length);
    } while (!text.empty());
    return true;
}

bool PrintJob::dosWrite(std::string_view bytes) {
    return prtString(bytes);
}

bool PrintJob::lastLinePrt(std::string_view text) {
    const PrinterCodes& codes = console_.settings().prtCode;
    // The form feed must not be empty, since every text ends with an empty string and would lose
    // its line end.
    const bool pagePrinter = codes.compressedOff.empty() && !codes.formFeed.empty();
    if (pagePrinter && text.ends_with(codes.formFeed)) return dosWrite(text);
    return linePrt(text);
}

bool PrintJob::endPrintout() {
    const PrinterCodes& codes = console_.settings().prtCode;
    return lastLinePrt(codes.formFeed + codes.compressedOff);
}

bool PrintJob::prtClose() {
    if (!port_) return false;
    // Taking the port out first makes a second prtClose return false, and releases the port on
    // whichever path this leaves.
    std::unique_ptr<PrinterPort> port = std::exchange(port_, nullptr);
    for (;;) {
        std::optional<PrinterStatus> status = port->finish(quickEnd);
        if (!status) status = awaitEnd(console_, *port);
        if (!status) {
            // The printer goes on with the job by itself.
            port.reset();
            printerBox(console_, {"No longer waiting for printer.", "The job may still print."});
            return false;
        }
        if (!status->failed()) return true;
        // The box comes before keepsJob in the test, so the user hears of the failure even when
        // the port cannot send the job again.
        if (!prtErrBox(console_, *status, port->complaint()) || !port->keepsJob()) return false;
    }
}

bool PrintJob::prtString(std::string_view bytes) {
    while (port_) {
        const PrinterStatus status = port_->send(bytes);
        if (!status.failed()) return true;
        if (!prtErrBox(console_, status, port_->complaint())) port_.reset();
    }
    return false;
}

Printer::Printer(Console& console, Files& files, PrinterPorts& ports, Settings& settings)
    : console_(console), files_(files), ports_(ports), settings_(settings) {}

void Printer::prtCodes() {
    std::string name = "PRTCODES.";
    // LPT1 reads PRTCODES. and LPT2 reads PRTCODES.2; when nothing is loaded, the codes are made
    // from an empty text.
    if (portDigit(settings_) != '1') name += portDigit(settings_);
    settings_.prtCode = printerCodesOf(files_.loadSupplied(name).value_or(""));
}

// Naming another port counts as ready, so N alone gives false.
bool Printer::chkPrt(int row, Ink ink) {
    std::string prompt = "PRINTER READY ? (Enter Y=Yes, N=No";
    std::string allowed = "YN";
    for (const char digit : portDigits) {
        if (!hasPrinter(settings_, digit) || digit == portDigit(settings_)) continue;
        prompt += join(", ", digit, "=LPT", digit);
        allowed += digit;
    }
    prompt += ") : ";
    console_.printLine(row, ink, prompt);

    const char answer = console_.inChar(row, lengthOf(prompt), allowed);
    if (contains(portDigits, answer)) {
        // Keeps the form of the name, LPT1: becoming LPT2:, and must precede prtCodes, which picks
        // its file by the new digit.
        settings_.prtDevice = join("LPT", answer, settings_.prtDevice.ends_with(':') ? ":" : "");
        prtCodes();
    }
    return answer != 'N';
}

PrintJob Printer::prtOpen(int width) {
    return {console_, ports_.open(portDigit(settings_) - '0'), width};
}

bool Printer::prtFile(std::string_view workFile) {
    TextReader text(files_.openWork(workFile));
    PrintJob job = prtOpen(compressedPrintWidth);
    // Reads one line ahead, because the last line has to be known as such when it is sent, to go
    // through lastLinePrt.
    for (std::optional<std::string> line = nextLineOf(text); line;) {
        std::optional<std::string> next = nextLineOf(text);
        const std::string printed = trimRight(*line);
        if (console_.escapeTyped() || !(next ? job.linePrt(printed) : job.lastLinePrt(printed))) {
            job.prtClose();
            return false;
        }
        line = std::move(next);
    }
    return job.prtClose();
}

}  // namespace kova
