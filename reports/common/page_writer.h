#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "reports/common/figures.h"
#include "reports/selection/selection.h"
#include "toolkit/output/report_text.h"
#include "toolkit/output/viewer.h"

namespace kova {

/// The text of a report, with its pages. Every report is written through one of these.
class PageWriter : public ReportText {
public:
    /// The lines after which a page is full.
    static constexpr int shortPage = 55;
    static constexpr int longPage = 59;

    /// Starts the report text afresh. The selection must outlive the writer.
    PageWriter(OpsTally& program, const Selection& selection, int width, int pageLength = shortPage);

    /// Whether the page is full once so many more lines are on it.
    bool full(int more = 0) const { return lineCount + more > pageLength_; }
    /// Ends the page that has been begun, if there is one, with a line that holds the form feed.
    void formFeed();
    /// Begins a new page with its heading: company, title, date range, page number, date and time.
    void reptPageHead();
    /// The same facts in three lines, for a report that has a title of its own and begins the page itself.
    void shortPageHead(std::string_view title, int titleColumn, int stampColumn);
    /// The aircraft that the report covers, from a column on.
    void acftListPrt(int column);
    /// The same in its short form, which pays no heed to pages.
    void acftList();

    /// The column at which a text stands in the middle of the page.
    int centred(std::string_view text) const;
    /// Hours as the company wants them shown, right-justified.
    std::string timeText(double hours, int width) const;
    /// The same without blanks in front.
    ShortFigure timeFigure(double hours) const;

    int rptWidth;
    int pageNo = 0;
    int lineCount = 0;  ///< kept by the report

private:
    void titleLines(std::string_view title, int titleColumn, int stampColumn);

    const OpsTally& program_;
    const Selection& selection_;
    int pageLength_;
};

/// A line put together in place and handed to the report text whole, which is much cheaper than a call for
/// each piece. It writes what the same calls on the report text would, and begins where a line of it begins.
/// Between its lines the report text may be written to directly.
class LineBuilder {
public:
    explicit LineBuilder(ReportText& out) : out_(out) { chars_.fill(' '); }
    LineBuilder(const LineBuilder&) = delete;
    LineBuilder& operator=(const LineBuilder&) = delete;

    /// As ReportText::at.
    LineBuilder& at(int column) {
        if (column_ > std::max(column, 1) || column - column_ > room()) return moveFar(column);
        if (column_ < column) {
            used_ += column - column_;  // the room beyond the text is blank
            column_ = column;
        }
        return *this;
    }
    LineBuilder& text(std::string_view piece) {
        if (std::ssize(piece) > room()) return textAcross(piece);
        if (!piece.empty()) std::memcpy(chars_.data() + used_, piece.data(), piece.size());
        used_ += std::ssize(piece);
        column_ += std::ssize(piece);
        return *this;
    }
    /// Blanks in front of the text up to the width. A longer text stays whole.
    LineBuilder& padded(std::string_view piece, int width) {
        if (lengthOf(piece) < width) at(column_ + width - lengthOf(piece));
        return text(piece);
    }
    /// As ReportText::number writes a whole number: its sign position, its digits and a blank.
    LineBuilder& number(std::int64_t value) {
        std::array<char, 24> digits;
        digits[0] = ' ';
        char* end = std::to_chars(digits.data() + 1, digits.data() + digits.size() - 1, value).ptr;
        *end++ = ' ';
        return text(std::string_view(digits.data() + (value < 0 ? 1 : 0), end));
    }
    /// A whole number padded to the width, without the blanks around it.
    LineBuilder& number(std::int64_t value, int width) {
        std::array<char, 24> digits;
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        return padded(std::string_view(digits.data(), end), width);
    }
    LineBuilder& endLine();
    LineBuilder& line(std::string_view piece = {}) { return text(piece).endLine(); }

private:
    static constexpr int size = 512;

    int room() const { return size - used_; }
    /// To a column that is on the next line, or beyond the room.
    LineBuilder& moveFar(int column);
    LineBuilder& textAcross(std::string_view piece);
    /// Hands the text so far to the report text, which is then at the same column.
    void flush();

    ReportText& out_;
    std::array<char, size> chars_;
    int used_ = 0;
    int column_ = 1;
};

/// Offers the report that a PageWriter has written and closed. `sortAgain`, if set, writes it anew.
void showReport(OpsTally& program, int width, FileOutput fileOutput = FileOutput::Plain,
                std::function<bool()> sortAgain = {});

}  // namespace kova
