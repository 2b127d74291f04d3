/*
 * Asks for the time that a report covers: five months for operations and utilization, a first and
 * last day with optional filters for the other kinds. Both forms run under SpanCheck, which holds
 * the user there after F1 until each span has two ends in order. The answers go into the caller's
 * Selection whichever key ends the form, so they are there when the user comes back. The months
 * are also kept in the program as the proposal for the next report.
 */
#include "reports/selection/period_entry.h"

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "reports/selection/prompts.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr std::string_view keyLine = "F1=Continue  F2=Help  F5=Previous Screen  F10=Quit";

// Five fields in the order of the months in Periods and of the numbers in periodSpans. The first
// period is a single month, so it has one field for both its ends.
constexpr std::array<FieldDef, 5> periodFields{{
    {14, 45, 5, FieldKind::MonthYear},
    {15, 45, 5, FieldKind::MonthYear},
    {15, 54, 5, FieldKind::MonthYear},
    {16, 45, 5, FieldKind::MonthYear},
    {16, 54, 5, FieldKind::MonthYear},
}};

// Fields 1 and 2, as rangeSpans numbers them. The filters are added behind them and so start at 3.
constexpr std::array<FieldDef, 2> rangeFields{{
    {14, 52, 8, FieldKind::Date, "&RANGE1.OUT"},
    {15, 52, 8, FieldKind::Date, "&RANGE2.OUT"},
}};

constexpr int filterRow = 16;

constexpr std::array<Span, 1> rangeSpans{{{1, 2}}};

struct Fault {
    int field = 0;
    std::string message;
};

/// A span from the 1980s or 1990s into the years from 2000 on runs forward, though its numbers fall.
bool runsBackward(const Field& start, const Field& end) {
    constexpr int firstYear = 80;
    // The first value that counts as 1980: 8000 for months as YYMM, 800000 for dates with a day.
    const double turn = firstYear * (start.type.kind == FieldKind::Date ? 10'000 : 100);
    // Falling numbers are accepted only from the 80s or 90s into the years after: 9911 to 0002
    // passes. 9905 to 9901 fails because its end is not below 8000, and 0305 to 0301 because its
    // start is.
    return start.value > end.value && (start.value < turn || end.value >= turn);
}

// Reports the first fault in span order, as one message is shown at a time. Blank ends are looked
// for before the order, so two values are compared only when both were entered. For the span {1,
// 1} the order test can't fail.
std::optional<Fault> faultOf(const Form& form, std::span<const Span> spans) {
    const std::string_view what = form[1].type.kind == FieldKind::Date ? "DATE" : "MONTH";
    for (const Span& span : spans) {
        for (const int field : {span.start, span.end}) {
            if (form[field].isBlank()) return Fault{field, join(" YOU MUST ENTER A ", what, " HERE")};
        }
        if (runsBackward(form[span.start], form[span.end])) {
            return Fault{span.end, join(" ENDING ", what, " MUST NOT BE BEFORE STARTING ", what)};
        }
    }
    return std::nullopt;
}

/// Keeps the user in a form whose spans make no sense. Going back and quitting need no sense.
class SpanCheck : public FormHooks {
public:
    // F1 with a fault goes back into the form at the field at fault, as often as needed. Any other
    // key ends the loop before faultOf is called, so F5 and F10 can leave blank or reversed spans
    // behind.
    Key run(Form& form, std::span<const Span> spans) {
        Key key = form.fldInput();
        while (key == Key::F1 && (fault_ = faultOf(form, spans))) key = form.fldEntry(fault_->field).key;
        form.console().printLine(messageRow, Clr::Status, "");
        return key;
    }

    // Shows the fault that run() found once the form calls this hook during the new entry. The
    // fault is then cleared, so that later calls don't repeat the message and the beep.
    void inpHook3(Form& form, int /*field*/) override {
        if (!fault_) return;
        form.console().printLine(statusRow, Clr::Error, fault_->message);
        form.console().beep();
        fault_.reset();
    }

private:
    std::optional<Fault> fault_;
};

// Goes through the parser that also reads typed months, so proposed and typed months get their
// text and code in the same way.
Month monthOf(int month, int year) {
    const ParsedMonth parsed = mmyyStr(join(decimalText(month), '/', decimalText(year)));
    return {parsed.text, parsed.value};
}

Key askPeriods(OpsTally& program, Selection& selection) {
    Console& console = program.console;
    console.printAt(13, 18, Clr::Data, "Enter Reporting Periods:   Start    End");
    for (int period = 1; period <= std::ssize(periodSpans); ++period) {
        console.printAt(13 + period, 28, Clr::Data, join("Time Period ", decimalText(period), ':'));
    }

    SpanCheck check;
    Form form = program.station.form({ScreenId::Periods, periodFields, keyLine, periodKeyMask, true}, &check);
    Periods& periods = selection.periods;
    // The months entered last, for whichever report, come before the default.
    periods = program.periods.value_or(periodDefault(console.settings().today.date));
    for (int field = 1; const Month& month : periods) {
        form[field++].setValue(month.periodCode, month.periodText);
    }

    const Key key = check.run(form, periodSpans);
    // Quitting checks nothing, so only what is a month is kept for the next report.
    for (int field = 1; Month & month : periods) {
        // Text that is no month leaves the proposed month in its place.
        if (const ParsedMonth typed = mmyyStr(form[field++].text); typed.valid) {
            month = {typed.text, typed.value};
        }
    }
    program.periods = periods;
    return key;
}

/// Adds a field for each part that a passenger's company and department has.
void addFilters(Form& form, const PaxWidths& widths, const Selection& selection) {
    constexpr int labelColumn = 20;
    constexpr int rightEdge = 60;
    Console& console = form.console();
    if (widths.company > 0) {
        console.printAt(filterRow, labelColumn, Clr::Data, "Company:");
        form.add({filterRow, 30, widths.company, FieldKind::Text, "&RANGE3.OUT"})
            .setText(selection.compFilter);
    }
    if (widths.department > 0) {
        // The field ends at a fixed right edge: a width of 10 starts it at column 50, with its
        // label at 38. Without a company field the label moves to the left column instead.
        const int col = rightEdge - widths.department;
        console.printAt(filterRow, widths.company > 0 ? col - 12 : labelColumn, Clr::Data, "Department:");
        // Must stay the last field added, since askRange reads the department from the back of the
        // form.
        form.add({filterRow, col, widths.department, FieldKind::Text, "&RANGE4.OUT"})
            .setText(selection.deptFilter);
    }
}

RangeDate rangeDateOf(const Field& field) {
    return {field.text, dateKey(roundToInt(field.value))};
}

Key askRange(OpsTally& program, Selection& selection) {
    const PaxWidths& widths = program.settings.company.paxWidths;
    const bool filtered = listsPassengers(selection.reptKind);
    DateRange& range = selection.range;

    SpanCheck check;
    Form form = program.station.form({ScreenId::None, rangeFields, keyLine, periodKeyMask}, &check);
    form[1].setValue(valueOf(range.first.rangeKey), range.first.rangeText);
    form[2].setValue(valueOf(range.last.rangeKey), range.last.rangeText);
    if (filtered) addFilters(form, widths, selection);

    const Key key = check.run(form, rangeSpans);
    range = {rangeDateOf(form[1]), rangeDateOf(form[2])};
    // The company is field 3, right after the two dates. A part with no width has no field, so its
    // filter is left alone.
    if (filtered && widths.company > 0) selection.compFilter = form[std::ssize(rangeFields) + 1].text;
    if (filtered && widths.department > 0) selection.deptFilter = form.fields().back().text;
    return key;
}

}  // namespace

// In March 2024 this gives 2/2024, then 1/2024 to 2/2024, then 3/2023 to 2/2024. In January the
// year to date is the whole year before: January 2000 gives 12/1999, then twice 1/1999 to 12/1999.
Periods periodDefault(const Date& today) {
    const bool january = today.month == 1;
    const int year = january ? today.year - 1 : today.year;
    const Month last = monthOf(january ? 12 : today.month - 1, year);
    return {last, monthOf(1, year), last, monthOf(today.month, today.year - 1), last};
}

Key periodEntry(OpsTally& program, std::string_view title, Selection& selection) {
    program.console.clear();
    rptFrame(program.console, title);
    program.station.screens.help("cselect3.out");
    const bool byMonths =
        selection.reptKind == ReptKind::Operations || selection.reptKind == ReptKind::Utilization;
    return byMonths ? askPeriods(program, selection) : askRange(program, selection);
}

}  // namespace kova
