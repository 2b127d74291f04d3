#include "toolkit/output/report_text.h"

#include <limits>

#include "tests/output/output_test.h"

namespace kova::test {
namespace {

using ReportTextTest = OutputTest;

TEST_F(ReportTextTest, LaysPiecesOutInColumns) {
    ReportText out(files, "TEMP.SEQ");
    out.text("TOTAL").at(8).pattern("##.#", {2.5}).at(12).number(7).number(-3).endLine();
    out.text("TOO LONG").at(8).line("next");
    out.control("\033E").text("A").at(100).line("far");
    out.number(0).number(std::numeric_limits<std::int64_t>::min()).line();
    out.text("no end").close();

    const RecordFile file = files.openWork("TEMP.SEQ");
    std::string bytes(file.size(), ' ');
    file.read(1, bytes);
    EXPECT_EQ(bytes, "TOTAL   2.5 7 -3 \r\nTOO LONG\r\n       next\r\n\033EA" + blanks(98) +
                         "far\r\n 0 -9223372036854775808 \r\nno end");
}

}  // namespace
}  // namespace kova::test
