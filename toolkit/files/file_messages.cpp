/*
 * Tells the user about disk errors and settles whether the program goes on. openErr offers a
 * second try for the codes in retryTexts and returns on a yes; a no, or another code, leads to
 * giveUp, which picks an ending. The endings run through openEnd, which throws ProgramEnd, so
 * nothing after them is reached and the text travels in the exception. showFailure, by contrast,
 * waits for a key and returns.
 */
#include "toolkit/files/file_messages.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

constexpr Attr whiteOnRed{0x4F};
constexpr Attr yellow{0x0E};
// The prompt's 13 characters fill columns 65 to 77, which leaves a blank before the answer at 79
// in openErr.
constexpr int retryColumn = 65;

constexpr std::string_view errorHeading = "AN ERROR HAS OCCURRED IN KOVA";
constexpr std::array<std::string_view, 3> serviceLines{
    "Please note the lines below for whoever looks after this system.",
    "What was saved before is safe. A change that was under way has not been made.",
    "Check that the data directory can be written and that its disk has room.",
};

constexpr std::string_view permissionsAdvice =
    "Check that you may write to the data directory and to every file in it.";

/// The words for an error that a second try may cure; "&" stands for the file's name.
struct RetryText {
    DosError code;
    std::string_view full;
    // An entry with one text, such as the one for PathNotFound, uses it in both wordings.
    std::string_view brief = full;
};

constexpr std::array<RetryText, 9> retryTexts{{
    {DosError::FileNotFound, "CANNOT FIND & FOR OPEN ON DISK DRIVE ", "CANNOT FIND & FOR OPEN ON DRIVE "},
    {DosError::DeviceIo, "DEVICE I/O ERROR&", "DEV I/O ERROR&"},
    {DosError::DeviceUnavailable, "DEVICE UNAVAILABLE &", "DEV UNAVAILABLE &"},
    {DosError::PermissionDenied, "ACCESS PERMISSION DENIED FOR OPENING &", "ACCESS DENIED FOR OPENING &"},
    {DosError::DiskNotReady, "DISK DRIVE IS NOT READY FOR OPENING &", "DRIVE IS NOT READY FOR OPENING &"},
    {DosError::DiskMedia, "DISK MEDIA ERROR WHILE OPENING &", "MEDIA ERROR WHILE OPENING &"},
    {DosError::Rename, "RENAME ERROR"},
    {DosError::PathFileAccess, "INVALID PATH/FILENAME &"},
    {DosError::PathNotFound, "PATH NOT FOUND &"},
}};

std::optional<std::string> retryText(const DiskError& error, OpenWording wording) {
    // Both codes are shown with the same words here, but giveUp still gets the original code and
    // ends differently for each.
    const DosError code = error.code() == DosError::AccessDenied ? DosError::PermissionDenied : error.code();
    const auto* entry = std::ranges::find(retryTexts, code, &RetryText::code);
    if (entry == retryTexts.end()) return std::nullopt;
    std::string text(wording == OpenWording::Full ? entry->full : entry->brief);
    const std::size_t mark = text.find('&');
    // With the brief wording, FileNotFound and STOCK.DAT give "CANNOT FIND STOCK.DAT FOR OPEN ON
    // DRIVE ". The mark is replaced once, since a file name may itself contain one; a text without
    // it, such as RENAME ERROR, stays as it is.
    return mark == std::string::npos ? text : text.replace(mark, 1, error.fileName());
}

std::string numberOf(const DiskError& error) {
    return numberText(static_cast<int>(error.code()));
}

std::string_view reasonOf(const DiskError& error) {
    switch (error.code()) {
    case DosError::DiskFull: return "DISK FULL";
    case DosError::AccessDenied: return "ACCESS DENIED";
    case DosError::PermissionDenied: return "IN USE ELSEWHERE";
    case DosError::FileNotFound: return "FILE NOT FOUND";
    case DosError::PathNotFound: return "PATH NOT FOUND";
    case DosError::BadFileName:
    case DosError::PathFileAccess: return "INVALID PATH/FILENAME";
    default: return "DISK ERROR";
    }
}

/// A file's name may come from garbled data, and the message of an ending goes to the terminal as it is.
std::string printable(std::string text) {
    // Codes outside 32 to 126 become question marks, accented letters too, one for one, so the
    // length stays the same.
    std::ranges::replace_if(
        text, [](char character) { return codeOf(character) < ' ' || codeOf(character) > '~'; }, '?');
    return text;
}

/// Asks at a column of line 25, and leaves the cursor as it was.
bool answersYes(Console& console, int column) {
    const Position cursor = console.frame().cursor;
    const CursorShape shape = console.frame().cursorShape;
    console.cursorOn();
    const char answer = console.inChar(statusRow, column, "YN");
    console.locate(cursor.row, cursor.col);
    console.cursorSize(shape);
    return answer == 'Y';
}

bool wantsRetry(Console& console, int answerColumn) {
    console.printAt(statusRow, retryColumn, yellow, "RE-TRY (Y/N)?");
    return answersYes(console, answerColumn);
}

/// Clears the screen and prints a text of several lines from the top.
void showAlone(Console& console, std::string_view text) {
    console.clear();
    for (int row = 1; !text.empty(); ++row) {
        const std::string_view line = text.substr(0, text.find('\n'));
        console.printAt(row, 1, Clr::Data, line);
        // The last line has no newline after it, so its size plus one would run past the end. For
        // AB, a newline and C, the steps remove 3 characters and then 1.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
}

/// Ends the program, with the cursor where the command line will want it.
[[noreturn]] void openEnd(Console& console, std::string message) {
    console.cursorOn();
    console.locate(messageRow, 1);
    // An exception and not an exit, so that windows and locks held by the callers are released on
    // the way out.
    throw ProgramEnd{.status = 1, .message = std::move(message)};
}

[[noreturn]] void endWithText(Console& console, OpenWording wording, const std::string& text) {
    showAlone(console, text);
    if (wording == OpenWording::Short) {
        console.beep();
        console.cursorOff();
        console.anyKeyWait();
    }
    openEnd(console, text);
}

[[noreturn]] void giveUp(Console& console, OpenWording wording, const DiskError& error, int bufferNumber) {
    switch (error.code()) {
    case DosError::PermissionDenied:
        // No break is needed after these calls, as endWithText does not return.
        endWithText(console, wording, "This Program or File is in use elsewhere...Try Again Later");
    case DosError::AccessDenied:
        endWithText(console, wording,
                    join("Access to ", printable(error.fileName()), " is denied.\n", permissionsAdvice));
    case DosError::TooManyFiles:
    case DosError::PathFileAccess:
    case DosError::PathNotFound:
        endWithText(console, wording, "Check your CONFIG.SYS file.\nKOVA requires BUFFERS=20 and Files=20");
    default: endWithError(console, wording, error, bufferNumber);
    }
}

}  // namespace

void openErr(Console& console, OpenWording wording, const DiskError& error, int bufferNumber) {
    constexpr int answerColumn = 79;
    if (const auto text = retryText(error, wording)) {
        // The window is gone at the end of this block, before giveUp puts up a screen of its own.
        const Window line(console, rows(statusRow, statusRow));
        console.printLine(statusRow, whiteOnRed, *text);
        if (wantsRetry(console, answerColumn)) return;
    }
    giveUp(console, wording, error, bufferNumber);
}

void endWithError(Console& console, OpenWording wording, const DiskError& error, int bufferNumber) {
    const std::string number = "ERROR:" + numberOf(error);
    const std::string file = "FILE: " + printable(error.fileName());
    const std::string buffer = "BUFFER NUMBER:" + numberText(bufferNumber);
    // The same text serves as the short screen and, in both wordings, as the message of the
    // ending.
    const std::string text =
        join(errorHeading, "\n\n", serviceLines[0], '\n', number, '\n', file, '\n', buffer);
    if (wording == OpenWording::Short) endWithText(console, wording, text);
    console.clear();
    console.beep();
    console.printAt(1, 1, Clr::Blink, "ERROR   ERROR   ERROR   ERROR");
    console.printAt(3, 1, Clr::Error, errorHeading);
    for (int line = 0; line < std::ssize(serviceLines); ++line) {
        console.printAt(4 + line, 1, Clr::Status, serviceLines[line]);
    }
    console.printAt(9, 1, Clr::Data, number);
    // Cut to one row, as a long name would run into the buffer line below.
    console.printAt(10, 1, Clr::Data, mid(file, 1, screenColumns));
    console.printAt(11, 1, Clr::Data, buffer);
    console.printAt(22, 1, Clr::Status, "PRESS ANY KEY TO RETURN TO DOS");
    console.cursorOff();
    console.rawKey();
    openEnd(console, text);
}

void endWithNetworkError(Console& console, const DiskError& error) {
    const std::string text = join("error", numberOf(error), " in network routines.");
    console.printAt(statusRow, 1, whiteOnRed, text);
    openEnd(console, text);
}

void askForMissingFile(Console& console, std::string_view name) {
    constexpr int driveColumn = 41;
    const std::string text = join("CANNOT FIND FILE ", name, " FOR OPEN");
    const Window line(console, rows(statusRow, statusRow));
    console.printLine(statusRow, whiteOnRed, text);
    // With a name of 12 characters the text ends at column 38 (17 + 12 + 9), clear of this one.
    console.printAt(statusRow, driveColumn, whiteOnRed, "ON DEFAULT DRIVE");
    console.beep();
    if (!wantsRetry(console, retryColumn)) openEnd(console, printable(text));
}

bool askToOverwrite(Console& console, std::string_view name) {
    constexpr int answerColumn = 47;
    constexpr std::string_view question = " ALREADY EXITS.  OVERWRITE (Y/N)?";
    // The 5 characters before the name, 40 of the name and 33 of the question make 78, so the
    // answer still fits at column 79.
    constexpr int longestName = 40;
    // A longer path loses its beginning: of 50 characters the first 10 go, and the end, where the
    // file's own name is, stays.
    const std::string text = join("FILE ", name.substr(std::max(lengthOf(name) - longestName, 0)), question);
    const Window line(console, rows(statusRow, statusRow));
    console.beep();
    console.printLine(statusRow, whiteOnRed, text);
    // Names of up to 8 characters keep the answer at column 47, as 5 + 8 + 33 + 1 = 47. With 12
    // characters it moves to 51.
    return answersYes(console, std::max(answerColumn, lengthOf(text) + 1));
}

std::string failureText(const DiskError& error) {
    return join(reasonOf(error), " (ERROR", numberOf(error), "), NOT DONE: ", error.fileName());
}

void showFailure(Console& console, const DiskError& error) {
    constexpr std::string_view prompt = " Press any key...";
    const Window line(console, rows(statusRow, statusRow));
    const Console::MessageInSight message(console);
    console.beep();
    // The prompt takes 17 columns at the right, so the failure text is fitted to the rest of the
    // row, 63 columns on an 80-column screen.
    console.printLine(statusRow, whiteOnRed,
                      join(leftJustify(failureText(error), screenColumns - lengthOf(prompt)), prompt));
    console.rawKey();
}

}  // namespace kova
