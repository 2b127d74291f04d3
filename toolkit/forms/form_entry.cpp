// The field-input engine: takes the user from field to field until a key leaves the form.
//
// A hook may change, add or drop fields whenever it is called, so the engine holds on to a field's number and
// never to the field.

#include <algorithm>

#include "toolkit/forms/field_help.h"
#include "toolkit/forms/field_order.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/line_editor.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

/// The places of the key mask that follow those of the function keys.
enum MaskPlace { PastLastField = 11, UpKey, DownKey, LeftKey, RightKey };

/// The characters of the key mask.
constexpr char checkAndStore = '0';
constexpr char checkOnly = '1';
constexpr char leaveAtOnce = '2';
constexpr char settleAndStore = '3';
constexpr char settleOnly = '4';
constexpr char refused = 'X';

char maskAt(std::string_view mask, int place) {
    constexpr std::string_view defaults = "00000000020    ";
    return place <= lengthOf(mask) ? mask[place - 1] : defaults[place - 1];
}

/// One run of a form. A function that returns a `Leaving` gives the key that leaves the form, or nothing when
/// the input goes on.
class FormEntry {
public:
    explicit FormEntry(Form& form) : form_(form), console_(form.console()) {}

    FormExit run(int start, const CheckedField* resumed = nullptr) {
        form_.fldShowAll();
        const bool resumes = resumed != nullptr && inUse(resumed->number) && canEnter(form_[resumed->number]);
        Leaving leaving = resumes ? reenter(*resumed) : begin(start);
        while (!leaving) leaving = inUse(number()) ? visit() : moveOn(Move::Next);
        if (console_.bracketsOff) form_.fldShowAll();
        return {*leaving, number(), current_};
    }

private:
    using Leaving = std::optional<Key>;

    int number() const { return current_.number; }
    Field& field() { return form_[number()]; }
    char mask(int place) const { return maskAt(form_.keyMask, place); }
    bool inUse(int number) const {
        return number >= 1 && number <= form_.fldCount() && form_[number].inUse();
    }

    bool canEnter(const Field& field) const {
        if (!field.inUse()) return false;
        return console_.bracketsOff ||
               console_.readCell(field.row, field.col).attr == console_.attrOf(Clr::Field);
    }

    Leaving begin(int start) {
        current_.number = std::max(start, 1);
        for (int first = number(); first <= form_.fldCount(); ++first) {
            if (canEnter(form_[first])) return enter(first);
        }
        return Key::Enter;
    }

    Leaving enter(int number) {
        showKeyLine();
        return enterBelowMessage(number);
    }

    /// Enters a field and leaves what line 25 says in sight.
    Leaving enterBelowMessage(int number) {
        remember(number);
        form_.showPrompt(number);
        return std::nullopt;
    }

    /// Takes a field's text as checked.
    void remember(int number) {
        current_ = {.number = number, .oldText = form_[number].text, .oldValue = form_[number].value};
        refusedText_.reset();
        faultShown_ = false;
    }

    void showKeyLine() { console_.printLine(statusRow, Clr::Help, form_.keyLine); }

    /// Enters a field as it was last checked, whatever it holds now.
    Leaving reenter(const CheckedField& asChecked) {
        showKeyLine();
        current_ = asChecked;
        refusedText_.reset();
        faultShown_ = false;
        form_.showPrompt(number());
        return std::nullopt;
    }

    /// Goes on in the same field, whose text has still to be checked.
    Leaving resume() {
        showKeyLine();
        if (inUse(number())) form_.showPrompt(number());
        return std::nullopt;
    }

    Leaving refuseKey() {
        console_.beep();
        return resume();
    }

    Leaving visit() {
        form_.hooks().inpHook3(form_, number());
        if (console_.bracketsOff) form_.fldShowAll();
        if (!inUse(number())) return std::nullopt;
        if (field().type.kind == FieldKind::Skipped) return skip();
        const bool byProgram = field().type.kind == FieldKind::Program;
        const Key key = byProgram ? form_.hooks().inpHook(form_, number(), lastKey_) : edit();
        return inUse(number()) ? act(key) : std::nullopt;
    }

    Key edit() {
        const LineEdit line{.row = field().row,
                            .col = field().col,
                            .length = field().length,
                            .type = field().type,
                            .onAltB = [this] { toggleBrackets(); },
                            .editHook = [this](std::string& text) { form_.hooks().editHook(text); }};
        std::string text = field().text;
        lastKey_ = fldEdit(console_, line, text).key;
        field().text = text;
        return lastKey_;
    }

    void toggleBrackets() {
        console_.bracketsOff = !console_.bracketsOff;
        form_.fldShowAll();
    }

    /// Where Enter leads no further, the cursor goes back to the last field that waits for a key.
    Leaving skip() {
        const int skipped = number();
        const Leaving leaving = move(Move::Next);
        if (leaving || number() > skipped) return leaving;
        const std::optional<int> last = destination(
            form_.fields(), skipped, Move::Last,
            [this](const Field& field) { return canEnter(field) && field.type.kind != FieldKind::Skipped; });
        return last ? enter(*last) : Key::Enter;
    }

    Leaving act(Key key) {
        switch (key) {
        case Key::Enter:
        case Key::Tab: return move(Move::Next);
        case Key::ShiftTab: return moveBack();
        case Key::Left: return mask(LeftKey) == leaveAtOnce ? key : moveBack();
        case Key::Right: return mask(RightKey) == leaveAtOnce ? key : move(Move::Next);
        case Key::Home: return move(Move::First);
        case Key::End: return move(Move::Last);
        case Key::Up: return up();
        case Key::Down: return down();
        case Key::F2: return help();
        default: return functionNumber(key) > 0 ? leaveByFunctionKey(key) : refuseKey();
        }
    }

    Verdict check() {
        showKeyLine();
        const Verdict verdict = form_.fldCheck(current_);
        if (!inUse(number())) return verdict;
        if (verdict == Verdict::Refused) {
            refusedText_ = field().text;
        } else {
            remember(number());
        }
        return verdict;
    }

    Leaving moveBack() { return number() > 1 ? move(Move::Previous) : refuseKey(); }

    Leaving move(Move way) {
        const Verdict verdict = check();
        if (verdict == Verdict::Refused) return std::nullopt;
        if (form_.fldCount() <= 1) return Key::Enter;
        if (verdict == Verdict::Restart) return moveOn(Move::First);
        const bool forward = way == Move::Next || way == Move::Down;
        return forward && number() >= form_.fldCount() ? passLastField() : moveOn(way);
    }

    Leaving moveOn(Move way) {
        const std::optional<int> next = destination(form_.fields(), number(), way,
                                                    [this](const Field& field) { return canEnter(field); });
        return next ? enter(*next) : Key::Enter;
    }

    Leaving passLastField() {
        if (mask(PastLastField) == checkOnly) return leaveChecked(Key::Enter, mask(functionNumber(Key::F1)));
        console_.beep();
        if (mask(PastLastField) == checkAndStore) {
            console_.printLine(statusRow, Clr::Help, "Press F1 to continue, Press HOME to go to top");
        }
        return std::nullopt;
    }

    Leaving up() {
        const char rule = mask(UpKey);
        if (rule == checkAndStore && refusedText_ != field().text) check();
        const bool leaves =
            rule == leaveAtOnce || rule == checkAndStore || (rule == checkOnly && number() == 1);
        return leaves ? Key::Up : move(Move::Up);
    }

    Leaving down() {
        if (mask(DownKey) == leaveAtOnce) return Key::Down;
        if (mask(DownKey) != checkAndStore) return move(Move::Down);
        return check() == Verdict::Refused ? Leaving() : Key::Down;
    }

    Leaving leaveByFunctionKey(Key key) {
        const char rule = mask(functionNumber(key));
        if (rule == refused) return refuseKey();
        if (rule == leaveAtOnce) return key;
        if (rule == settleOnly) return settle() ? key : Leaving();
        if (rule == settleAndStore) return settle() ? leaveAnyway(key) : std::nullopt;
        return check() == Verdict::Refused ? std::nullopt : leaveChecked(key, rule);
    }

    /// Takes back an entry that was refused before, and checks a new one. False when that is refused.
    bool settle() {
        if (refusedText_ == field().text) {
            field().setValue(current_.oldValue, current_.oldText);
            form_.showInput(number());
        }
        const bool asChecked = field().text == current_.oldText && field().value == current_.oldValue;
        return asChecked || check() != Verdict::Refused;
    }

    Leaving leaveChecked(Key key, char rule) {
        if (const std::optional<int> faulty = form_.hooks().legCheck(form_)) {
            if (inUse(*faulty)) enterBelowMessage(*faulty);
            faultShown_ = true;
            return std::nullopt;
        }
        if (rule == checkAndStore) form_.hooks().scrToRec(form_);
        return key;
    }

    /// Says once what is wrong with the form, and then lets it be stored as it is.
    Leaving leaveAnyway(Key key) {
        if (!faultShown_) return leaveChecked(key, checkAndStore);
        form_.hooks().scrToRec(form_);
        return key;
    }

    Leaving help() {
        const std::optional<std::string> chosen = fieldHelp(form_, field());
        if (!chosen || chosen->empty() || !inUse(number())) return resume();
        field().setText(*chosen);
        form_.showInput(number());
        if (field().type.kind == FieldKind::Code) form_.hooks().inpHook2(form_, number());
        return inUse(number()) ? move(Move::Next) : std::nullopt;
    }

    Form& form_;
    Console& console_;
    CheckedField current_;                    ///< the field that the user is in, as it was when last checked
    std::optional<std::string> refusedText_;  ///< what its check has refused since
    bool faultShown_ = false;                 ///< legCheck has led to this field, which is as it was then
    Key lastKey_ = Key::None;
};

}  // namespace

bool Form::leavesRefusedEntry(Key key) const {
    const char rule = maskAt(keyMask, functionNumber(key));
    return rule == leaveAtOnce || rule == settleAndStore || rule == settleOnly;
}

FormExit Form::fldEntry(int start) {
    return FormEntry(*this).run(start);
}

FormExit Form::fldResume(const FormExit& left) {
    return FormEntry(*this).run(left.field, &left.asChecked);
}

}  // namespace kova
