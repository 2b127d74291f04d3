#include "tests/forms/form_test.h"
#include "toolkit/forms/list_codes.h"

namespace kova::test {
namespace {

using FieldChecks = FormTest;

/// Knows one airport, which may be typed without its K.
struct Airports : CodeSource {
    bool codeLookup(Form& form, Field& field) override {
        // The search message is gone by the time the lookup's result shows, so it is caught here,
        // while it stands on the screen.
        searchLine = ScreenView(form.console().frame()).row(25);
        // The text is filled with blanks to the field's width of four, hence the blank after TEB.
        if (field.text == "TEB ") field.setText("KTEB");
        return field.text == "KTEB";
    }
    // The lookup does not know this code, which shows that a code picked from help is checked like
    // a typed one.
    std::optional<std::string> helpPick(Form& /*form*/, const Field& /*field*/) override { return "GONE"; }
    std::string name() const override { return "AIRPORT"; }
    // The nine blanks are as wide as the name, so that they wipe it from the screen when the field
    // is emptied.
    std::string codeShow(const Field& field) override { return field.isBlank() ? "         " : "TETERBORO"; }

    std::string searchLine;
};

TEST_F(FieldChecks, AFormOfEveryTypeGetsItsValuesAndNormalTexts) {
    const struct {
        FieldKind kind;
        std::string_view typed;
        std::string_view text;
        // Clock times and durations are in hours, so 8:30 in the evening is 20.5, but long
        // durations are in minutes: 1:75 is 60 + 75 = 135, and "1234.0" is 1234 hours, or 74,040.
        // Money typed without a point has its last two digits as cents. Kinds that hold no number
        // keep 0.
        double value;
    } cases[] = {
        {FieldKind::Letters, "ils", "ILS     ", 0},
        {FieldKind::Text, "n1 kv", "N1 KV   ", 0},
        {FieldKind::Number, " 12.50", "   12.50", 12.5},
        {FieldKind::Date, "1225", "12/25/90", 901225},
        {FieldKind::ClockTime, "830p", "   20:30", 20.5},
        {FieldKind::YesNo, "y", "Y       ", 0},
        {FieldKind::Code, "any", "ANY     ", 0},
        {FieldKind::Money, "1234", "   12.34", 12.34},
        {FieldKind::MonthYear, "0389", "    3/89", 8903},
        {FieldKind::Duration, "1.5", "    1:30", 1.5},
        {FieldKind::Phone, "555-0100", "555-0100", 0},
        {FieldKind::Program, "", "        ", 0},
        {FieldKind::LongDuration, "1:75", "    1:75", 135},
        {FieldKind::LongDuration, "130", "    1:30", 90},
        {FieldKind::LongDuration, "45", "    0:45", 45},
        {FieldKind::LongDuration, "1234", "   12:34", 754},
        {FieldKind::LongDuration, "1234.0", " 1234:00", 74'040},
        {FieldKind::Latitude, "n3950", "N3950   ", 0},
        {FieldKind::Longitude, "w8852", "W8852   ", 0},
        {FieldKind::DisplayOnly, "", "        ", 0},
    };
    // The eleventh place of the mask, 1, lets Enter on the last field finish the form.
    build({}, "00000000021");
    // The row is the new field's number, so the checks below can use one number for both.
    for (const auto& entry : cases) form->add({form->fldCount() + 1, 10, 8, entry.kind});
    run();
    for (const auto& entry : cases) user.fills(entry.typed);

    EXPECT_TRUE(finished());
    for (int number = 1; const auto& entry : cases) {
        EXPECT_EQ(screen.at(number, 10, 8), entry.text);
        EXPECT_EQ(field(number).text, entry.text);
        // The number moves on here, so this check must stay the last of the three.
        EXPECT_NEAR(field(number++).value, entry.value, 1e-5) << entry.typed;
    }
}

TEST_F(FieldChecks, MoneyKeepsItsCentsWithADecimalComma) {
    settings.money.decChar = ',';
    build({{1, 10, 8, FieldKind::Money}});
    run();
    user.fills("12,5");
    EXPECT_EQ(field(1).text, "   12,50");
    EXPECT_EQ(field(1).value, 12.5);
}

TEST_F(FieldChecks, ABadEntryIsExplainedAndNeverGetsThrough) {
    const std::tuple<FieldType, std::string, std::string> cases[] = {
        {FieldKind::Date, "2/29/89", "INVALID DATE =  2/29/89 (Press ESC to re-enter date or F10 to Quit)"},
        {FieldKind::ClockTime, "8:60", "INVALID TIME = 8:60     (Press ESC to re-enter time or F10 to Quit)"},
        {FieldKind::ClockTime, "8::", "INVALID CHARACTER IN 8::      PLEASE RE-ENTER."},
        {FieldKind::Duration, "123456.5",
         "INVALID TIME = 123456.5 (Press ESC to re-enter time or F10 to Quit)"},
        {FieldKind::MonthYear, "13/89", "INVALID DATE = 13/89"},
        {FieldKind::Money, "12345678",
         "AMOUNT TOO LARGE = 123456.78 (Press ESC to re-enter amount or F10 to Quit)"},
        {sixDigitMoney, "1234567",
         "CENTS WOULD BE LOST = 12345.67 (Largest 9999.99, ESC to re-enter or F10 to Quit)"},
    };
    for (const auto& [kind, typed, message] : cases) {
        build({{1, 10, 8, kind}, {2, 10, 1, FieldKind::Text}}, "00X");
        run();
        // F3 is switched off by the X in the mask, and the other keys would leave the field or the
        // form if the entry were good. None may get past the bad one, whose text stays for
        // correction while the value remains 0.
        user.presses(typed, Key::F3, Key::PgUp, Key::Enter, Key::F1);
        EXPECT_EQ(screen.row(25), message);
        EXPECT_EQ(screen.row(1).substr(9, typed.size()), typed);
        EXPECT_EQ(field(1).value, 0) << typed;
        EXPECT_EQ(current(), 1);
        // Esc empties the field, and a blank entry passes, so Enter can go on.
        user.presses(Key::Esc, Key::Enter);
        EXPECT_EQ(current(), 2);
        EXPECT_EQ(screen.row(25), "KEYS");
    }
}

TEST_F(FieldChecks, ARefusalNamesF10OnlyWhereItGetsTheUserOut) {
    // The tenth place of the mask governs F10. With 2, 3 or 4 it gets the user out despite a
    // refused entry; with 0 or 1 the entry must pass first, and X switches the key off.
    const std::tuple<std::string_view, std::string_view> cases[] = {
        {"0000000002", " (Press ESC to re-enter amount or F10 to Quit)"},
        {"0000000003", " (Press ESC to re-enter amount or F10 to Quit)"},
        {"0000000004", " (Press ESC to re-enter amount or F10 to Quit)"},
        {"0000000000", " (Press ESC to re-enter amount)"},
        {"0000000001", " (Press ESC to re-enter amount)"},
        {"000000000X", " (Press ESC to re-enter amount)"},
    };
    for (const auto& [mask, keys] : cases) {
        build({{1, 10, 8, FieldKind::Money}, {2, 10, 1, FieldKind::Text}}, mask);
        run();
        user.presses("12345678", Key::Enter);
        EXPECT_EQ(screen.row(25), join("AMOUNT TOO LARGE = 123456.78", keys)) << mask;
        user.presses(Key::F10);
        // Pressing F10 must do what the message promised.
        EXPECT_EQ(finished(), keys.ends_with("F10 to Quit)")) << mask;
    }
}

TEST_F(FieldChecks, ACodeIsLookedUpCompletedAndNamed) {
    Airports airports;
    build({{3, 10, 4, FieldKind::Code}, {4, 10, 1, FieldKind::Text}});
    field(1).codes = &airports;
    run();

    user.fills("xxxx");
    EXPECT_EQ(airports.searchLine, " Searching for AIRPORT in file. Please Wait...");
    EXPECT_EQ(screen.row(25), "Cannot find AIRPORT = XXXX press F2 for HELP or ESC to Start Over");
    // Help puts GONE in the field, and the lookup refuses that in turn.
    user.presses(Key::F2);
    EXPECT_THAT(screen.row(25), StartsWith("Cannot find AIRPORT = GONE"));
    user.fills("teb");
    EXPECT_EQ(screen.at(3, 10, 15), "KTEB\xDE TETERBORO");
    // Emptying the field must also take the airport's name off the screen.
    user.presses(Key::Up, Key::Esc, Key::Enter);
    EXPECT_EQ(screen.at(3, 16, 9), "         ");
    // F1 leaves straight from the field, so the code has to be completed on the way out and the
    // search message cleared.
    user.presses(Key::Up, "teb", Key::F1);
    EXPECT_TRUE(finished());
    EXPECT_EQ(screen.row(25), "KEYS");
}

TEST_F(FieldChecks, AListRefusesWhatItLacksAndIsPickedFromWithF2) {
    ListCodes purposes({"B = Business", "C = Civic", "P = Personal"}, [](const Field&) {
        return PickList{.top = 10, .left = 10, .height = 3, .width = 14};
    });
    build({{3, 10, 1, FieldKind::Code}, {4, 10, 1, FieldKind::Text}});
    field(1).codes = &purposes;
    run();

    user.fills("q");
    EXPECT_EQ(screen.row(25), "Cannot find Q press F2 for HELP or ESC to Start Over");
    // F10 closes the list without a pick, and the form stays open.
    user.presses("c", Key::F2, Key::F10);
    EXPECT_EQ(current(), 1);
    // The list opens on the entry already typed, C, so one Down reaches P. Had it opened at the
    // top, Down would have given C.
    user.presses(Key::F2, Key::Down, Key::Enter);
    EXPECT_EQ(field(1).text, "P");
    EXPECT_EQ(hooks.calls, "picked ");
    user.presses(Key::F2);
    EXPECT_EQ(screen.row(25), " NO HELP AVAILABLE FOR THIS FIELD. PRESS A KEY TO CONTINUE.");
    // The x is used up as the key that the message waits for and does not get into field 2.
    user.presses("x", Key::F10);
    EXPECT_EQ(field(2).text, " ");
}

TEST_F(FieldChecks, AQuietCheckLeavesTheScreenAlone) {
    Airports airports;
    build({{1, 10, 4, FieldKind::Code},
           {2, 10, 4, FieldKind::Code},
           {3, 10, 5, FieldKind::ClockTime},
           {4, 10, 5, FieldKind::ClockTime},
           {}});
    field(1).codes = field(2).codes = &airports;
    for (int number = 1; const char* text : {"TEB", "XXXX", "   -1", "830"}) field(number++).setText(text);

    form->fldChkAll(Checking::Quiet);

    // The quiet check still completes TEB and writes 830 as a time. The unknown code stays as it
    // is, while the bad time is blanked: five blanks and then " 8:30" make the six in a row.
    EXPECT_EQ(field(1).text + field(2).text + field(3).text + field(4).text, "KTEBXXXX      8:30");
    EXPECT_EQ(screen.text(), std::string(25, '\n'));
    EXPECT_EQ(beeps(), 0);
}

}  // namespace
}  // namespace kova::test
