/*
 * Runs the menu over a finished report: show, edit, print, write to a file or sort, until the user
 * leaves. reptDisp builds a Viewer, whose run repeats askChoice and act, and lines_ is the text
 * that the choices work on. Saving an edit or sorting goes through load, which opens the new text
 * afresh. Once the menu is left, both work files are removed.
 */
#include "toolkit/output/viewer.h"

#include <optional>
#include <utility>
#include <vector>

#include "toolkit/output/editor.h"
#include "toolkit/output/report_delivery.h"
#include "toolkit/output/report_display.h"
#include "toolkit/screen/menus.h"

namespace kova {
namespace {

/// By their numbers in the menu.
enum class Choice { Exit, Display, Edit, Print, Write, Sort };

Choice askChoice(Console& console, bool sortable) {
    constexpr int menuTop = 10;
    const Rect box{7, 20, sortable ? 16 : 15, 60};
    console.clear();
    if (sortable) console.boxDouble(rows(1, 22), Clr::Label);
    console.fill(box, Clr::Status);
    console.boxDouble(box, Clr::Label);
    console.printLine(statusRow, Clr::Status, "");
    console.printAt(8, 26, Clr::View, "Enter Option:");

    // The order follows the values of Choice, Display as 1 to Sort as 5, because the menu's answer
    // is cast.
    std::vector<std::string_view> items{" Display Report on Screen", " Edit Report", " Print Report",
                                        " Write Report to File"};
    if (sortable) items.emplace_back(" Sort Report");
    items.emplace_back(" Exit");
    return static_cast<Choice>(menu(console, menuTop, items));
}

class Viewer {
public:
    // rptCodeSave reads the other members, textFile_ among them, so lines_ has to stay declared
    // last.
    Viewer(Console& console, Files& files, Printer& printer, const ReportView& view)
        : console_(console), files_(files), printer_(printer), view_(view), lines_(rptCodeSave()) {}

    void run() {
        while (true) {
            const Choice choice = askChoice(console_, view_.sortFieldSel != nullptr);
            if (choice == Choice::Exit) return;
            // Caught for each choice separately, so a disk failure is reported and the menu comes
            // back.
            try {
                act(choice);
            } catch (const DiskError& error) {
                files_.report(error);
            }
        }
    }

private:
    const PrinterCodes& codes() const { return console_.settings().prtCode; }

    /// Opens the text that has just been written, and notes the control strings that it was written with.
    ReportLines rptCodeSave() const { return {files_.openWork(textFile_), view_.width, codes()}; }

    void act(Choice choice) {
        const bool followsPrinter = view_.style == ViewerStyle::Report;
        switch (choice) {
        case Choice::Display:
            // A Report text still holds the strings it was written with, so those are the ones to
            // hide, even after a change of printer.
            return displayReport(console_, lines_, followsPrinter ? lines_.savedPrtCode() : codes());
        case Choice::Edit: return edit();
        case Choice::Print: return printReport(console_, printer_, lines_, view_);
        case Choice::Write: return writeReport(console_, files_, lines_, view_);
        case Choice::Sort: return sort();
        case Choice::Exit: return;
        }
    }

    void edit() {
        console_.plsWait();
        std::vector<std::string> text(lines_.count());
        for (int number = 1; std::string & line : text) {
            // A Report text reaches the editor with the current control strings, which is why load
            // may note these as the saved ones afterwards.
            line = trimRight(outgoingLine(lines_, number++, view_.style, codes()));
        }
        const auto save = [this](const EditedText& edited) {
            replaceText(edited);
            return true;
        };
        editor(console_, files_, printer_, {EditedText(std::move(text)), view_.width, save},
               {.frame = rows(1, 22), .title = " KOVA REPORT EDITOR "});
    }

    /// The two work files take turns, so that a write that fails leaves the report whole.
    void replaceText(const EditedText& text) {
        const std::string& spare = textFile_ == view_.report ? view_.scratch : view_.report;
        TextWriter file(files_.createWork(spare));
        for (int number = 1; number <= text.count(); ++number) file.writeLine(text.line(number));
        // Closed before load opens the same file. Up to here textFile_ and lines_ still belong to
        // the old report, which a failed write leaves in use.
        file.close();
        load(spare);
    }

    void sort() {
        // The sorted text is taken from view_.report, whichever file held the report before.
        if (view_.sortFieldSel()) load(view_.report);
    }

    void load(std::string_view workFile) {
        // Set first, since rptCodeSave opens the file named here.
        textFile_ = workFile;
        lines_ = rptCodeSave();
    }

    Console& console_;
    Files& files_;
    Printer& printer_;
    const ReportView& view_;
    std::string textFile_ = view_.report;  ///< the work file that holds the report as it now is
    ReportLines lines_;
};

}  // namespace

void reptDisp(Console& console, Files& files, Printer& printer, const ReportView& view) {
    std::optional<Window> savedScreen;
    if (view.keepScreen) savedScreen.emplace(console, wholeScreen);
    // The Viewer is a temporary, so it is destroyed, with the report file it holds, before the
    // work files are removed.
    Viewer(console, files, printer, view).run();
    files.removeWork(view.scratch);
    files.removeWork(view.report);
}

}  // namespace kova
