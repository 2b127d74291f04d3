/*
 * Checks the way between stored 16-bit numbers and form fields in both directions: what a stored
 * value shows as, what it is stored as again, and which typed values are refused because they
 * would not survive the trip.
 */
#include "flightlog/logsheet/entry/stored_fields.h"

#include "tests/rig/station_test.h"

namespace kova::test {
namespace {

TEST(StoredFields, ShowAStoredNumberAndGiveItBack) {
    struct Case {
        FieldKind kind;
        int stored;
        const char* shown;
        int storedAgain;
    };
    // 8224 is 0x2020, two space characters read as one integer, so it counts as a blank. A blank
    // goes back as -1 for a clock time or a number but as 0 for a duration, where zero itself is
    // shown blank.
    for (const Case& c : std::initializer_list<Case>{
             {FieldKind::ClockTime, 1230, "12:30", 1230},
             {FieldKind::ClockTime, 0, " 0:00", 0},
             {FieldKind::ClockTime, -1, "     ", -1},
             {FieldKind::ClockTime, 8224, "     ", -1},
             {FieldKind::ClockTime, -930, "     ", -1},
             {FieldKind::Duration, 2659, "26:59", 2659},
             {FieldKind::Duration, 0, "     ", 0},
             {FieldKind::Duration, 8224, "     ", 0},
             {FieldKind::Number, 0, "    0", 0},
             {FieldKind::Number, 32767, "32767", 32767},
             {FieldKind::Number, 8224, "     ", -1},
         }) {
        Field field{.length = 5, .type = c.kind};
        fmtFieldNum(field, c.stored);
        EXPECT_EQ(field.text, c.shown) << c.stored;
        EXPECT_EQ(storedNumber(field), c.storedAgain) << c.stored;
    }
}

class StoredCounts : public StationTest {};

TEST_F(StoredCounts, AreRefusedWhereTheyWouldNotComeBackAsTyped) {
    struct Case {
        Verdict (*rule)(Form&, const CheckedField&);
        double value;
        const char* message;
    };
    for (const Case& c : std::initializer_list<Case>{
             {checkFitsByte, 255, ""},
             {checkFitsByte, 256, "You may only enter 0 to 255.  Press a key and enter Another."},
             {checkFitsByte, -1, "You may only enter 0 to 255.  Press a key and enter Another."},
             {checkFitsInt16, 32767, ""},
             {checkFitsInt16, 32768, "You may only enter 0 to 32767.  Press a key and enter Another."},
             {checkFitsInt16, 8224, "8224 would be stored as a blank.  Press a key and enter 8223 or 8225."},
         }) {
        Form form = station.form({});
        form.add({5, 5, 5, FieldKind::Number}).setValue(c.value, "1");
        // Starts as a verdict that neither outcome expects, so a rule that never returned would
        // fail the check.
        Verdict verdict = Verdict::Restart;
        start([&] { verdict = c.rule(form, {.number = 1}); });
        EXPECT_EQ(screen.row(25), c.message);
        // A refusal waits for a key and so leaves the job running; the verdict is only set after
        // the Space below.
        const bool refused = !finished();
        if (refused) user.presses(Key::Space);
        EXPECT_EQ(verdict, refused ? Verdict::Refused : Verdict::Accepted);
        EXPECT_EQ(form[1].isBlank(), refused);
    }
}

}  // namespace
}  // namespace kova::test
