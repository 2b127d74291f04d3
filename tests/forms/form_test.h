/*
 * Builds forms on the rig's console and runs their entry, with hooks that a test scripts through
 * function members. A test fills in the hooks it needs, calls build() and then run(), and reads
 * the result from exit once fldEntry() has returned. Hooks left empty fall back to accepting the
 * field, staying in the form or knowing no date, while calls logs the others in the order they
 * came.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "tests/rig/files_test.h"
#include "toolkit/forms/form.h"

namespace kova::test {

/// Hooks that a test fills in.
struct ScriptedHooks : FormHooks {
    Verdict fldValidate(Form& form, const CheckedField& field) override {
        return validate ? validate(form, field) : Verdict::Accepted;
    }
    std::optional<int> legCheck(Form& form) override {
        calls += "check ";
        return leave ? leave(form) : std::nullopt;
    }
    void scrToRec(Form& /*form*/) override { calls += "store "; }
    void inpHook2(Form& /*form*/, int /*field*/) override { calls += "picked "; }
    // The log gets the text that was in the field and the form gets the notice, since exchange()
    // returns what it overwrites.
    void editHook(std::string& text) override { calls += "dial " + std::exchange(text, "BUSY, TRY AGAIN"); }
    std::optional<ParsedDate> date10Str(std::string_view typed) override {
        return longDate ? std::optional(longDate(typed)) : std::nullopt;
    }

    std::function<Verdict(Form&, const CheckedField&)> validate;
    std::function<std::optional<int>(Form&)> leave;
    std::function<ParsedDate(std::string_view)> longDate;
    std::string calls;
};

class FormTest : public FilesTest {
protected:
    Form& build(const std::vector<FieldDef>& fields, std::string_view keyMask = "") {
        // Comes before emplace(), which destroys the form that an earlier run() may still be
        // using.
        terminal.hangUp();
        console.clear();
        hooks.calls.clear();
        return form.emplace(console, screens,
                            FormLayout{.fields = fields, .keyLine = "KEYS", .keyMask = keyMask}, &hooks);
    }
    void run(int first = 1) {
        start([this, first] { exit = form->fldEntry(first); });
    }

    Field& field(int number) { return (*form)[number]; }
    /// The field that the cursor is in, or 0.
    int current() {
        const Position cursor = screen.cursor();
        for (int number = 1; number <= form->fldCount(); ++number) {
            const int offset = cursor.col - field(number).col;
            // The column just past the field counts too: a field at column 10 of length 6 takes
            // columns 10 to 16. Where two fields touch, the lower number wins.
            if (cursor.row == field(number).row && offset >= 0 && offset <= field(number).length) {
                return number;
            }
        }
        return 0;
    }

    ScreenLibrary screens{console, files};
    ScriptedHooks hooks;
    // Declared after screens and hooks, so that it is destroyed before the objects it was built
    // with.
    std::optional<Form> form;
    FormExit exit;
};

}  // namespace kova::test
