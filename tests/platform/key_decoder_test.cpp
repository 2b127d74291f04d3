/*
 * Feeds terminal byte strings to KeyDecoder and compares the keys that come out. expectKeys sends
 * each case through keysOf, which plays the terminal: decode sees a growing prefix, decodeLast
 * what is left when no more bytes follow. The decoder is const there, so keysOf itself keeps the
 * place.
 */
#include "toolkit/platform/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace kova {
namespace {

constexpr auto altF3 = static_cast<Key>(-106);
constexpr auto altX = static_cast<Key>(-45);

struct Case {
    std::string bytes;
    std::vector<Key> keys;
};

/// Feeds the bytes one by one, as the terminal does, with silence after the last.
std::vector<Key> keysOf(std::string_view bytes, const KeyDecoder& decoder = KeyDecoder()) {
    std::vector<Key> keys;
    // Without an answer, known grows by a byte; past the end, decodeLast must settle the rest and
    // take at least one byte, or the loop never ends. An answer may use fewer bytes than known: in
    // \03312, Esc takes one and the 1 is read afresh.
    for (std::size_t known = 1; !bytes.empty();) {
        const auto decoded =
            known > bytes.size() ? decoder.decodeLast(bytes) : decoder.decode(bytes.substr(0, known));
        known = decoded ? 1 : known + 1;
        if (decoded) bytes.remove_prefix(decoded->length);
        if (decoded && decoded->key != Key::None) keys.push_back(decoded->key);
    }
    return keys;
}

void expectKeys(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        EXPECT_EQ(keysOf(each.bytes), each.keys) << testing::PrintToString(each.bytes);
    }
}

TEST(KeyDecoder, KnowsTheCommonTerminals) {
    expectKeys({
        {"\r\n\033OM", {Key::Enter, Key::Enter, Key::Enter}},
        {"\b\x7F", {Key::Backspace, Key::Backspace}},
        {"\033[A\033OA\033[1;2A", {Key::Up, Key::Up, Key::Up}},
        {"\033[H\033OH\033[1~\033[7~", {Key::Home, Key::Home, Key::Home, Key::Home}},
        {"\033[F\033OF\033[4~\033[8~", {Key::End, Key::End, Key::End, Key::End}},
        {"\033OP\033[11~\033[[A", {Key::F1, Key::F1, Key::F1}},
        {"\033[15~\033[[E\033[17~\033[21~", {Key::F5, Key::F5, Key::F6, Key::F10}},
        {"\033[1;5H\033[1;5~\033[7^", {Key::CtrlHome, Key::CtrlHome, Key::CtrlHome}},
        {"\033[1;5D\033[5D\033O5D\033Od", {Key::CtrlLeft, Key::CtrlLeft, Key::CtrlLeft, Key::CtrlLeft}},
        {"\033Oq\033On\033Om", {keyOf('1'), keyOf('.'), keyOf('-')}},
        {"\033[2~\033[4h\033[3~\033[P", {Key::Ins, Key::Ins, Key::Del, Key::Del}},
    });
}

// ESC O is Alt-O but also begins sequences such as ESC O P, so only silence or an unfitting byte,
// here \r, settles it.
TEST(KeyDecoder, AltIsAPrefixOrAModifier) {
    expectKeys({
        {"\033s\033S\033x", {Key::AltS, Key::AltS, altX}},
        {"\033o\033O", {Key::AltO, Key::AltO}},
        {"\033O\r", {Key::AltO, Key::Enter}},
        {"\033[1;3R\033O3R\033[13;3~\033[1;9R", {altF3, altF3, altF3, altF3}},
        {"\033\033OP\033\033[11~\033\033[[A", {Key::AltF1, Key::AltF1, Key::AltF1}},
    });
}

TEST(KeyDecoder, EscBeforeAnyOtherKeyIsItself) {
    expectKeys({
        {"\033", {Key::Esc}},
        {"\033\033\033", {Key::Esc, Key::Esc, Key::Esc}},
        {"\033\r", {Key::Esc, Key::Enter}},
        {"\03312", {Key::Esc, keyOf('1'), keyOf('2')}},
        {"\033.\033 ", {Key::Esc, keyOf('.'), Key::Esc, Key::Space}},
        {"\033\033[B", {Key::Esc, Key::Down}},
        {"\033\033[21~\033\033OS", {Key::Esc, Key::F10, Key::Esc, Key::F4}},
        {"\033\033s", {Key::Esc, Key::AltS}},
    });
}

// The a behind each sequence shows that it was swallowed whole: had \033[3$ ended at the 3, a $
// would come out too.
TEST(KeyDecoder, DropsWhatItDoesNotKnowWhole) {
    for (const std::string unknown :
         {"\033[24~", "\033[1;2P", "\033[1;3A", "\033[<0;10;5M", "\033[?1;2c", "\033[3$", "\033[12;40R",
          "\033[99999999999~", "\033\033[23~", "\033\x7F", "\033é", "€", "😀"}) {
        expectKeys({{unknown + "a", {keyOf('a')}}});
    }
    expectKeys({{"\033[1;", {}}, {"\033[1\033[A", {Key::Up}}});
}

// A lone \xE9 would begin a three-byte UTF-8 character, but t cannot continue it, so it counts as
// Latin-1 é, which is \x82 here.
TEST(KeyDecoder, LettersArriveInCodePage437) {
    expectKeys({
        {"Üñ½░", {keyOf('\x9A'), keyOf('\xA4'), keyOf('\xAB'), keyOf('\xB0')}},
        {"\xE9t\xE9", {keyOf('\x82'), keyOf('t'), keyOf('\x82')}},
    });
}

// The table adds to the built-in sequences: \033[A is not in it and still gives Up.
TEST(KeyDecoder, TheTerminalsOwnSequencesComeFirst) {
    const KeyDecoder decoder({{"\033\t", Key::ShiftTab}, {"\033[P", Key::Del}});
    EXPECT_EQ(keysOf("\033\t\033[P\033[A", decoder), (std::vector{Key::ShiftTab, Key::Del, Key::Up}));
}

}  // namespace
}  // namespace kova
