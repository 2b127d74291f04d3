/*
 * Checks how screens and help topics are drawn from packed streams, found in the library or in
 * separate files, and survive damaged data. The fixture packs three small topics into KOVA.HLP
 * before each test; a test then opens that library and asks for topics by name, or feeds scrLoad()
 * a stream of its own. Topics from the library show up in row 24 and those from test files in row
 * 1, so the two rows tell where a topic came from.
 */
#include <random>

#include "tests/forms/form_test.h"
#include "toolkit/values/text.h"
#include "tools/screen_source.h"

namespace kova::test {
namespace {

class Library : public FormTest {
protected:
    Library() {
        ScreenSource source;
        source.read("", "? K301: From\n? K302: To\n? OTHER: Other\n");
        bytes = packLibrary(source.topics);
        data.write("KOVA.HLP", bytes);
    }

    // The intact library, from which each garbled copy is made afresh.
    std::string bytes;
};

TEST_F(Library, AStreamHoldsCellsRunsAndTransparentCells) {
    constexpr std::string_view stream =
        "A\x1F\xFF\3B\x1F\xFF\2\1\7C\x84\xFF\xFF"
        "D\7";
    // The dots show which cells the stream leaves alone: two in the middle, where the transparent
    // run lies, and the one after the C. The D behind the end mark must not appear.
    console.printLine(1, Clr::Data, "........");
    scrLoad(console, stream);
    EXPECT_EQ(screen.row(1), "ABBB..C.");
    EXPECT_EQ(screen.attr(1, 4), Attr{0x1F});

    settings.colours = colorMono();
    scrLoad(console, stream);
    EXPECT_EQ(screen.attr(1, 4), Attr{0x70});
    EXPECT_EQ(screen.attr(1, 7), Attr{0x07});
}

TEST_F(Library, AStreamStopsAtItsOwnEndAndAtTheScreens) {
    // The run breaks off before its attribute, so none of it is drawn.
    scrLoad(console, "A\7\xFF\5B");
    EXPECT_EQ(screen.row(1), "A");

    std::string endless;
    // Eight runs of 254 cells make 2,032, more than the 2,000 of a screen of 25 rows by 80, so the
    // y falls beyond its end.
    for (int i = 0; i < 8; ++i) endless += "\xFF\xFEx\7";
    scrLoad(console, endless + "y\7");
    EXPECT_EQ(screen.row(25), repeated('x', 80));
    EXPECT_THAT(screen.text(), Not(HasSubstr("y")));
}

TEST_F(Library, TopicsComeFromTheLibraryOrFromFilesInTheOrderAsked) {
    data.write("K301.OUT", "F\7\xFF\xFF");
    screens.helpOpen("kova.hlp");
    screens.help("k301.out");
    EXPECT_EQ(screen.row(1) + screen.row(24), "From");

    screens.helpOpen("kova.hlp", ScreenLibrary::Search::SeparateFilesFirst);
    // No separate file has this name, so the search goes on to the library. K301.OUT exists in
    // both places and comes from its file this time.
    screens.help("K302.OUT");
    screens.help("K301.OUT");
    EXPECT_EQ(screen.row(1) + screen.row(24), "FTo");
}

TEST_F(Library, WarnsOfAMissingTopicOnce) {
    screens.helpOpen("kova.hlp");
    start([this] {
        screens.help("gone.out");
        screens.help("LOST.OUT");
    });
    EXPECT_THAT(screen.row(12), HasSubstr("WARNING -- The Help file GONE.OUT cannot be found!"));
    user.presses(Key::Space);
    // One key ends both calls, so the second missing topic raised no warning that waits for a key.
    EXPECT_TRUE(finished());
    EXPECT_EQ(screen.row(12), "");
    EXPECT_FALSE(data.has("GONE.OUT"));
}

TEST_F(Library, EachFieldShowsItsTopic) {
    static constexpr FieldDef fields[] = {{1, 5, 1, FieldKind::Text},
                                          {2, 5, 1, FieldKind::Text, "& other.out"}};
    screens.helpOpen("kova.hlp");
    form.emplace(console, screens,
                 FormLayout{.screenId = ScreenId::Legs, .fields = fields, .helpTopics = true});
    run();
    EXPECT_EQ(screen.row(24), "From");
    user.presses(Key::Enter);
    // Field 2 would otherwise show K302, whose text is "To"; the name behind the ampersand takes
    // its place.
    EXPECT_EQ(screen.row(24), "Other");
}

TEST_F(Library, AGarbledOneCostsAtMostTheWarning) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    // A single key for all 300 rounds, as the missing-topic warning comes at most once.
    user.typesAhead(Key::Space);
    for (int round = 0; round < 300; ++round) {
        // Even rounds keep the full length and odd ones cut it to at least one byte, which also
        // keeps the remainder by garbled.size() below from dividing by zero.
        std::string garbled = bytes.substr(0, round % 2 == 0 ? bytes.size() : 1 + random() % bytes.size());
        for (int i = 0; i < 8; ++i) garbled[random() % garbled.size()] = static_cast<char>(random());
        data.write("KOVA.HLP", garbled);
        EXPECT_NO_THROW({
            screens.helpOpen("kova.hlp");
            for (const char* topic : {"K301.OUT", "K302.OUT", "OTHER.OUT", ""}) screens.help(topic);
        });
    }
}

}  // namespace
}  // namespace kova::test
