/*
 * Runs a full-screen text editor in a box, on a record file or on any document that brings its own
 * save function. The loop in Editor::run draws the page, gets one key from the current line and
 * acts on it until the text is saved or the user quits. top_, offset_, current_ and editPos_ hold
 * the view and the cursor between passes, and the drawing and moving methods share them. Typed
 * text goes into the work copy as soon as a key leaves the line; the file changes only through the
 * save function.
 */
#include "toolkit/output/editor.h"

#include <algorithm>
#include <array>
#include <utility>

#include "toolkit/forms/line_editor.h"
#include "toolkit/output/control_strings.h"
#include "toolkit/output/edited_text.h"
#include "toolkit/screen/box.h"
#include "toolkit/screen/glyphs.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

constexpr int maxShownWidth = 76;
constexpr int sideStep = 10;

struct Marker {
    std::string PrinterCodes::*code;
    std::string_view name;
};

// The order decides what is shown: a line with both bold on and bold off is marked "BOLD". The
// form feed is not listed because markerOf tests for a page end before it looks here.
constexpr std::array<Marker, 6> markers{{
    {&PrinterCodes::compressedOn, "COMPRESSED"},
    {&PrinterCodes::compressedOff, "CANCEL COMPRESSED"},
    {&PrinterCodes::boldOn, "BOLD"},
    {&PrinterCodes::boldOff, "CANCEL BOLD"},
    {&PrinterCodes::underlineOn, "UNDERLINE"},
    {&PrinterCodes::underlineOff, "CANCEL UNDERLINE"},
}};

/// What is shown in place of a line that holds a control string; nothing for any other line.
std::optional<std::string> markerOf(std::string_view line, const PrinterCodes& codes) {
    constexpr std::string_view warning = " PRINT (WARNING: PRINTER CONTROL CODE...DO NOT MODIFY!!)";
    if (isPageEnd(line, codes)) return join(pageEndMarker, warning);
    for (const Marker& marker : markers) {
        const std::string& code = codes.*marker.code;
        if (!code.empty() && contains(line, code)) return join(marker.name, warning);
    }
    return std::nullopt;
}

// The keys that act knows are all among these or are function keys, so whatever else is pressed on
// a control line beeps and then does nothing.
bool worksOnControlLine(Key key) {
    constexpr std::array keys{Key::None, Key::Enter, Key::Tab, Key::ShiftTab, Key::Home,
                              Key::Up,   Key::PgUp,  Key::End, Key::Down,     Key::PgDn};
    return functionNumber(key) != 0 || std::ranges::find(keys, key) != keys.end();
}

/// The "1" of "10" does not stand for F1.
bool isForbidden(Key key, std::string forbidden) {
    // For "3410" F10 is forbidden; without the "10" the rest is "34", which forbids F3 and F4 but
    // not F1. The parameter is a copy because it is cut here.
    const std::size_t ten = forbidden.find("10");
    if (key == Key::F10) return ten != std::string::npos;
    if (ten != std::string::npos) forbidden.erase(ten, 2);
    return functionNumber(key) != 0 && contains(forbidden, decimalText(functionNumber(key)));
}

void showKeyLines(Console& console, std::string_view keyLine) {
    const std::string functions =
        "F1=Save          F3=Insert          F4=Delete          F9=Print         F10=Quit";
    const std::string moves = join(glyph::arrowUp, ' ', glyph::arrowDown, blanks(13), "TAB", blanks(14),
                                   "HOME", blanks(14), "END", blanks(14), "PAGE UP/DOWN");
    // A key line of the caller's takes the status row, and the message row is then blanked rather
    // than left with function keys that may not apply.
    console.printLine(messageRow, Clr::Help, keyLine.empty() ? functions : "");
    console.printLine(statusRow, Clr::Bar, keyLine.empty() ? moves : keyLine);
}

Box frameOf(const EditorWindow& window) {
    const int columns = window.frame.right - window.frame.left + 1;
    // A title of 10 characters in a frame from column 1 to 80 starts at 1 + 70 / 2 = 36. Dividing
    // by 2.0 keeps the half for roundToInt.
    return {.area = window.frame,
            .ink = Clr::Status,
            .fill = Fill::Explode,
            .title = window.title,
            .titleCol = window.frame.left + roundToInt((columns - lengthOf(window.title)) / 2.0)};
}

/// The lines that a print begins with.
std::vector<std::string> printHeading(const Console& console, const EditorWindow& window, int width) {
    if (!window.headings) return {};
    const std::string title = upper(window.title) + " REPORT";
    const std::string indent = blanks(62);
    const std::string spacer(1, '\0');
    std::vector<std::string> lines{
        blanks((width - lengthOf(title)) / 2) + title, indent + "Date: " + console.settings().today.todayText,
        indent + "Time: " + mid(timeOfDay(console.now()), 1, lengthOf("HH:MM")), spacer, spacer};
    lines.insert(lines.end(), window.headings->begin(), window.headings->end());
    return lines;
}

class Editor {
public:
    // The page is what lies between the top and bottom borders: a frame from row 3 to 22 holds 22
    // - 3 - 1 = 18 lines. shownWidth_ is computed from width_, so width_ must stay declared before
    // it.
    Editor(Console& console, Files& files, Printer& printer, Document document, const EditorWindow& window)
        : console_(console),
          files_(files),
          printer_(printer),
          window_(window),
          text_(std::move(document.text)),
          save_(std::move(document.save)),
          width_(document.width),
          shownWidth_(std::min(width_, maxShownWidth)),
          pageLength_(window.frame.bottom - window.frame.top - 1) {}

    void run() {
        while (true) {
            showPage();
            // A control line is never handed to the line editor, so its bytes cannot be typed
            // over.
            const Key key = markerOf(text_.line(current_), codes()) ? waitOnControlLine() : editLine();
            // Comes before the other tests, so that saving and quitting can be forbidden too.
            if (isForbidden(key, window_.forbidden)) {
                refuse();
            } else if (key == Key::F1) {
                // When nothing was saved the loop goes on, and the user keeps the work copy.
                if (save()) return;
            } else if (key == Key::F10) {
                // Leaves without saving or asking; what was typed is dropped with the work copy.
                return;
            } else {
                act(key);
            }
        }
    }

private:
    const PrinterCodes& codes() const { return console_.settings().prtCode; }
    int rowOf(int line) const { return window_.frame.top + 1 + line - top_; }
    int textColumn() const { return window_.frame.left + 2; }

    void showPage() {
        for (int line = top_; line < top_ + pageLength_; ++line) {
            const std::optional<std::string> marker = markerOf(text_.line(line), codes());
            // A marker ignores the sideways offset. Lines below the end of the text come back
            // empty and are padded, which wipes what an earlier page showed there.
            const std::string shown = marker.value_or(mid(text_.line(line), offset_, shownWidth_));
            console_.printAt(rowOf(line), textColumn() - 1, marker ? Clr::Menu : Clr::Caption,
                             join(' ', leftJustify(shown, shownWidth_), ' '));
        }
    }

    Key editLine() {
        // Shorter at the right edge: with width 80, 76 columns shown and offset 11, it is 80 - 11
        // + 1 = 70. The text can therefore not grow beyond its record.
        const int length = std::min(shownWidth_, width_ - offset_ + 1);
        std::string part = leftJustify(mid(text_.line(current_), offset_, length), length);
        const LineEdit line{.row = rowOf(current_),
                            .col = textColumn(),
                            .length = length,
                            .type = mixedCaseText,
                            .editPos = std::min(editPos_, length),
                            .editNoBlank = true};
        const LineEditEnd end = fldEdit(console_, line, part);
        // Stored before the key is looked at, so F1 saves and F9 prints the line as it was just
        // typed. Leaving a blank line below the end adds nothing to the text.
        text_.overwrite(current_, offset_, part);
        editPos_ = end.editPosOut;
        return end.key;
    }

    Key waitOnControlLine() {
        console_.locate(rowOf(current_), textColumn());
        console_.cursorOn();
        const Key key = console_.getKey();
        if (!worksOnControlLine(key)) console_.beep();
        return key;
    }

    void act(Key key) {
        const bool scrollsSideways = width_ > shownWidth_;
        switch (key) {
        case Key::Enter: return startLine(current_ + 1);
        case Key::Down: return goTo(current_ + 1);
        case Key::Up: return current_ > 1 ? goTo(current_ - 1) : console_.beep();
        case Key::PgUp: return pageUp();
        case Key::PgDn: return pageDown();
        case Key::Home: return startLine(1);
        case Key::End: return lastPage();
        // Tab scrolls if the text is wider than the window; otherwise it moves on like Enter.
        case Key::Tab: return scrollsSideways ? moveRight() : startLine(current_ + 1);
        case Key::ShiftTab: return moveLeft();
        case Key::F3: return text_.insert(current_);
        // Function keys also arrive from control lines, so a control line can be deleted as a
        // whole.
        case Key::F4: return text_.erase(current_);
        case Key::F9: return print();
        default: return;
        }
    }

    /// Moves to a line, and the page no further than it must.
    void goTo(int line) {
        current_ = line;
        top_ = std::clamp(top_, line - pageLength_ + 1, line);
    }

    void startLine(int line) {
        goTo(line);
        editPos_ = 1;
    }

    void pageUp() {
        if (top_ <= pageLength_) {
            console_.beep();
            return goTo(1);
        }
        top_ -= pageLength_;
        current_ -= pageLength_;
    }

    void pageDown() {
        // Stops when the next page would start below the text: with 36 lines and 18 to a page,
        // top_ goes from 1 to 19 and no further. The cursor keeps its row and may land below the
        // last line, where typing extends the text.
        if (top_ + pageLength_ > text_.count()) return;
        top_ += pageLength_;
        current_ += pageLength_;
    }

    void lastPage() {
        top_ = 1;
        startLine(std::max(text_.count(), 1));
    }

    void moveRight() {
        // With width 132 and 76 columns shown, offset_ goes 1, 11, 21 and so on to 61, where 61 +
        // 76 is more than 132. At least 67 columns are left to edit, so the length in editLine
        // stays positive.
        if (offset_ + shownWidth_ > width_) return console_.beep();
        offset_ += sideStep;
    }

    void moveLeft() {
        // offset_ moves in steps of 10 from 1, so it comes back to exactly 1.
        if (offset_ == 1) return console_.beep();
        offset_ -= sideStep;
    }

    void refuse() {
        const Window keyLine(console_, rows(statusRow, statusRow));
        console_.beep();
        console_.printLine(statusRow, Clr::Help, "FUNCTION NOT PERMITTED...PRESS ANY KEY TO CONTINUE");
        console_.messageKey();
    }

    bool save() {
        const Window keyLines(console_, rows(messageRow, statusRow));
        bool saved = false;
        // If change fails, the user returns to the text without a message from here. If save_
        // itself returns false, it must have appended lines to text_, because that is what the
        // user is told next.
        if (!files_.change([&] { saved = save_(text_); })) return false;
        if (!saved) showAppendedLines();
        return saved;
    }

    void showAppendedLines() {
        lastPage();
        // The loop would redraw only after the message has been answered, too late to show the new
        // lines behind it.
        showPage();
        console_.beep();
        console_.printLine(
            messageRow, Clr::Error,
            "Another station has saved this text meanwhile. Its new lines are now at the end.");
        console_.printLine(statusRow, Clr::Error,
                           "Nothing is saved yet. Press any key, then F1 to save them with yours.");
        console_.messageKey();
    }

    void print() {
        const Window keyLine(console_, rows(statusRow, statusRow));
        if (!printer_.chkPrt(statusRow, Clr::Status)) return;
        console_.printLine(statusRow, Clr::Status, "Press Any Key to Terminate Printing");

        PrintJob job = printer_.prtOpen(printWidthFor(width_));
        for (const std::string& line : printHeading(console_, window_, width_)) job.linePrt(line);
        const int last = text_.count();
        for (int line = 1; line <= last; ++line) {
            // A form feed in the last line is not sent, while one further up is printed like other
            // text.
            if (line == last && hasFormFeed(text_.line(line), codes())) break;
            // A waiting key stops the print before the next line, and so does a line that the job
            // refuses. Either way the job is still ended and closed below.
            if (console_.kbHit() || !job.linePrt(text_.line(line))) break;
        }
        job.endPrintout();
        job.prtClose();
    }

    Console& console_;
    Files& files_;
    Printer& printer_;
    // Held by reference, so the window description must outlive the editor.
    const EditorWindow& window_;
    EditedText text_;
    std::function<bool(EditedText&)> save_;
    int width_;
    int shownWidth_;
    int pageLength_;
    int top_ = 1;      ///< the first line shown
    int offset_ = 1;   ///< the first column shown
    int current_ = 1;  ///< the line with the cursor
    int editPos_ = 1;
};

}  // namespace

void editor(Console& console, Files& files, Printer& printer, RecordFile& file, const EditorWindow& window) {
    const Window keyLine(console, rows(statusRow, statusRow));
    console.plsWait();
    EditedText stored(file);
    const auto save = [&](EditedText& text) {
        // Reads the file again and keeps the result as the new state to compare with. If the text
        // began as A, B and the file now has A, B, C, the first F1 appends C and saves nothing;
        // the second finds no further lines and writes them all.
        const EditedText lastSeen = std::exchange(stored, EditedText(file));
        if (text.appendNewLines(lastSeen, stored)) return false;
        text.saveTo(file);
        return true;
    };
    // The save function refers to `stored` and `file`, which is sound because this call returns
    // only when the editing is over.
    editor(console, files, printer, {stored, file.recordLength(), save}, window);
}

void editor(Console& console, Files& files, Printer& printer, Document document, const EditorWindow& window) {
    // Copied before the box is opened and the editing moves the cursor, to be put back at the end.
    const Position cursor = console.frame().cursor;
    const CursorShape cursorShape = console.frame().cursorShape;
    const Window keyLines(console, rows(messageRow, statusRow));
    const Window box = openBox(console, frameOf(window));

    showKeyLines(console, window.keyLine);
    Editor(console, files, printer, std::move(document), window).run();

    console.locate(cursor.row, cursor.col);
    console.cursorSize(cursorShape);
}

}  // namespace kova
