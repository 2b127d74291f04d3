/*
 * Drives the table browser with keys on a small table of towns, and checks the list drawn, the
 * keys refused with a beep and the records stored. A test opens the table, starts a Browser
 * through browse() and presses keys; once the list is left, the outcome is in choice. Some tests
 * change the same file through elsewhere() while an entry is under way, because the browser has to
 * store against the file as it then stands. The last tests cover a form's code field and the
 * formatting of entries.
 */
#include "tests/tables/towns.h"
#include "toolkit/tables/record_editor.h"

namespace kova::test {
namespace {

/// Notes what it is told, fills the last field from the code, and will not lose Denver or take the name BAD.
struct NotingHooks : TableHooks {
    void winPreview(const TableRow& row) override { previewed = row.number; }
    // BAD is looked for in whichever field is being entered, after trimming. Field 1 also puts the
    // first letter of its entry in column 15, so BT ends the record in B.
    Entry tblHook1(int field, std::string& entry, std::string& record) override {
        if (field == 1) setField(record, {15, 1}, entry);
        return trim(entry) == "BAD" ? Entry::AskAgain : Entry::Take;
    }
    // False keeps the record, even after the user has answered Y.
    bool tblHook2(const TableRow& row) override { return !row.bytes.starts_with("DEN"); }
    // old is empty for a new record. The number is the one after sorting: BT moves from 2 to 3
    // when its name becomes YUMA.
    void tblHook3(const TableRow& row, const std::optional<TableRow>& old) override {
        notes.push_back(join(old ? "revised " : "added ", std::to_string(row.number)));
    }
    void tblHook4(const TableRow& row) override { notes.push_back("deleted " + row.bytes.substr(0, 3)); }

    int previewed = 0;
    std::vector<std::string> notes;
};

class Browsing : public TownsTest {
protected:
    // Sorted by name, not by code, which is why ZAL for Albany leads. Eight records on four lines
    // leave room to scroll.
    void openEight(const TableDef& def = townsDef()) {
        open({"ZALALBANY", "BOSBOSTON", "CHICHICAGO", "DENDENVER", "ERIERIE", "FARFARGO", "GARGARY",
              "HILHILO"},
             def);
    }

    void browse(int first = 1, TableHooks* rules = nullptr) {
        // Captures by value, because the session is still running when browse() has returned. The
        // hooks are passed by pointer and must outlive the session.
        start([=, this] { choice = Browser(console, *towns, towns->view(), rules).table(first); });
    }

    /// The codes on the four list lines, the current one in brackets.
    std::string list() const {
        std::string codes;
        for (int row = 5; row <= 8; ++row) {
            const bool current = screen.attr(row, 10) == settings.colours[Clr::Current];
            codes += join(current ? "[" : " ", screen.at(row, 10, 3), current ? "]" : " ");
        }
        return trim(codes);
    }

    TableChoice choice;
    NotingHooks hooks;
};

TEST_F(Browsing, MovesAndPagesThroughTheList) {
    openEight();
    console.printLine(6, Clr::Data, "UNDERNEATH THE LIST");
    browse(1, &hooks);
    EXPECT_EQ(screen.at(6, 9, 13),
              "\xBA"
              "BOS BOSTON \xBA");
    EXPECT_THAT(screen.row(25), StartsWith("TABLE HELP:  F1/F10=END HELP"));
    // PgDn and PgUp first go to the edge of the page; a further step scrolls. beeps() starts
    // afresh at each reading, so 0 is expected right after the first bell.
    const std::tuple<Key, const char*, int> steps[] = {
        {Key::Up, "[ZAL] BOS  CHI  DEN", 1},   {Key::PgDn, "ZAL  BOS  CHI [DEN]", 0},
        {Key::Down, "BOS  CHI  DEN [ERI]", 0}, {Key::Up, "BOS  CHI [DEN] ERI", 0},
        {Key::End, "ERI  FAR  GAR [HIL]", 0},  {Key::PgDn, "ERI  FAR  GAR [HIL]", 1},
        {Key::PgUp, "[ERI] FAR  GAR  HIL", 0}, {Key::Up, "[DEN] ERI  FAR  GAR", 0},
        {Key::Home, "[ZAL] BOS  CHI  DEN", 0}, {Key::Down, "ZAL [BOS] CHI  DEN", 0},
    };
    for (const auto& [key, shown, bells] : steps) {
        user.presses(key);
        EXPECT_EQ(list(), shown);
        EXPECT_EQ(beeps(), bells) << shown;
    }
    EXPECT_EQ(hooks.previewed, 2);
    user.presses(Key::Enter);
    EXPECT_TRUE(choice.selected());
    EXPECT_EQ(choice.row.bytes, town("BOSBOSTON"));
    EXPECT_EQ(screen.row(6), "UNDERNEATH THE LIST");
}

TEST_F(Browsing, TypesAheadOnTheSortField) {
    openEight();
    browse(7);
    EXPECT_EQ(list(), "[GAR] HIL");
    user.types("de");
    EXPECT_EQ(list(), "CHI [DEN] ERI  FAR");
    EXPECT_EQ(screen.row(24), leftJustify("TO LOCATE TOWN, ENTER NAME: DE", 62) + "(hit ESC to clear)");
    user.presses(Key::Esc, "e");
    EXPECT_EQ(list(), "CHI  DEN [ERI] FAR");
    // Seventy letters sort after every name and stop at the last record; the help in row 25 shows
    // that they do not run over into it.
    user.presses(Key::Esc, std::string(70, 'z'));
    EXPECT_EQ(list(), "GAR [HIL]");
    EXPECT_THAT(screen.row(25), StartsWith("TABLE HELP:"));
}

TEST_F(Browsing, RefusesTheKeysThatItsOptionsName) {
    TableDef def = townsDef();
    // Each digit blocks its function key, 0 standing for F10. Enter goes with F2, as both select,
    // which makes four bells.
    def.view.options = "240";
    openEight(def);
    browse();
    user.presses(Key::Enter, Key::F2, Key::F4, Key::F10);
    EXPECT_EQ(beeps(), 4);
    user.presses(Key::F6);
    EXPECT_EQ(choice.key, Key::F6);
    EXPECT_FALSE(choice.selected());
}

TEST_F(Browsing, KeepsAnOversizedListOnTheScreen) {
    TableDef def = townsDef();
    // Ten rows from row 20 and a box from column 75 would run off a screen of 25 by 80. The box is
    // moved to columns 74 to 80 and shortened.
    def.view = {.row = 20, .col = 75, .height = 10, .shown = 2};
    openEight(def);
    browse();
    user.presses(Key::End);
    EXPECT_EQ(screen.row(23), blanks(73) + "\xBAHIL H\xBA");
    EXPECT_THAT(screen.row(25), ::testing::EndsWith("F5=REVISE"));
}

TEST_F(Browsing, ChangesNothingInAnEmptyTable) {
    open({});
    browse();
    user.presses(Key::Down, Key::End, Key::PgDn, Key::F4, Key::F5, "a", Key::Enter);
    EXPECT_EQ(beeps(), 5);
    EXPECT_FALSE(choice.selected());
    EXPECT_EQ(data.read("TOWNS.DAT"), "");
}

TEST_F(Browsing, AddsRevisesAndDeletes) {
    open({"ZALALBANY", "DENDENVER"});
    browse(1, &hooks);
    // The code loses its inner blank and becomes BT; the hook refuses BAD, and the name is asked
    // for again.
    user.presses(Key::F3).fills("b t", "bad");
    EXPECT_THAT(screen.row(24), StartsWith("NAME FOR BT :"));
    user.fills("butte");
    EXPECT_THAT(screen.row(24), StartsWith("FIELD # 4:"));
    user.presses(Key::ShiftTab).fills("", "55");
    EXPECT_THAT(stored(), ElementsAre("ZALALBANY", "BT BUTTE    55B", "DENDENVER"));
    EXPECT_EQ(list(), "ZAL [BT ] DEN");

    user.presses(Key::F5).fills("", "yuma", "");
    EXPECT_EQ(list(), "ZAL  DEN [BT ]");
    user.presses(Key::F4);
    EXPECT_THAT(screen.row(24), StartsWith("Delete YUMA    from Table (Y/N)?"));
    user.presses("n", Key::F4, "y");
    EXPECT_EQ(list(), "ZAL [DEN]");
    // The hook refuses to lose DEN, and F10 gives up the entry of NEW, so neither leaves a note.
    user.presses(Key::F4, "y", Key::F3).fills("NEW").presses(Key::F10);
    EXPECT_THAT(stored(), ElementsAre("ZALALBANY", "DENDENVER"));
    EXPECT_THAT(hooks.notes, ElementsAre("added 2", "revised 3", "deleted BT "));
}

TEST_F(Browsing, RefusesTakenAndBlankCodes) {
    open({"DENDENVER"});
    browse();
    user.presses(Key::F3);
    elsewhere().add("AK AKRON");
    user.fills("ak");
    EXPECT_EQ(screen.row(25), "This TOWN Already Exists. Hit a key and enter Another.");
    user.presses(Key::Space).fills("");
    EXPECT_EQ(screen.row(25), "Blank TOWN Entries Are Not Allowed");

    user.presses(Key::Space).fills("ER", "ERIE");
    // ER was free when it was typed. It is taken before the last field is filled, so the key has
    // to be checked a second time when the record is stored.
    elsewhere().add("ER ERWIN");
    user.fills("");
    EXPECT_THAT(screen.row(25), HasSubstr("Already Exists"));
    EXPECT_THAT(stored(), ElementsAre("AK AKRON", "DENDENVER", "ER ERWIN"));
}

TEST_F(Browsing, ChangesTheChosenRecordWhereverAnotherStationHasPutIt) {
    open({"BOSBOSTON", "DENDENVER"});
    browse(2);
    user.presses(Key::F5).fills("", "DOVER");
    Table there = elsewhere();
    there.add("AKRAKRON");
    // The record has moved from 2 to 3 and gained 5280 in another field. Storing the entry may
    // change just what was typed, so both DOVER and 5280 must survive.
    there.revise(there.row(3), [](std::string& record) { setField(record, {11, 4}, "5280"); });
    user.fills("");
    EXPECT_THAT(stored(), ElementsAre("AKRAKRON", "BOSBOSTON", "DENDOVER  5280"));

    there.add("CHICHICAGO");
    user.presses(Key::F4, "Y");
    EXPECT_THAT(stored(), ElementsAre("AKRAKRON", "BOSBOSTON", "CHICHICAGO"));

    user.presses(Key::Home, Key::F4);
    // Deleted between the question and the answer; the Y must then not hit BOSBOSTON, which has
    // moved into its place.
    there.remove({1, town("AKRAKRON")});
    user.types("Y");
    EXPECT_THAT(screen.row(25), StartsWith("Another station has deleted"));
    EXPECT_THAT(stored(), ElementsAre("BOSBOSTON", "CHICHICAGO"));
}

TEST_F(Browsing, TellsOfAFailedWrite) {
    open({"BOSBOSTON"});
    browse();
    disk.failAt(1);
    user.presses(Key::F4, "Y");
    EXPECT_EQ(screen.attr(25, 1), settings.colours[Clr::Error]);
    user.presses(Key::Space);
    EXPECT_EQ(list(), "[BOS]");
}

TEST_F(Browsing, ATableWithoutAnIndexTakesABlankKey) {
    TableDef def = townsDef();
    def.indexed = false;
    open({"DENDENVER"}, def);
    browse();
    user.presses(Key::F3).fills("", "NOWHERE", "");
    EXPECT_THAT(stored(), ElementsAre("DENDENVER", "   NOWHERE"));
}

TEST_F(Browsing, TakesTwoFieldsTogetherAsTheKey) {
    TableDef def = townsDef();
    def.indexed = false;
    def.firstKeyFld = 1;
    // Fields 1 and 2 form the key, so BOS LAX may stand beside ATL LAX, and becomes a duplicate
    // when its code is changed to ATL.
    def.keyFld = def.view.nAsk = 2;
    open({"ATLLAX", "BOSLAX"}, def);
    browse(2);
    user.presses(Key::F5).fills("ATL");
    user.fills("");
    EXPECT_THAT(screen.row(25), HasSubstr("Already Exists"));
    user.presses(Key::Space, Key::F10, Key::F3).fills("LA", "ATL");
    EXPECT_THAT(stored(), ElementsAre("LA ATL", "ATLLAX", "BOSLAX"));
}

TEST_F(Browsing, DoesNotAskForTheSortFieldOfARecordThatKeepsItsPlace) {
    TableDef def = townsDef();
    def.view.options = "S";
    open({"BOSBOSTON"}, def);
    browse();
    user.presses(Key::F5, Key::Enter, Key::ShiftTab);
    EXPECT_THAT(screen.row(24), StartsWith("CODE:"));
    user.presses(Key::ShiftTab).fills("", "20");
    EXPECT_EQ(beeps(), 1);
    EXPECT_THAT(stored(), ElementsAre("BOSBOSTON   20"));
}

TEST_F(Browsing, ChecksDatesAndCoordinates) {
    open({}, {.fileName = "FIXES.DAT",
              .recLen = 17,
              .fields = {{{1, 8}, "L14", "DAY: "}, {{9, 9}, "L114", "LATITUDE: "}},
              .view = {.nAsk = 2}});
    browse();
    user.presses(Key::F3).fills("133190");
    EXPECT_THAT(screen.row(25), StartsWith("INVALID DATE = 13/31/90"));
    user.presses(Key::Esc).fills("123190", "39501");
    EXPECT_EQ(screen.at(24, 57, 24), "Invalid Coordinate Entry");
    user.presses(Key::Esc).fills("N39501");
    EXPECT_EQ(data.read("FIXES.DAT"), "12/31/90N 3950.1 ");
}

TEST_F(Browsing, ServesACodeFieldAndKeepsToThePickedRecord) {
    open({"BOSBOSTON", "BOSBOSWELL", "DENDENVER"});
    start([this] {
        ScreenLibrary screens(console, files);
        Form form(console, screens, {});
        Field& field = form.add({2, 2, 3, FieldKind::Code, ""});
        TableCodes codes(*towns, towns->view());
        codes.view.codeShow = 2;
        // Opens the list at BOSWELL, the second of two records with the code BOS. The lookup must
        // then stay with it instead of going to BOSTON, the first.
        codes.start = 2;
        EXPECT_EQ(codes.codeShow(field), blanks(8));
        field.setText(codes.helpPick(form, field).value());
        EXPECT_TRUE(codes.codeLookup(form, field));
        EXPECT_EQ(codes.codeShow(field), "BOSWELL ");
        field.setText("DEN");
        EXPECT_TRUE(codes.codeLookup(form, field));
        EXPECT_EQ(codes.found().number, 3);
        field.setText("DE");
        EXPECT_FALSE(codes.codeLookup(form, field));
    });
    user.presses(Key::F6, Key::F2);
    EXPECT_TRUE(finished());
}

TEST(EntryFormat, JustifiesAndRemovesBlanks) {
    // The field has five columns: a right-justified text that is too long loses its left end,
    // 1234567 giving 34567, while the format L alone keeps the blanks as typed.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"R03", " 1 250 ", " 1250"}, {"L1", " A  B", "A  B "}, {"L0", " A B", "AB   "},
        {"R1", "1234567", "34567"},  {"L", " A B ", " A B "},
    };
    for (const auto& [format, typed, kept] : cases) EXPECT_EQ(tblFmt({{1, 5}, format, ""}, typed), kept);
}

}  // namespace
}  // namespace kova::test
