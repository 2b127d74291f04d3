/*
 * Checks that numbered records in shared files, work files and snapshots come back as written,
 * mostly by making the same changes to a plain std::string and comparing the two. Tables of small
 * cases cover counting, shifting and impossible record numbers; the longer tests draw their edits
 * from generators with fixed seeds. With a record length of 1, a record number is a byte position
 * counted from 1, which lets a string stand for a file. Text goes through a writer that is closed
 * before the work file is opened again.
 */
#include <random>

#include "tests/files/two_stations.h"

namespace kova::test {
namespace {

using Records = TwoStations;

/// One record to a letter: "." begins with byte 0 and "^" with byte 26.
std::string recordsOf(std::string_view letters, int length) {
    std::string bytes;
    for (const char letter : letters) {
        bytes.append(length, letter == '.' ? '\0' : letter == '^' ? '\x1A' : letter);
    }
    return bytes;
}

/// Writes the bytes at an offset, counted from 0, both to the file and to the string that stands for it.
void writeBoth(RecordFile& file, std::string& model, std::size_t offset, const std::string& bytes) {
    // The file must have a record length of 1, so that offset 0 is record 1.
    file.write(static_cast<int>(offset) + 1, bytes);
    // Growing comes first: replace() throws when the offset lies past the end, and the gap must
    // hold zero bytes. Two bytes at offset 5 of a three-byte model make it seven long, with zeros
    // at offsets 3 and 4.
    model.resize(std::max(model.size(), offset + bytes.size()));
    model.replace(offset, bytes.size(), bytes);
}

// Unused records at the end do not count, but one between used records does: "ab........" gives 2
// and "a.cdefgh" gives 8. A record that begins with byte 26 ends the count even if a used one
// follows, so "abcde^x" gives 5.
TEST_F(Records, LastRecCountsThoseInUse) {
    const std::pair<std::string_view, int> cases[] = {
        {"", 0}, {"...", 0}, {"a", 1}, {"abcde^", 5}, {"abcde^x", 5}, {"ab........", 2}, {"a.cdefgh", 8},
    };
    for (const auto& [letters, count] : cases) {
        data.write("FILE", recordsOf(letters, 100));
        EXPECT_EQ(shared("FILE", 100).lastRec(), count) << letters;
    }
    // Six bytes hold one whole record of four. The two left over are not counted, yet reading
    // record 2 gives them filled up with zero bytes.
    data.write("FILE", "aaaabb");
    EXPECT_EQ(shared("FILE", 4).lastRec(), 1);
    EXPECT_EQ(shared("FILE", 4).get(2), std::string("bb\0\0", 4));
}

TEST_F(Records, MoveRecShiftsTheDataAndTouchesNothingBeyondIt) {
    // Records from `from` to the end of the data move by `delta`. Moving up leaves the old copy
    // where it was: "abcde" from 3 by 1 gives "abccde". Moving down clears the places vacated:
    // from 4 by -3, "de" lands on 1 and 2, and 3 to 5 become zero. What lies behind the end mark
    // stays put, though data moving up may overwrite the mark itself.
    const struct {
        std::string_view before;
        int from;
        int delta;
        std::string_view after;
    } cases[] = {
        {"abcde", 3, 1, "abccde"}, {"abcde", 3, -1, "acde."},
        {"abcde", 4, -3, "de..."}, {"abcde", 6, -2, "abc.."},
        {"abc^x", 2, 1, "abbcx"},  {"abcde^x", 3, -1, "acde.^x"},
        {"abc", 4, 2, "abc"},      {"", 1, 1, ""},
    };
    for (const auto& move : cases) {
        data.write("FILE", recordsOf(move.before, 100));
        shared("FILE", 100).moveRec(move.from, move.delta);
        EXPECT_TRUE(data.read("FILE") == recordsOf(move.after, 100)) << move.before << " to " << move.after;
    }
}

TEST_F(Records, ImpossibleNumbersReadAsEmptyAndAreNotWritten) {
    data.write("FILE", "abc");
    RecordFile file = shared("FILE", 3);
    // At three bytes a record, the largest int would start at byte 6,442,450,938, beyond what 32
    // bits can hold.
    for (const int number : {0, -7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_FALSE(inUse(file.get(number)));
        EXPECT_EQ(errorOf([&] { file.write(number, "xyz"); }), DosError::BadRecordNumber);
    }
    // Record 1 would land on record 0, which does not exist.
    EXPECT_EQ(errorOf([&] { file.moveRec(1, -1); }), DosError::BadRecordNumber);
    EXPECT_EQ(data.read("FILE"), "abc");
}

TEST_F(Records, AgreeWithAStringThroughRandomChangesAndFaults) {
    std::mt19937 random(1);
    RecordFile file = shared("FILE");
    std::string committed;
    for (int round = 0; round < 300; ++round) {
        // The edits change a copy, so that a failed round leaves `committed` at the last state
        // that went through.
        std::string model = committed;
        disk.failAt(static_cast<int>(random() % 12));
        const auto edit = [&] {
            const std::string bytes(random() % 40'000, static_cast<char>(random() % 3));
            if (random() % 3 == 0) {
                file.replaceAll(model = bytes);
            } else if (!bytes.empty()) {
                writeBoth(file, model, random() % 70'000, bytes);
            }
        };
        // The comma operator runs the three edits in order. If a DiskError gets out, the model is
        // dropped and the file must still equal the old `committed`, whichever edits had already
        // been made.
        if (!errorOf([&] { files.transact([&] { edit(), edit(), edit(); }); })) committed = model;
        ASSERT_TRUE(file.contents() == committed) << round;
        ASSERT_TRUE(data.read("FILE") == committed) << round;
    }
}

/// A work file reads whole pages that it does not hold straight from the disk, and writes them straight to
/// it.
TEST_F(Records, WorkFilesAgreeWithAStringThroughRandomReadsAndWrites) {
    std::mt19937 random(2);
    RecordFile work = files.createWork("WORK", 1);
    std::string model;
    for (int round = 0; round < 300; ++round) {
        // The letters are never zero bytes, so a gap that a write leaves behind the old end can be
        // told from data.
        const std::string bytes(random() % 40'000, static_cast<char>('a' + random() % 3));
        if (random() % 4 == 0) {
            work.replaceAll(model = bytes);
        } else if (!bytes.empty()) {
            writeBoth(work, model, random() % 70'000, bytes);
        }
        const std::size_t from = random() % 80'000;
        // The question marks give away any byte that the read fails to set.
        std::string seen(random() % 50'000, '?');
        work.read(static_cast<int>(from) + 1, seen);
        // substr() throws when it starts past the end, hence the test. A read of five bytes from
        // offset 8 of a ten-byte model expects two letters and three zero bytes.
        std::string expected = from < model.size() ? model.substr(from, seen.size()) : "";
        expected.resize(seen.size(), '\0');
        ASSERT_TRUE(seen == expected) << round;
        ASSERT_TRUE(work.contents() == model) << round;
    }
}

/// A snapshot takes over the memory that earlier ones gave up, with their bytes still in it.
TEST_F(Records, SnapshotsHoldTheFilesAsTheyWereWhateverMemoryTheyTakeOver) {
    std::mt19937 random(3);
    std::vector<std::pair<RecordFile, std::string>> held;
    for (int round = 0; round < 60; ++round) {
        std::string bytes(10 + random() % (round % 4 == 0 ? 3'000'000 : 400'000), '\0');
        // The pattern moves on by one letter a round, so bytes left over from the round before
        // differ at every offset.
        for (std::size_t at = 0; at < bytes.size(); ++at)
            bytes[at] = static_cast<char>('a' + (at + round) % 26);
        data.write("FILE", bytes);
        held.emplace_back(files.snapshot({{"FILE", 1}, {"MISSING", 1}}).front(), bytes);
        // At most four snapshots outlive a round, and dropping one at random gives up memory of
        // varying sizes.
        if (held.size() > 4 || random() % 2 == 0) {
            held.erase(held.begin() + static_cast<int>(random() % held.size()));
        }
        for (const auto& [copy, expected] : held) {
            ASSERT_TRUE(copy.contents() == expected) << round;
            // Past the end it is zero bytes, whatever the memory held before.
            std::string across(20, '?');
            // This is the tenth byte from the end, so the read takes ten bytes of data and ten
            // beyond. Files here have at least ten bytes, which keeps the number from falling
            // below 1.
            copy.read(static_cast<int>(expected.size()) - 9, across);
            const std::string tail = expected.substr(std::max<std::size_t>(expected.size(), 10) - 10);
            ASSERT_TRUE(across == tail + std::string(20 - tail.size(), '\0')) << round;
        }
    }
}

/// A copy has no memory beyond its bytes, and that of a missing file has none at all.
TEST_F(Records, SnapshotsReadAsZeroBytesHoweverFarPastTheirEnds) {
    data.write("FILE", "abc");
    for (const RecordFile& copy : files.snapshot({{"FILE", 1}, {"MISSING", 1}})) {
        // Record 4 is the first byte past "abc"; at the largest int, adding the eight bytes to be
        // read would overflow an int.
        for (const int number : {4, 5'000, std::numeric_limits<int>::max()}) {
            std::string bytes(8, '?');
            copy.read(number, bytes);
            EXPECT_EQ(bytes, std::string(8, '\0')) << copy.name() << ' ' << number;
        }
    }
}

TEST_F(Records, FilesLargerThanTheCacheKeepEveryRecord) {
    constexpr int count = 2'000;
    constexpr int length = 10'000;
    const auto recordNumbered = [](int number) { return leftJustify(std::to_string(number), length); };
    RecordFile work = files.createWork("BIG", length);
    for (int number = 1; number <= count; ++number) work.write(number, recordNumbered(number));
    RecordFile copy = shared("COPY", length);
    copyFile(work, copy);
    // The other station has its own Files object, so it finds what reached the shared directory
    // rather than what this station holds in memory.
    const RecordFile theirs = other.files.opener("COPY", length, Sharing::Always);
    for (int number = count; number >= 1; --number) {
        ASSERT_TRUE(theirs.get(number) == recordNumbered(number)) << number;
    }
}

/// Blanks are written a fixed number at a time, past those wanted, and pieces and line ends cross the
/// writer's buffer.
TEST_F(Records, TextIsWrittenAsItWasGivenWhereverItCrossesTheBuffer) {
    std::mt19937 random(4);
    TextWriter writer(files.createWork("TEMP.SEQ"));
    std::string model;
    while (model.size() < 700'000) {
        const int kind = static_cast<int>(random() % 8);
        // One kind in eight writes up to 69,999 blanks at once; the others stay below 40 and may
        // be empty.
        const std::size_t count = kind == 0 ? random() % 70'000 : random() % 40;
        if (kind < 4) {
            writer.writeBlanks(static_cast<std::int64_t>(count));
            model.append(count, ' ');
        } else {
            std::string piece(count, '\0');
            std::ranges::generate(piece, [&] { return static_cast<char>('a' + random() % 26); });
            if (kind < 7) {
                writer.write(piece);
                model += piece;
            } else {
                writer.writeLine(piece);
                model += piece + "\r\n";
            }
        }
    }
    writer.close();
    EXPECT_TRUE(files.openWork("TEMP.SEQ").contents() == model);
}

TEST_F(Records, TextIsReadLineByLineWhateverEndsTheLines) {
    // The first line's CR is the last byte of the first piece that is read.
    const std::string longLine((256 << 10) - 1, 'x');
    TextWriter writer(files.createWork("TEMP.SEQ"));
    writer.writeLine(longLine);
    // A lone LF ends "lf" and a lone CR ends "cr"; the CR LF after it ends an empty line, and
    // "last" has no line end at all.
    writer.write("lf\ncr\r\r\nlast");
    writer.close();

    std::vector<std::string> lines;
    TextReader reader(files.openWork("TEMP.SEQ"));
    while (const auto line = reader.nextLine()) lines.emplace_back(*line);
    // The extra parentheses keep the macro from taking the commas in the braces as separators of
    // its arguments.
    EXPECT_TRUE(lines == (std::vector<std::string>{longLine, "lf", "cr", "", "last"}));
}

}  // namespace
}  // namespace kova::test
