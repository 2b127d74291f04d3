/*
 * Fills a form from its layout and draws its fields and prompts. How a field was last drawn
 * matters beyond its looks: the input engine reads the colour of the field's first cell to decide
 * whether the cursor may enter it. Drawing a field with brackets or as a caption therefore also
 * opens or closes it, as long as brackets are on.
 */
#include "toolkit/forms/form.h"

#include "toolkit/forms/line_editor.h"
#include "toolkit/values/text.h"

namespace kova {

Key FormHooks::inpHook(Form& form, int /*field*/, Key /*lastKey*/) {
    return form.console().getKey();
}

Form::Form(Console& console, ScreenLibrary& screens, const FormLayout& layout, FormHooks* hooks)
    : screenId(layout.screenId),
      keyLine(layout.keyLine),
      keyMask(layout.keyMask),
      console_(console),
      screens_(screens),
      hooks_(hooks),
      helpTopics_(layout.helpTopics) {
    for (const FieldDef& definition : layout.fields) add(definition);
}

Field& Form::add(const FieldDef& definition) {
    // Growing the vector can move the fields, so a reference from here is good only until the next
    // add.
    return fields_.emplace_back(Field{.row = definition.row,
                                      .col = definition.col,
                                      .length = definition.length,
                                      .type = definition.type,
                                      .message = std::string(definition.message),
                                      .text = blanks(definition.length)});
}

void Form::fldShowAll() {
    if (console_.bracketsOff) return cover();
    for (int number = 1; number <= fldCount(); ++number) showBracketed(number);
}

void Form::cover() {
    for (int number = 1; number <= fldCount(); ++number) showCaption(number);
}

void Form::showInput(int number) {
    const Field& field = (*this)[number];
    if (field.inUse()) console_.printAt(field.row, field.col, Clr::Field, field.text);
}

void Form::showBracketed(int number) {
    const Field& field = (*this)[number];
    const Settings& settings = console_.settings();
    if (field.inUse()) {
        showField(console_, field.row, field.col, Clr::Field,
                  settings.bracketL + field.text + settings.bracketR);
    }
}

void Form::showCaption(int number) {
    const Field& field = (*this)[number];
    // The blanks fall where the brackets stood: a text of 3 at column 10 covers columns 9 to 13.
    if (field.inUse()) showField(console_, field.row, field.col, Clr::Caption, ' ' + field.text + ' ');
}

void Form::showPrompt(int number) {
    // The trimmed copy only picks the case; a plain message is printed with its own blanks.
    const std::string message = trim((*this)[number].message);
    if (message.starts_with('&')) {
        screens_.help(trim(message.substr(1)));
    } else if (!message.empty()) {
        console_.printLine(messageRow, Clr::Status, (*this)[number].message);
    } else if (helpTopics_) {
        screens_.help(helpTopic(screenId, number));
    }
}

}  // namespace kova
