#include "toolkit/output/report_text.h"

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/output/output_test.h"

namespace kova::test {
namespace {

class ReportTextTest : public OutputTest {
protected:
    std::string bytesOf(std::string_view name) {
        const RecordFile file = files.openWork(name);
        std::string bytes(file.size(), ' ');
        file.read(1, bytes);
        return bytes;
    }
};

TEST_F(ReportTextTest, LaysPiecesOutInColumns) {
    ReportText out(files, "TEMP.SEQ");
    out.text("TOTAL").at(8).pattern("##.#", {2.5}).at(12).number(7).number(-3).endLine();
    out.text("TOO LONG").at(8).line("next");
    out.control("\033E").text("A").at(100).line("far");
    out.number(0).number(std::numeric_limits<std::int64_t>::min()).line();
    out.text("no end").close();

    EXPECT_EQ(bytesOf("TEMP.SEQ"), "TOTAL   2.5 7 -3 \r\nTOO LONG\r\n       next\r\n\033EA" + blanks(98) +
                                       "far\r\n 0 -9223372036854775808 \r\nno end");
}

// Whole numbers of every length and either sign, the extremes included, come out as their plain text does,
// in their plain form and padded to widths below and above their length; so do padded texts.
TEST_F(ReportTextTest, WritesWholeNumbersAsTheirPlainText) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::mt19937_64 random(7);
    std::vector<std::int64_t> values{0, -1, 9, 10, -10, 99, 100, -100, Limits::min(), Limits::max()};
    for (int i = 0; i < 5000; ++i) values.push_back(static_cast<std::int64_t>(random()) >> (random() % 64));

    ReportText out(files, "TEMP.SEQ");
    std::string expected;
    for (const std::int64_t value : values) {
        const int width = static_cast<int>(random() % 24);
        const std::string piece(random() % 8, 'X');
        out.number(value).number(value, width).padded(piece, width).endLine();
        expected +=
            numberText(value) + ' ' + padLeft(std::to_string(value), width) + padLeft(piece, width) + "\r\n";
    }
    out.close();
    EXPECT_EQ(bytesOf("TEMP.SEQ"), expected);
}

}  // namespace
}  // namespace kova::test
