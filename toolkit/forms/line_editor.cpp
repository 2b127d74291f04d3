/*
 * Edits one line of text in place on the screen until a key comes that the line has no use for,
 * and hands that key back with the cursor position. The text is first fitted to the field's
 * length, and each edit keeps that length, so positions from 1 to the length can be indexed. Each
 * turn of the loop draws the line, reads a key and applies it to the caller's string at once; a
 * last step on leaving may cut the text at the cursor.
 */
#include "toolkit/forms/line_editor.h"

#include <algorithm>
#include <optional>

#include "toolkit/values/text.h"

namespace kova {
namespace {

bool isMixedCase(FieldType type) {
    return type == mixedCaseLetters || type == mixedCaseText;
}

/// Upper case, for the four accented letters that have a capital too.
char capital(char character) {
    constexpr std::string_view small = "\x81\x84\x94\xA4";  // ü ä ö ñ
    constexpr std::string_view large = "\x9A\x8E\x99\xA5";
    const std::size_t index = small.find(character);
    return index == std::string_view::npos ? upper(character) : large[index];
}

/// "@" and the letters: plain, accented and Greek.
bool isLetter(char character) {
    const int code = codeOf(upper(character));
    return (code >= '@' && code <= 'Z') || (code >= 128 && code <= 165) || (code >= 224 && code <= 239);
}

/// What a field of digits takes besides them.
std::string marksOf(FieldType type, char decChar) {
    switch (type.kind) {
    case FieldKind::Number: return type == unsignedInteger ? "" : type == signedInteger ? "-" : "-.";
    case FieldKind::Date:
    case FieldKind::MonthYear: return "-./";
    case FieldKind::ClockTime: return ".:AP";
    case FieldKind::Money: return {'-', decChar};
    case FieldKind::Duration:
    case FieldKind::LongDuration: return ".:";
    case FieldKind::Phone: return "-,*#W()";
    case FieldKind::Latitude: return ".NS";
    case FieldKind::Longitude: return ".EW";
    default: return "";
    }
}

bool accepts(FieldType type, char character, char decChar) {
    if (character == ' ') return true;
    switch (type.kind) {
    case FieldKind::Unused: return false;
    case FieldKind::Letters: return isLetter(character);
    case FieldKind::Text:
    // Digits and most punctuation lie below 'a'; small letters pass as letters, and the codes from
    // '{' to 127 are refused.
    case FieldKind::Code: return isLetter(character) || codeOf(character) < 'a';
    case FieldKind::YesNo: return character == 'Y' || character == 'N';
    default: return isDigit(character) || contains(marksOf(type, decChar), character);
    }
}

class LineEditor {
public:
    LineEditor(Console& console, const LineEdit& line, std::string& text)
        : console_(console), line_(line), text_(text), keptText_(text), position_(startPosition(line)) {}

    LineEditEnd run() {
        for (;;) {
            show();
            const Key key = console_.getKey();
            if (handle(key)) continue;
            leave(key);
            return {key, position_};
        }
    }

private:
    static int startPosition(const LineEdit& line) {
        // For such a date the variant is itself the starting position and editPos is ignored:
        // variant 4 starts on the fourth character.
        const bool dateStartsInside = line.type.kind == FieldKind::Date && line.type.variant >= 2;
        return std::clamp(dateStartsInside ? line.type.variant : line.editPos, 1, line.length + 1);
    }

    bool displayOnly() const { return line_.type.kind == FieldKind::DisplayOnly; }

    void show() {
        if (displayOnly()) {
            console_.printAt(line_.row, line_.col, Clr::Status, text_);
        } else {
            const Settings& settings = console_.settings();
            showField(console_, line_.row, line_.col, Clr::Field,
                      settings.bracketL + text_ + settings.bracketR);
        }
        // After the last character of a field that ends at the screen's edge, the cursor would
        // stand off the screen.
        console_.locate(line_.row, std::min(line_.col + position_ - 1, screenColumns));
        console_.cursorSize(inserting_ ? CursorShape::Block : CursorShape::Underline);
    }

    /// False for a key that leaves the line.
    bool handle(Key key) {
        switch (key) {
        case Key::None: return true;
        case Key::Left: return moveTo(position_ - 1);
        case Key::Right: return moveTo(position_ + 1);
        // At position 1 the move fails, so nothing is erased and the key leaves the line, as Left
        // does there.
        case Key::Backspace: return moveTo(position_ - 1) && erase();
        case Key::Del: return erase();
        case Key::Ins: inserting_ = !inserting_; return true;
        case Key::Esc: startOver(); return true;
        case Key::AltB: return toggleBrackets();
        default: break;
        }
        // Rests on the order of Key: what sorts below Space ends the line, and the rest is typed.
        if (key < Key::Space) return false;
        type(characterOf(key));
        return true;
    }

    bool moveTo(int position) {
        if (position < 1 || position > line_.length) return false;
        position_ = position;
        return true;
    }

    bool erase() {
        if (position_ > line_.length) return false;
        // The blank at the end keeps the length: erasing at position 2 turns "ABCD" into "ACD ".
        if (!displayOnly()) text_.erase(position_ - 1, 1).push_back(' ');
        return true;
    }

    void startOver() {
        if (!displayOnly()) text_ = blanks(line_.length);
        position_ = 1;
        inserting_ = false;
    }

    bool toggleBrackets() {
        if (!line_.onAltB) return false;
        line_.onAltB();
        return true;
    }

    /// The character as the field stores it, if the field takes it.
    std::optional<char> filtered(char typed) const {
        if (line_.anyCharacter) return typed;
        const char character = isMixedCase(line_.type) ? typed : capital(typed);
        if (!accepts(line_.type, character, console_.settings().money.decChar)) return std::nullopt;
        return character;
    }

    void type(char typed) {
        const std::optional<char> character = filtered(typed);
        if (!character || position_ > line_.length || displayOnly()) {
            console_.beep();
            return;
        }
        if (inserting_) {
            text_.insert(position_ - 1, 1, *character).pop_back();
            // An insertion counts as kept text, so Enter right after it does not cut off what was
            // pushed to the right.
            keptText_ = text_;
        } else {
            text_[position_ - 1] = *character;
        }
        ++position_;
    }

    void leave(Key key) {
        const bool entered = key == Key::Enter || key == Key::Tab;
        // Typing over an old entry replaces it whole: with "12345" in the field, 9 and Enter leave
        // "9", since only what stands before the cursor is kept. An unchanged text stays whole
        // wherever the cursor is, and keys other than Enter and Tab cut nothing.
        if (entered && !line_.editNoBlank && text_ != keptText_) {
            text_ = leftJustify(text_.substr(0, position_ - 1), line_.length);
        }
        if (key == Key::AltD && line_.type.kind == FieldKind::Phone && line_.editHook) {
            line_.editHook(text_);
            // The hook may return a text of another length.
            text_ = leftJustify(text_, line_.length);
        }
        inserting_ = false;
        show();
    }

    Console& console_;
    const LineEdit& line_;
    std::string& text_;
    std::string keptText_;  ///< Enter cuts the text at the cursor only when it differs from this
    int position_;          ///< one past the end once the last character has been typed
    bool inserting_ = false;
};

}  // namespace

void showField(Screen& screen, int row, int col, Ink ink, std::string_view bracketed) {
    // In column 1 there is no room for the left bracket, so it is dropped; the text must not be
    // empty here.
    if (col <= 1) bracketed.remove_prefix(1);
    const int left = std::max(col - 1, 1);
    // The lower bound of 0 matters: a negative count would turn into a huge one and print the
    // whole text beyond the edge.
    screen.printAt(row, left, ink, bracketed.substr(0, std::max(screenColumns - left + 1, 0)));
}

LineEditEnd fldEdit(Console& console, const LineEdit& line, std::string& text) {
    if (line.length < 1) return {Key::Enter};
    text = leftJustify(text, line.length);
    // A skipped field has its text fitted too, but no key is read for it.
    if (line.type.kind == FieldKind::Skipped) return {Key::Enter};
    return LineEditor(console, line, text).run();
}

}  // namespace kova
