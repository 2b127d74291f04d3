/*
 * Reads screen sources line by line and draws their topics into pictures. ScreenSource::read gives
 * each file its own FileReader, which keeps the current topic, its writer and the style for help,
 * while topics, names and mistakes gather in the shared ScreenSource. A heading opens a topic, and
 * the lines after it are drawn, wrapped or used to recolour what is already there. Mistakes are
 * noted with their place and reading goes on, so the caller has to look at them before it uses the
 * topics.
 */
#include "tools/screen_source.h"

#include <array>
#include <optional>
#include <utility>

#include "toolkit/forms/screen_format.h"
#include "toolkit/screen/screen.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"
#include "tools/source.h"
#include "tools/topic_writer.h"

namespace kova {
namespace {

constexpr auto colourNames = std::to_array<std::pair<std::string_view, Clr>>({
    {"Help", Clr::Help},
    {"Data", Clr::Data},
    {"Error", Clr::Error},
    {"Locate", Clr::Locate},
    {"List", Clr::List},
    {"Current", Clr::Current},
    {"Frame", Clr::Frame},
    {"Blink", Clr::Blink},
    {"Bar", Clr::Bar},
    {"Status", Clr::Status},
    {"Title", Clr::Title},
    {"View", Clr::View},
    {"Menu", Clr::Menu},
    {"MenuHi", Clr::MenuHi},
    {"Label", Clr::Label},
    {"Caption", Clr::Caption},
});

// The style of help topics until an "@help" line sets another, and the base for the options of
// such a line.
constexpr TopicStyle messageLine{
    .corner = {messageRow, 1}, .height = 1, .width = screenColumns, .ink = Clr::Status};

// Names are matched with their case: "MenuHi" is known and "menuhi" is not.
Clr colourNamed(std::string_view name) {
    for (const auto& [known, colour] : colourNames) {
        if (known == name) return colour;
    }
    throw SourceMistake("unknown colour " + inQuotes(name));
}

/// "5,12" or "7x34": a number of rows and a number of columns.
Position rowAndColumn(std::string_view text, char separator) {
    const auto [row, col] = cut(text, separator);
    const Position numbers{roundToInt(valueOf(row)), roundToInt(valueOf(col))};
    const bool onScreen =
        numbers.row >= 1 && numbers.row <= screenRows && numbers.col >= 1 && numbers.col <= screenColumns;
    // Writing the numbers out again and comparing catches what the conversion may let pass, such
    // as "05,12" or a blank after the comma.
    if (!onScreen || text != join(decimalText(numbers.row), separator, decimalText(numbers.col))) {
        throw SourceMistake(join(inQuotes(text), " is not within 25", separator, "80"));
    }
    return numbers;
}

// Works on a copy and changes only what the option names, so options add up from word to word and
// a later one wins.
TopicStyle withOption(TopicStyle style, std::string_view option) {
    const auto [name, value] = cut(option, '=');
    if (name == "at") {
        style.corner = rowAndColumn(value, ',');
    } else if (name == "size") {
        const Position size = rowAndColumn(value, 'x');
        style.height = size.row;
        style.width = size.col;
    } else if (name == "ink") {
        style.ink = colourNamed(value);
    } else if (name == "rule" && lengthOf(encoded(value)) == 1) {
        style.rule = encoded(value).front();
    } else {
        throw SourceMistake("unknown option " + inQuotes(option));
    }
    return style;
}

class FileReader {
public:
    FileReader(ScreenSource& source, std::string_view fileName) : source_(source), fileName_(fileName) {}

    void readLine(std::string_view line) {
        ++lineNumber_;
        try {
            // Only the end is trimmed, since blanks at the start of a line place the text in a
            // picture.
            interpret(trimRight(cut(line, '\r').first));
        } catch (const SourceMistake& mistake) {
            source_.mistakes.push_back(join(place(), ": ", mistake.what()));
        }
    }

private:
    /// What the lines that follow belong to. Those of a topic with a faulty heading are passed over.
    enum class Part { Nothing, Picture, Help, Faulty };

    std::string place() const { return join(fileName_, ':', decimalText(lineNumber_)); }

    void interpret(std::string_view line) {
        if (line.starts_with('#')) return;
        const auto [mark, rest] = cut(line, ' ');
        if (mark == "==") return beginTopic(Part::Picture, rest, {});
        if (mark == "?") return beginHelp(rest);
        if (mark == "@help") return placeHelp(rest);
        // Headings and "@help" are handled above this test, so they end a faulty topic. Its other
        // lines are dropped here, and one bad heading gives one mistake, not one for each line
        // below it.
        if (part_ == Part::Faulty || (part_ == Part::Nothing && line.empty())) return;
        if (part_ == Part::Nothing) {
            throw SourceMistake(R"(text outside a topic; begin one with "==" or "?")");
        }
        // Reached only inside a topic that began well, so paint and the writer have one to work
        // on.
        if (mark.starts_with('@')) return paint(mark.substr(1), rest);
        if (part_ == Part::Help) return writer_->wrap(encoded(line));
        writer_->draw(encoded(line));
    }

    void beginTopic(Part part, std::string_view heading, TopicStyle style) {
        // Faulty until the last step, so a throw on the way leaves the lines below to be passed
        // over.
        part_ = Part::Faulty;
        // The old writer was built on a picture inside topics, which emplace_back may move, so it
        // goes first.
        writer_.reset();
        // Stays in the list even if the heading turns out to be faulty; the mistake that is noted
        // then tells the caller not to use it.
        Topic& topic = source_.topics.emplace_back();
        for (const std::string& word : wordsOf(heading)) {
            if (contains(word, '=')) {
                style = withOption(style, word);
            } else {
                topic.names.push_back(claim(word));
            }
        }
        if (topic.names.empty()) throw SourceMistake("a topic needs a name");
        writer_.emplace(topic.picture, style);
        part_ = part;
    }

    void beginHelp(std::string_view line) {
        part_ = Part::Faulty;
        if (!contains(line, ':')) throw SourceMistake(R"(the names of a help topic end with ":")");
        const auto [heading, text] = cut(line, ':');
        // helpStyle_ is passed by value, so options in this heading hold for this topic alone.
        beginTopic(Part::Help, heading, helpStyle_);
        if (!isBlank(text)) writer_->wrap(encoded(trim(text)));
    }

    // Starts again from messageLine, so options of an earlier "@help" do not carry over. It also
    // ends the topic above.
    void placeHelp(std::string_view options) {
        part_ = Part::Nothing;
        helpStyle_ = messageLine;
        for (const std::string& option : wordsOf(options)) helpStyle_ = withOption(helpStyle_, option);
    }

    /// The full name for a word, which no other topic may have.
    std::string claim(std::string_view word) {
        // "menu" becomes "MENU.OUT", while a word with a dot keeps its own ending.
        std::string name = upper(word) + (contains(word, '.') ? "" : ".OUT");
        if (lengthOf(name) > LibraryEntry::topic.width) {
            throw SourceMistake("the name " + name + " is too long");
        }
        // emplace keeps an entry that is already there, so first leads to the earlier place, which
        // may be in another file.
        const auto [first, isNew] = source_.places.emplace(name, place());
        if (!isNew) throw SourceMistake(join("duplicate topic ", name, ", first at ", first->second));
        return name;
    }

    // Searches the picture as drawn so far, so the line has to come after the text that it
    // colours.
    void paint(std::string_view colour, std::string_view text) {
        const Attr attr = colorColor()[colourNamed(colour)];
        if (isBlank(text) || !source_.topics.back().picture.paint(encoded(trim(text)), attr)) {
            throw SourceMistake(inQuotes(trim(text)) + " is not in the topic above");
        }
    }

    ScreenSource& source_;
    // A view, so the name must outlive the reader, as it does within read.
    std::string_view fileName_;
    int lineNumber_ = 0;
    Part part_ = Part::Nothing;
    std::optional<TopicWriter> writer_;  ///< of the last topic
    TopicStyle helpStyle_ = messageLine;
};

}  // namespace

void ScreenSource::read(std::string_view fileName, std::string_view text) {
    FileReader reader(*this, fileName);
    // A last line without a line break is read too: cut then returns all of it and an empty rest.
    while (!text.empty()) {
        const auto [line, rest] = cut(text, '\n');
        reader.readLine(line);
        text = rest;
    }
}

}  // namespace kova
