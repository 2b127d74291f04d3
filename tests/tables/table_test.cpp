/*
 * Checks the table that lies under the browser: records sorted by name in TOWNS.DAT, their codes
 * in the same order in TOWNS.IDX, and a log of changed records in TOWNS.CHG. The tests change the
 * table directly or through elsewhere(), which works on the same files, and then compare stored
 * bytes, record numbers and lookups. The three files and what the table remembers have to agree
 * after a change, a failed write or a rollback.
 */
#include "tests/tables/towns.h"

namespace kova::test {
namespace {

using namespace std::string_literals;
using Outcome = TableChange::Outcome;

class Tables : public TownsTest {
protected:
    // In name order ZAL is record 1, BOS 2 and DEN 3, the numbers that the tests count on.
    void SetUp() override { open({"ZALALBANY", "BOSBOSTON", "DENDENVER"}); }

    // Columns 1 to 10 hold code and name, so one call can change both the key and the place in the
    // order.
    TableChange retype(const TableRow& row, std::string_view text) {
        return towns->revise(row, [&](std::string& record) { setField(record, {1, 10}, text); });
    }
};

TEST_F(Tables, FindsWholeKeysOnly) {
    towns->add("X  YUMA");
    EXPECT_EQ(towns->idxFind("DEN"), 3);
    EXPECT_EQ(towns->idxFind("X"), 4);
    EXPECT_EQ(towns->idxFind("X    "), 4);
    for (const char* absent : {"", "   ", "DE", "DENV", " X"}) EXPECT_FALSE(towns->idxFind(absent)) << absent;
}

TEST_F(Tables, SearchesForTheFirstSortFieldNotBelowAText) {
    towns->add("BO2BOSTON");
    // BP passes both BOSTON records and gives 4. The byte 90 hex must compare as unsigned, above
    // all letters, and gives 5, one past the end.
    const std::pair<const char*, int> cases[] = {{"", 1}, {"B", 2}, {"BOSTON ", 2}, {"BP", 4}, {"\x90", 5}};
    for (const auto& [text, number] : cases) EXPECT_EQ(towns->binSrch(text), number) << text;
}

TEST_F(Tables, KeepsIndexAndChangeLogInStep) {
    EXPECT_EQ(towns->add("CHICHICAGO").number, 3);
    EXPECT_EQ(indexed(), "ZALBOSCHIDEN");
    EXPECT_EQ(retype(towns->row(1), "COLCOLBY").number, 3);
    EXPECT_EQ(indexed(), "BOSCHICOLDEN");
    EXPECT_EQ(retype(towns->row(4), "AKRAKRON").number, 1);
    EXPECT_EQ(retype(towns->row(2), "BUTBUTTE").number, 2);
    EXPECT_TRUE(towns->remove(towns->row(3)).done());
    EXPECT_THAT(stored(), ElementsAre("AKRAKRON", "BUTBUTTE", "COLCOLBY"));
    EXPECT_EQ(data.read("TOWNS.IDX"), "AKRBUTCOL\0\0\0"s);
    // Adding and revising are logged with the new record; the removal adds nothing.
    EXPECT_EQ(data.read("TOWNS.CHG"),
              town("CHICHICAGO") + town("COLCOLBY") + town("AKRAKRON") + town("BUTBUTTE"));
    EXPECT_EQ(towns->idxFind("COL"), 3);
    EXPECT_FALSE(towns->idxFind("CHI"));
}

TEST_F(Tables, AddsAndRemovesAtBothEndsWithoutALog) {
    settings.chgLogFlag = false;
    towns->add("YUMYUMA");
    EXPECT_EQ(indexed(), "ZALBOSDENYUM");
    for (const int number : {4, 1, 2, 1}) EXPECT_TRUE(towns->remove(towns->row(number)).done());
    EXPECT_EQ(towns->remove(towns->row(1)).outcome, Outcome::Gone);
    EXPECT_EQ(retype(towns->row(1), "AKRAKRON").outcome, Outcome::Gone);
    EXPECT_EQ(indexed(), "");
    towns->add("YUMYUMA");
    EXPECT_THAT(stored(), ElementsAre("YUMYUMA"));
    EXPECT_EQ(indexed(), "YUM");
    EXPECT_FALSE(data.has("TOWNS.CHG"));
}

TEST_F(Tables, RebuildsABadIndex) {
    EXPECT_EQ(data.read("TOWNS.IDX"), "ZALBOSDEN\0\0\0"s);
    for (const std::string& bad : {""s, "ZALB"s, "BOSZALDEN"s, "ZALBOSDENOLD"s, std::string(500, '\xFE')}) {
        towns.reset();
        data.write("TOWNS.IDX", bad);
        towns.emplace(console, files, townsDef());
        EXPECT_EQ(data.read("TOWNS.IDX"), "ZALBOSDEN\0\0\0"s) << bad;
    }
    data.write("TOWNS.IDX", "GARBLED MEANWHILE");
    towns->add("CHICHICAGO");
    EXPECT_EQ(indexed(), "ZALBOSCHIDEN");
}

TEST_F(Tables, HoldsAnIndexOfAnySize) {
    towns.reset();
    // Counts in base 40 from the character 0, so 30000 becomes BN0, from 18, 30 and 0. The index
    // then takes 30000 * 3 bytes and three zeros, 90003.
    const auto code = [](int n) {
        return std::string{char('0' + n / 1600), char('0' + n / 40 % 40), char('0' + n % 40)};
    };
    std::string bytes;
    for (int n = 1; n <= 30000; ++n) bytes += town(code(n) + "TOWN");
    data.write("TOWNS.DAT", bytes);
    towns.emplace(console, files, townsDef());
    for (const int n : {1, 256, 257, 30000}) EXPECT_EQ(towns->idxFind(code(n)), n);
    EXPECT_EQ(data.read("TOWNS.IDX").size(), 90003U);
}

TEST_F(Tables, RefusesAKeyThatAnotherStationHasJustAdded) {
    // Looks once before the other station writes, so that an index remembered from this lookup is
    // out of date when add() runs.
    EXPECT_FALSE(towns->idxFind("CHI"));
    elsewhere().add("CHICHICAGO");
    EXPECT_EQ(towns->add("CHICHICO").outcome, Outcome::Duplicate);
    EXPECT_EQ(retype(towns->row(2), "CHIBOSTON").outcome, Outcome::Duplicate);
    EXPECT_EQ(towns->idxFind("DEN"), 4);
    EXPECT_THAT(stored(), ElementsAre("ZALALBANY", "BOSBOSTON", "CHICHICAGO", "DENDENVER"));
}

TEST_F(Tables, FollowsTheChosenOneOfTwoRecordsWithOneKey) {
    towns.reset();
    open({"BOSBOSTON", "BOSBOSWELL"});
    const TableRow chosen = towns->row(2);
    elsewhere().add("AKRAKRON");
    // The chosen record is now number 3, and its key fits BOSTON as well, so neither its old
    // number nor its key can single it out; its contents must.
    towns->remove(chosen);
    EXPECT_THAT(stored(), ElementsAre("AKRAKRON", "BOSBOSTON"));
}

TEST_F(Tables, ForgetsAChangeThatWasRolledBack) {
    const auto abandoned = [&] {
        towns->add("AKRAKRON");
        towns->remove(towns->row(4));
        EXPECT_EQ(towns->idxFind("AKR"), 1);
        EXPECT_FALSE(towns->idxFind("DEN"));
        throw std::runtime_error("abandoned");
    };
    EXPECT_THROW(files.transact(abandoned), std::runtime_error);
    // Rolling back the files is not enough: the table must also forget what it knew of the change.
    EXPECT_EQ(towns->idxFind("DEN"), 3);
    EXPECT_FALSE(towns->idxFind("AKR"));
    EXPECT_EQ(indexed(), "ZALBOSDEN");
}

TEST_F(Tables, LeavesAllThreeFilesAloneWhicheverWriteFails) {
    towns->add("CHICHICAGO");
    const auto bytes = [&] {
        return std::vector{data.read("TOWNS.DAT"), data.read("TOWNS.IDX"), data.read("TOWNS.CHG")};
    };
    const auto before = bytes();
    int write = 1;
    // Lets the first write fail, then the second and so on, until the change goes through. Ending
    // above 3 proves that at least three writes were made to fail in turn.
    for (;; ++write) {
        disk.failAt(write);
        try {
            retype(towns->row(1), "YUMYUMA");
            break;
        } catch (const DiskError&) {
            ASSERT_EQ(bytes(), before) << write;
            ASSERT_EQ(towns->idxFind("ZAL"), 1);
        }
    }
    EXPECT_GT(write, 3);
    EXPECT_EQ(indexed(), "BOSCHIDENYUM");
}

TEST_F(Tables, MarksRecordsOfAPlainTableOnlyOnRequest) {
    TableDef def = townsDef();
    def.fileName = "PLAIN.DAT";
    def.indexed = false;
    def.sortFld = 0;
    Table(console, files, def).add("YUMYUMA");
    def.marked = true;
    Table(console, files, def).add("AKRAKRON");
    // With no sort field the records stay in the order added, YUMA before AKRON.
    EXPECT_EQ(data.read("PLAIN.DAT"), leftJustify("YUMYUMA", 16) + town("AKRAKRON"));
    EXPECT_FALSE(data.has("PLAIN.IDX") || data.has("PLAIN.CHG"));
}

}  // namespace
}  // namespace kova::test
