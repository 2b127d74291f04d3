/*
 * Drives whole forms by keys to see where the cursor goes, which keys end the entry, and whether
 * the current field is checked on the way. The key mask decides much of this, and the hooks stand
 * in for the program's own rules: they may refuse an entry, change the form or hold the user back.
 * The hooks also log their calls, so tests can tell a form that was checked and stored from one
 * that was given up.
 */
#include "tests/forms/form_test.h"

namespace kova::test {
namespace {

class FormEntry : public FormTest {
protected:
    // An empty mask leaves the keys at their defaults: F9 checks and stores, and F10 leaves
    // without checking.
    void buildColumn(std::string_view keyMask = "") {
        build({{1, 10, 1, FieldKind::Number, "First"},
               {2, 10, 1, FieldKind::Number, "Second"},
               {3, 10, 1, FieldKind::Number, "Third"}},
              keyMask);
    }
};

TEST_F(FormEntry, TheKeyMaskSaysWhatLeavesAndHow) {
    // Places 1 to 10 are the function keys, 11 is Enter on the last field, and 12 to 15 are Up,
    // Down, Left and Right. For Up, 0 checks the entry and leaves from any field, 2 leaves without
    // checking, and 1 leaves only from the first field. When Enter ends the form, F1's place
    // decides about storing: with 1 there the form is checked but not stored.
    const struct {
        std::string_view mask;
        int from;
        Key key;
        bool leaves;
        bool checked;
        std::string_view calls;
    } cases[] = {
        {"", 1, Key::F9, true, true, "check store "},
        {"", 1, Key::F10, true, false, ""},
        {"1", 1, Key::F1, true, true, "check "},
        {"0XXXXXXXX2", 1, Key::F3, false, false, ""},
        {"00000000021", 3, Key::Enter, true, true, "check store "},
        {"10000000021", 3, Key::Enter, true, true, "check "},
        {"00000000022", 3, Key::Enter, false, true, ""},
        {"000000000202", 2, Key::Up, true, false, ""},
        {"000000000200", 2, Key::Up, true, true, ""},
        {"000000000201", 1, Key::Up, true, false, ""},
        {"000000000201", 2, Key::Up, false, true, ""},
        {"0000000002012", 1, Key::Down, true, false, ""},
        {"0000000002010", 1, Key::Down, true, true, ""},
        {"0000000002011", 1, Key::Down, false, true, ""},
        {"000000000201122", 2, Key::Left, true, false, ""},
        {"0000000002011X2", 2, Key::Left, false, true, ""},
        {"000000000201122", 2, Key::Right, true, false, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mask);
        buildColumn(test.mask);
        run(test.from);
        user.types("7");
        // After the typed digit, one Left goes back to the start of the field and the next goes
        // beyond it.
        if (test.key == Key::Left) user.presses(Key::Left);
        user.presses(test.key);
        EXPECT_EQ(finished(), test.leaves);
        // A typed entry becomes the field's value only when it is checked, so 0 shows that the
        // check was passed over.
        EXPECT_EQ(field(test.from).value, test.checked ? 7 : 0);
        EXPECT_EQ(hooks.calls, test.calls);
        if (!test.leaves) continue;
        EXPECT_EQ(exit.key, test.key);
        EXPECT_EQ(exit.field, test.from);
    }
}

TEST_F(FormEntry, TheEndsOfTheFormBeep) {
    buildColumn();
    run();
    user.presses(Key::ShiftTab, Key::Up, Key::End, Key::Enter);
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(screen.row(24), "Third");
    EXPECT_EQ(screen.row(25), "Press F1 to continue, Press HOME to go to top");
    user.presses(Key::Home);
    EXPECT_EQ(screen.row(24), "First");
    EXPECT_EQ(screen.row(25), "KEYS");
}

TEST_F(FormEntry, UpAndDownGoToTheNearestField) {
    const FieldType text = FieldKind::Text;
    build({{1, 5, 10, text},
           {1, 25, 10, text},
           {1, 40, 5, text},
           {},
           {2, 2, 3, text},
           {2, 30, 4, text},
           {2, 60, 4, text}});
    // Field 6 begins at column 30, which field 2 covers in the row above. Back down from column
    // 25, field 6 is 5 columns away and field 5 is 23.
    run(6);
    user.presses(Key::Up);
    EXPECT_EQ(current(), 2);
    user.presses(Key::Down);
    EXPECT_EQ(current(), 6);
    // Field 4 has no place on the screen, so the third Tab goes from field 3 to field 5.
    user.presses(Key::Home, Key::Tab, Key::Tab, Key::Tab);
    EXPECT_EQ(current(), 5);
}

TEST_F(FormEntry, CaptionsArePassedByUntilTheBracketsAreOff) {
    buildColumn();
    // Accepting a field turns the next one into a caption, so after field 1 the cursor passes
    // field 2 and lands on 3.
    hooks.validate = [](Form& form, const CheckedField& field) {
        form.showCaption(field.number + 1);
        return Verdict::Accepted;
    };
    run();
    user.fills("1");
    EXPECT_EQ(current(), 3);
    user.presses(Key::AltB, Key::Up);
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(screen.at(1, 9, 3), " 1 ");
    user.presses(Key::AltB, "2", Key::Enter);
    EXPECT_EQ(current(), 2) << "the cursor turns back at a last field that is a caption";
}

TEST_F(FormEntry, EndsWhenNoFieldCanBeEntered) {
    // Neither field has a row on the screen, so the call must return at once instead of waiting
    // for a key.
    build({{}, {0, 10, 5, FieldKind::Text}});
    EXPECT_EQ(form->fldInput(), Key::Enter);

    build({{1, 10, 5, FieldKind::Skipped}, {2, 10, 5, FieldKind::Skipped}});
    EXPECT_EQ(form->fldInput(), Key::Enter);

    buildColumn();
    // Here the fields become unreachable during the entry, when the rule covers the form.
    hooks.validate = [](Form& form, const CheckedField&) {
        form.cover();
        return Verdict::Accepted;
    };
    run();
    user.fills("1");
    EXPECT_TRUE(finished());
}

TEST_F(FormEntry, ARuleMayRefuseOrRebuildTheFormAndRestartIt) {
    buildColumn();
    hooks.validate = [](Form& form, const CheckedField& field) {
        if (form[field.number].value == 9) return Verdict::Refused;
        // This removes the very field being checked. Restart makes the form begin again at field 1
        // rather than go on from a field that no longer exists.
        form.fields().pop_back();
        return Verdict::Restart;
    };
    run(3);
    user.fills("9");
    EXPECT_EQ(current(), 3);
    user.fills("1");
    EXPECT_EQ(form->fldCount(), 2);
    EXPECT_EQ(current(), 1);
}

TEST_F(FormEntry, UpLeavesARefusedEntryAloneButChecksACorrectedOne) {
    int checks = 0;
    hooks.validate = [&](Form& form, const CheckedField&) {
        ++checks;
        return form[1].value == 9 ? Verdict::Refused : Verdict::Accepted;
    };
    // With 0 in the twelfth place, Up checks the entry before it leaves, unless that same entry
    // has just been refused.
    buildColumn("000000000200");
    run();
    user.fills("9").presses(Key::Up);
    EXPECT_EQ(checks, 1);

    buildColumn("000000000200");
    run();
    // Typing 5 over the refused 9 makes a new entry, which Up must check again.
    user.fills("9").presses("5", Key::Up);
    EXPECT_EQ(field(1).value, 5);
}

TEST_F(FormEntry, AKeyThatGivesUpKeepsAGoodEntryAndTakesBackARefusedOne) {
    const auto giveUpOn = [&](std::string_view typed, Key key) {
        // Only F5 and F10 work here, and both can get out past a refused entry.
        build({{5, 10, 5, FieldKind::ClockTime}}, "XXXX4XXXX3");
        field(1).setValue(8, "8:00");
        run();
        user.presses(Key::Esc, typed, key);
    };
    giveUpOn("930", Key::F10);
    EXPECT_EQ(field(1).text, " 9:30");
    EXPECT_EQ(hooks.calls, "check store ");

    // The first F5 checks 9:75 and shows the refusal. The second gives up, which brings back the
    // 8:00 from before and neither checks the form nor stores it.
    giveUpOn("975", Key::F5);
    EXPECT_THAT(screen.row(25), StartsWith("INVALID TIME"));
    user.presses(Key::F5);
    EXPECT_TRUE(finished());
    EXPECT_EQ(field(1).text, " 8:00");
    EXPECT_EQ(field(1).value, 8);
    EXPECT_EQ(hooks.calls, "");
}

TEST_F(FormEntry, AFormLeftAtOnceResumesWithTheEntryStillToBeChecked) {
    buildColumn("00002");
    run(2);
    // F5 leaves at once, so the 7 stays in the field as text while its value is still 0.
    user.types("7").presses(Key::F5);
    EXPECT_EQ(exit.key, Key::F5);
    EXPECT_EQ(field(2).value, 0);

    // The saved exit tells the form which field to return to, and the 7 is checked when F1 leaves.
    start([this] { exit = form->fldResume(exit); });
    EXPECT_EQ(current(), 2);
    user.presses(Key::F1);
    EXPECT_EQ(exit.key, Key::F1);
    EXPECT_EQ(field(2).value, 7);
    EXPECT_EQ(hooks.calls, "check store ");
}

TEST_F(FormEntry, TheLeavingCheckPutsTheUserOnTheFaultyField) {
    buildColumn();
    hooks.leave = [](Form& form) -> std::optional<int> {
        if (!form[2].isBlank()) return std::nullopt;
        form.console().printLine(25, Clr::Error, "MISSING");
        return 2;
    };
    run();
    user.presses(Key::F4);
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(screen.row(24), "Second");
    EXPECT_EQ(screen.row(25), "MISSING");
    user.presses("1", Key::F4);
    // The first F4 got as far as the check and was held back, so there is one store for two
    // checks.
    EXPECT_EQ(hooks.calls, "check check store ");
}

TEST_F(FormEntry, AltDHandsOnlyAPhoneNumberToTheScreen) {
    build({{1, 10, 8, FieldKind::Text}, {2, 10, 8, FieldKind::Phone}});
    run();
    user.presses("555", Key::AltD, Key::Enter, "555-0100", Key::AltD);
    // The log holds a single call, so Alt-D in the text field dialled nothing. The answer is cut
    // to the field's eight characters.
    EXPECT_EQ(hooks.calls, "dial 555-0100");
    EXPECT_EQ(field(2).text, "BUSY, TR");
    EXPECT_EQ(current(), 2);
}

TEST_F(FormEntry, ADateOfTenCharactersIsReadByTheScreen) {
    build({{1, 10, 10, FieldKind::Date}, {2, 10, 10, FieldKind::Date}});
    run();
    user.presses("3/5/1991", Key::Enter);
    // Without a hook for long dates, the text stays as it was typed.
    EXPECT_EQ(field(1).text, "3/5/1991  ");

    hooks.longDate = [](std::string_view typed) {
        // The hook gets the text filled with blanks to ten characters, so the bad entry has to be
        // compared in that form.
        return ParsedDate{.value = 19910305, .text = "03/05/1991", .valid = typed != "3/55      "};
    };
    user.presses("3/55", Key::Home);
    EXPECT_THAT(screen.row(25), HasSubstr("INVALID DATE"));
    EXPECT_EQ(field(2).text, "3/55      ");
    user.presses("3/5/1991", Key::F2, Key::Enter);
    EXPECT_EQ(field(2).text, "03/05/1991");
    // The value drops the century, as in shorter date fields, and the second value keeps all eight
    // digits.
    EXPECT_EQ(field(2).value, 910305);
    EXPECT_EQ(field(2).value2, 19910305);
}

}  // namespace
}  // namespace kova::test
