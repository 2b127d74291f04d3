/*
 * Checks LineInPlace against ReportText by making the same random calls on both and comparing the
 * files they write, byte for byte. Both files must be closed before they are opened again for
 * reading.
 */
#include "reports/common/line_in_place.h"

#include <limits>
#include <random>

#include "tests/rig/files_test.h"

namespace kova::test {
namespace {

using LineInPlaceTest = FilesTest;

// The buffer takes the file's size first, so that a single read from 1 fills it with the whole
// file.
std::string bytesOf(const RecordFile& file) {
    std::string bytes(file.size(), ' ');
    file.read(1, bytes);
    return bytes;
}

// Random pieces, columns and numbers, with pieces longer than the line's buffer and columns far beyond it,
// and columns that the line has passed: the text is the same as ReportText makes of the same calls.
TEST_F(LineInPlaceTest, WritesWhatReportTextWritesOfTheSamePieces) {
    // The fixed seed repeats the same calls at each run, so a failure can be followed up.
    std::mt19937 random(7);
    // Gives 0 to limit - 1; the limit must be above 0.
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const std::int64_t numbers[] = {0,
                                    7,
                                    -3,
                                    99999,
                                    -99999,
                                    std::numeric_limits<std::int64_t>::min(),
                                    std::numeric_limits<std::int64_t>::max()};
    ReportText plain(files, "PLAIN.SEQ");
    ReportText viaLine(files, "LINE.SEQ");
    LineInPlace line(viaLine);
    for (int call = 0; call < 20'000; ++call) {
        switch (below(6)) {
        case 0: {
            // Each random value is drawn once and then given to both writers. Drawing it
            // separately for each would give them different calls.
            std::string piece(below(5) == 0 ? below(300) : below(12), ' ');
            for (char& character : piece) character = static_cast<char>('A' + below(26));
            plain.text(piece);
            line.text(piece);
            break;
        }
        case 1:
        case 2: {
            // One column in ten lies between -5 and 394, the others between 0 and 99.
            const int column = below(10) == 0 ? below(400) - 5 : below(100);
            plain.at(column);
            line.at(column);
            break;
        }
        case 3: {
            const std::int64_t number =
                below(3) == 0 ? numbers[below(std::size(numbers))] : below(20'000) - 100;
            plain.number(number);
            line.number(number);
            break;
        }
        default:
            if (below(3) == 0) {
                plain.endLine();
                line.endLine();
            }
        }
    }
    // Ends the last line, which the random calls may have left half written, before the files are
    // closed.
    plain.endLine();
    line.endLine();
    plain.close();
    viaLine.close();
    const std::string expected = bytesOf(files.openWork("PLAIN.SEQ"));
    // Guards against two nearly empty files that agree. About a ninth of the calls, some 2200, are
    // endLine, so with one line end each they could not reach this count alone.
    ASSERT_GT(std::ranges::count(expected, '\n'), 3000);
    EXPECT_EQ(bytesOf(files.openWork("LINE.SEQ")), expected);
}

}  // namespace
}  // namespace kova::test
