#include "toolkit/files/sort.h"

#include "tests/rig/files_test.h"

namespace kova::test {
namespace {

class Sort : public FilesTest {
protected:
    SortResult sorted(SortOrder order) {
        file.replaceAll(unsorted);
        return sort(console, files, file, 7, TextField{2, 1}, order);
    }

    /// The last record is not among those to be sorted.
    const std::string unsorted = "1C 2A 3\x9A 4B 5A 6C 7B 8A ";
    RecordFile file = files.createWork("WORK", 3);
};

TEST_F(Sort, KeepsEqualKeysInOrderWhateverTheBuffer) {
    for (const int limit : {24, 23, 12, 8, -1}) {
        settings.memLimit = limit;
        EXPECT_EQ(sorted(SortOrder::Ascending), limit == 24 ? SortResult::InMemory : SortResult::OnDisk);
        EXPECT_EQ(file.contents(), "2A 5A 4B 7B 1C 6C 3\x9A 8A ") << limit;
        sorted(SortOrder::Descending);
        EXPECT_EQ(file.contents(), "3\x9A 1C 6C 4B 7B 2A 5A 8A ") << limit;
    }
}

TEST_F(Sort, FillsItsBarUnlessThereIsNothingToSort) {
    sort(console, files, file, 1, TextField{1, 1});
    EXPECT_EQ(screen.row(25), "");
    sorted(SortOrder::Ascending);
    EXPECT_THAT(screen.row(25), StartsWith("SORT: 0% " + repeated('>', 51) + " 100%"));
}

TEST_F(Sort, OnDiskCountsItsSwapsAndStopsAtEsc) {
    settings.memLimit = -1;
    file.replaceAll("9  8  7  6  5  4  3  2  ");
    sort(console, files, file, 8, TextField{1, 1});
    EXPECT_EQ(screen.row(25),
              "QUIKSORT: (Disk File Sort in Progress)  SWAPS COMPLETED:  10      (ESC TO ABORT)");

    user.typesAhead(Key::Esc);
    EXPECT_EQ(sorted(SortOrder::Ascending), SortResult::Stopped);
    EXPECT_EQ(file.contents(), unsorted);
}

}  // namespace
}  // namespace kova::test
