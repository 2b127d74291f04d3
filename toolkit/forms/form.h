#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/forms/field.h"
#include "toolkit/forms/screen_id.h"
#include "toolkit/forms/screen_library.h"
#include "toolkit/screen/console.h"
#include "toolkit/values/dates.h"

namespace kova {

class Form;

/// Where the codes of a Code field live: a table or a short list.
class CodeSource {
public:
    virtual ~CodeSource() = default;

    /// Whether the field's text, which is not blank, is a known code. May complete the text.
    virtual bool codeLookup(Form& form, Field& field) = 0;
    /// F2: lets the user choose a code.
    virtual std::optional<std::string> helpPick(Form& form, const Field& field) = 0;
    /// What messages call such a code, "AIRPORT CODE"; empty for a list.
    virtual std::string name() const { return {}; }
    /// What is shown beside the field once its code has been found; as many blanks for a blank field.
    virtual std::string codeShow(const Field& /*field*/) { return {}; }
};

/// Whether a check may write on the screen.
enum class Checking { Shown, Quiet };

/// The field that has just been checked.
struct CheckedField {
    int number = 0;
    std::string oldText;  ///< as the user found it; empty when a whole form is checked
    double oldValue = 0;
    Checking checking = Checking::Shown;

    bool quiet() const { return checking == Checking::Quiet; }
};

/// What a field rule makes of an entry.
enum class Verdict {
    Accepted,
    Refused,  ///< the user stays in the field
    Restart,  ///< accepted, and the rule has refilled the form: input goes on at field 1
};

/// A screen's own rules. It overrides those that it has.
class FormHooks {
public:
    virtual ~FormHooks() = default;

    /// After a changed entry, or any code, has passed the check of its type.
    virtual Verdict fldValidate(Form& /*form*/, const CheckedField& /*field*/) { return Verdict::Accepted; }
    /// After every check, of blank and unchanged fields too: derives other fields.
    virtual Verdict fldCalc(Form& /*form*/, const CheckedField& /*field*/) { return Verdict::Accepted; }
    /// Before the form is left by a checking key. Returns the field in which to keep the user, if any.
    virtual std::optional<int> legCheck(Form& /*form*/) { return std::nullopt; }
    /// When the form is left by a storing key: copies the fields into the records behind them.
    virtual void scrToRec(Form& /*form*/) {}

    /// Does the whole input of a Program field and returns the key that ended it; by default, the next key.
    virtual Key inpHook(Form& form, int field, Key lastKey);
    /// After a code has been picked with F2.
    virtual void inpHook2(Form& /*form*/, int /*field*/) {}
    /// Before a field is edited.
    virtual void inpHook3(Form& /*form*/, int /*field*/) {}
    /// Alt-D in a phone field.
    virtual void editHook(std::string& /*text*/) {}
    /// Reads a date of ten characters; nothing leaves the entry as it was typed.
    virtual std::optional<ParsedDate> date10Str(std::string_view /*typed*/) { return std::nullopt; }
};

/// An entry screen, as data.
///
/// The key mask has one character for each of F1 to F10, though F2 always means help:
///   X  refuses the key
///   0  checks the field, calls legCheck and scrToRec, and leaves
///   1  the same without scrToRec
///   2  leaves at once
///   3  as 0, for a key that must always get the user out: an entry that was just refused is taken back,
///      and a fault that legCheck has just shown is let pass
///   4  as 3 without legCheck and scrToRec
/// Then follow, all optional:
///  11  moving past the last field: "1" leaves as F1 would, "0" says how to go on, anything else beeps
///  12  Up: "2" leaves, "0" checks and leaves, "1" leaves from field 1
///  13  Down: "2" leaves, "0" checks and leaves
///  14  Left at a field's start: "2" leaves
///  15  Right at a field's end: "2" leaves
struct FormLayout {
    ScreenId screenId = ScreenId::None;
    std::span<const FieldDef> fields;
    std::string_view keyLine;
    std::string_view keyMask;
    bool helpTopics = false;  ///< each field without a message shows its help topic
};

/// How a form was left.
struct FormExit {
    Key key = Key::None;  ///< a function key, a cursor key, or Enter for moving past the last field
    int field = 1;        ///< where the user was
    /// That field as it was when last checked: a key that leaves at once has left its entry unchecked.
    CheckedField asChecked;
};

/// The fields of an entry screen and the engine that runs them. Fields count from 1 and start blank.
class Form {
public:
    Form(Console& console, ScreenLibrary& screens, const FormLayout& layout, FormHooks* hooks = nullptr);

    Field& operator[](int number) { return fields_.at(number - 1); }
    const Field& operator[](int number) const { return fields_.at(number - 1); }
    int fldCount() const { return static_cast<int>(fields_.size()); }
    std::vector<Field>& fields() { return fields_; }
    const std::vector<Field>& fields() const { return fields_; }
    /// Appends a blank field.
    Field& add(const FieldDef& definition);

    /// Lets the user fill the form in, starting at a field. Only fields drawn as inputs are entered.
    FormExit fldEntry(int start);
    /// Takes the user back into the field that a form was left from, whose entry is then checked when it is
    /// left.
    FormExit fldResume(const FormExit& left);
    /// From field 1; returns the key that left the form.
    Key fldInput() { return fldEntry(1).key; }

    /// Checks one field by its type and by the hooks.
    Verdict fldCheck(const CheckedField& field);
    /// Checks every field as if it had just been typed.
    void fldChkAll(Checking checking);

    /// Reads a text as a date for a field; nothing when the field is a long one that no hook reads.
    std::optional<ParsedDate> readDate(const Field& field, std::string_view typed);

    /// Draws every field in use as an input.
    void fldShowAll();
    /// Draws every field in use as a caption.
    void cover();
    /// Draws a field's text in the input colour, without touching its brackets.
    void showInput(int number);
    /// Draws a field between its brackets, so that it is entered.
    void showBracketed(int number);
    /// Draws a field as a value that is not typed, over its brackets, so that the cursor passes it by.
    void showCaption(int number);
    /// Draws a field's message or help topic.
    void showPrompt(int number);

    /// Whether a function key gets the user out of a field whose entry has just been refused, at once or by
    /// taking the entry back.
    bool leavesRefusedEntry(Key key) const;

    Console& console() { return console_; }
    FormHooks& hooks() { return hooks_ != nullptr ? *hooks_ : noHooks_; }

    ScreenId screenId;
    std::string keyLine;  ///< line 25
    std::string keyMask;  ///< see FormLayout

private:
    Console& console_;
    ScreenLibrary& screens_;
    FormHooks* hooks_;
    FormHooks noHooks_;
    bool helpTopics_;
    std::vector<Field> fields_;
};

}  // namespace kova
