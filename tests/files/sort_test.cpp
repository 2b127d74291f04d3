#include "toolkit/files/sort.h"

#include <algorithm>
#include <random>
#include <vector>

#include "tests/rig/files_test.h"
#include "toolkit/values/numbers.h"

namespace kova::test {
namespace {

/// The records one after another in the order that a plain stable sort on the key's bytes, unsigned, gives.
std::string plainlySorted(std::vector<std::string> records, TextField key, SortOrder order) {
    std::ranges::stable_sort(records, [&](const std::string& left, const std::string& right) {
        const int comparison =
            left.substr(key.position - 1, key.width).compare(right.substr(key.position - 1, key.width));
        return order == SortOrder::Ascending ? comparison < 0 : comparison > 0;
    });
    std::string text;
    for (const std::string& record : records) text += record;
    return text;
}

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

/// Keys of twelve bytes, from bytes below and above 80h, whose first eight are mostly alike, so that many
/// keys tie there, and whose last four vary much; each record ends with its place, so that the order of equal
/// keys shows.
TEST_F(Sort, OrdersLongKeysByEveryByteAsUnsigned) {
    constexpr int count = 600;
    constexpr TextField key{3, 12};
    constexpr std::string_view bytes("A\x00\x7F\x80\xFF", 5);
    std::minstd_rand random(7);
    std::vector<std::string> records;
    for (int place = 0; place < count; ++place) {
        std::string record = "..";
        for (int n = 0; n < key.width; ++n) {
            const bool rare = n < 8 && random() % 16 != 0;
            record += rare ? bytes[0] : bytes[random() % bytes.size()];
        }
        records.push_back(record + rightJustify(decimalText(place), 4));
    }
    std::string unsortedRecords;
    for (const std::string& record : records) unsortedRecords += record;
    RecordFile work = files.createWork("LONGKEYS", lengthOf(records.front()));

    for (const int limit : {1 << 20, 18 * 50}) {
        settings.memLimit = limit;
        for (const SortOrder order : {SortOrder::Ascending, SortOrder::Descending}) {
            work.replaceAll(unsortedRecords);
            EXPECT_EQ(sort(console, files, work, count, key, order),
                      limit > count * 18 ? SortResult::InMemory : SortResult::OnDisk);
            EXPECT_TRUE(work.contents() == plainlySorted(records, key, order))
                << limit << (order == SortOrder::Ascending ? " up" : " down");
        }
    }
}

/// Keys whose varying bytes hold more than one number can, so that keys that tie on the first of them go on
/// to the rest: some keys with most bytes alike, some with every byte alike, some with few values and many
/// ties. Each record ends with its place, so that the order of equal keys shows.
TEST_F(Sort, OrdersKeysThatTieAcrossManyBytes) {
    constexpr int count = 5000;
    struct Case {
        const char* name;
        int width;
        int mostlyAlike;  ///< how many bytes from the first are nearly always the first of `values`
        std::string_view values;
    };
    const std::string everyByte = [] {
        std::string bytes;
        for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
        return bytes;
    }();
    const Case cases[] = {
        {"every value, ties deep", 30, 20, everyByte},
        {"sixteen values, small groups tie", 14, 10, "ABCDEFGHIJKLMNOP"},
        {"all alike", 9, 9, std::string_view("\x80", 1)},
        {"two values", 3, 0, "BA"},
    };
    for (const Case& test : cases) {
        const TextField key{2, test.width};
        std::minstd_rand random(11);
        std::vector<std::string> records;
        for (int place = 0; place < count; ++place) {
            std::string record = "#";
            for (int n = 0; n < test.width; ++n) {
                const bool alike = n < test.mostlyAlike && random() % 32 != 0;
                record += alike ? test.values[0] : test.values[random() % test.values.size()];
            }
            records.push_back(record + rightJustify(decimalText(place), 5));
        }
        std::string unsortedRecords;
        for (const std::string& record : records) unsortedRecords += record;
        RecordFile work = files.createWork("MANYTIES", lengthOf(records.front()));
        for (const SortOrder order : {SortOrder::Ascending, SortOrder::Descending}) {
            const std::string expected = plainlySorted(records, key, order);
            work.replaceAll(unsortedRecords);
            EXPECT_EQ(sort(console, files, work, count, key, order), SortResult::InMemory);
            EXPECT_TRUE(work.contents() == expected)
                << test.name << (order == SortOrder::Ascending ? " up" : " down");
        }
    }
}

/// A key that runs on past its record would take in the bytes of the next, and order equal keys by them.
TEST_F(Sort, ComparesOnlyTheBytesOfTheKeyThatLieInTheRecord) {
    constexpr int count = 200;
    constexpr TextField key{2, 4};
    std::minstd_rand random(5);
    std::vector<std::string> records;
    std::string unsortedRecords;
    for (int place = 0; place < count; ++place) {
        records.push_back({static_cast<char>('0' + random() % 10), "AB"[random() % 2], ' '});
        unsortedRecords += records.back();
    }
    for (const int limit : {count * 3, -1}) {
        settings.memLimit = limit;
        file.replaceAll(unsortedRecords);
        EXPECT_EQ(sort(console, files, file, count, key),
                  limit > 0 ? SortResult::InMemory : SortResult::OnDisk);
        EXPECT_TRUE(file.contents() == plainlySorted(records, key, SortOrder::Ascending)) << limit;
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
