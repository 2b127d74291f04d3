#include "toolkit/platform/key_decoder.h"

#include <algorithm>
#include <charconv>

#include "toolkit/platform/code_page.h"

namespace kova {

namespace {

constexpr char escape = '\x1B';
constexpr char rubOut = '\x7F';

/// xterm gives the modifier keys as one more than the sum of these.
constexpr int shiftBit = 1;
constexpr int altBit = 2;
constexpr int ctrlBit = 4;
constexpr int metaBit = 8;

template <class Code>
struct Meaning {
    Code code;
    Key key;
};

/// Sequences that are told apart by their last letter.
constexpr Meaning<char> letterKeys[] = {
    {'A', Key::Up},  {'B', Key::Down}, {'C', Key::Right},    {'D', Key::Left},
    {'F', Key::End}, {'H', Key::Home}, {'P', Key::F1},       {'Q', Key::F2},
    {'R', Key::F3},  {'S', Key::F4},   {'Z', Key::ShiftTab},
};

/// Sequences that are told apart by their first number.
constexpr Meaning<int> numberKeys[] = {
    {1, Key::Home}, {2, Key::Ins}, {3, Key::Del}, {4, Key::End}, {5, Key::PgUp}, {6, Key::PgDn},
    {7, Key::Home}, {8, Key::End}, {11, Key::F1}, {12, Key::F2}, {13, Key::F3},  {14, Key::F4},
    {15, Key::F5},  {17, Key::F6}, {18, Key::F7}, {19, Key::F8}, {20, Key::F9},  {21, Key::F10},
};

/// Sequences that follow no pattern, without their Esc. st sends Ins and Del, while the keypad is numeric,
/// as the editing functions that they stand for.
constexpr Meaning<std::string_view> irregularKeys[] = {
    {"[[A", Key::F1},      {"[[B", Key::F2},   {"[[C", Key::F3},   {"[[D", Key::F4},
    {"[[E", Key::F5},      {"[4h", Key::Ins},  {"[P", Key::Del},   {"Oc", Key::CtrlRight},
    {"Od", Key::CtrlLeft}, {"OM", Key::Enter}, {"[27u", Key::Esc},
};

constexpr Meaning<Key> ctrlKeys[] = {
    {Key::Left, Key::CtrlLeft},
    {Key::Right, Key::CtrlRight},
    {Key::Home, Key::CtrlHome},
    {Key::End, Key::CtrlEnd},
};

template <class Code, std::size_t size>
Key lookUp(const Meaning<Code> (&table)[size], Code code) {
    const auto found = std::ranges::find(table, code, &Meaning<Code>::code);
    return found == std::end(table) ? Key::None : found->key;
}

/// The rows of letters on a PC keyboard, each at the scan code of its first key.
Key altLetter(char letter) {
    constexpr std::pair<int, std::string_view> rows[] = {
        {16, "qwertyuiop"}, {30, "asdfghjkl"}, {44, "zxcvbnm"}};
    const char lower = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    for (const auto& [firstScanCode, letters] : rows) {
        const std::size_t place = letters.find(lower);
        if (place != std::string_view::npos) {
            return static_cast<Key>(-firstScanCode - static_cast<int>(place));
        }
    }
    return Key::None;
}

Key altFunctionKey(Key key) {
    const int number = functionNumber(key);
    return number == 0 ? Key::None : static_cast<Key>(static_cast<int>(Key::AltF1) + 1 - number);
}

Key modified(Key key, int modifiers) {
    if (modifiers == 0) return key;
    if (modifiers == shiftBit) return functionNumber(key) == 0 ? key : Key::None;
    if (modifiers == ctrlBit) return lookUp(ctrlKeys, key);
    return modifiers == altBit || modifiers == metaBit ? altFunctionKey(key) : Key::None;
}

/// A parameter that is left out is 1, and one that is no number is 0.
int parameter(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    return text.empty() ? 1 : std::from_chars(text.data(), end, value).ptr == end ? std::max(value, 0) : 0;
}

/// The key of a whole sequence that begins with "[" or "O" after its Esc.
Key sequenceKey(std::string_view sequence) {
    if (const Key key = lookUp(irregularKeys, sequence); key != Key::None) return key;
    const char last = sequence.back();
    const bool keypad = sequence.size() == 2 && sequence.front() == 'O' && last >= 'j' && last <= 'y';
    if (keypad) return keyOf(static_cast<char>(last - 'p' + '0'));

    const std::string_view parameters = sequence.substr(1, sequence.size() - 2);
    const std::size_t semicolon = parameters.find(';');
    const int first = parameter(parameters.substr(0, semicolon));
    const int second = semicolon == std::string_view::npos ? 1 : parameter(parameters.substr(semicolon + 1));
    if (last == '~') return modified(lookUp(numberKeys, first), second - 1);
    if (last == '^') return modified(lookUp(numberKeys, first), ctrlBit);
    if (semicolon == std::string_view::npos) return modified(lookUp(letterKeys, last), first - 1);
    return first == 1 ? modified(lookUp(letterKeys, last), second - 1) : Key::None;
}

bool opensSequence(char byte) {
    return byte == '[' || byte == 'O';
}

bool isPrintable(char byte) {
    return byte >= ' ' && byte < rubOut;
}

/// Whether the Esc before a character stands for Alt: before a letter of any alphabet, and Backspace.
bool takesAlt(char byte) {
    return altLetter(byte) != Key::None || static_cast<unsigned char>(byte) >= rubOut;
}

/// Esc, "[" or "O", parameters and a final character. Another key's first byte breaks a sequence off.
std::optional<DecodedKey> controlSequence(std::string_view bytes) {
    const std::size_t start = bytes.starts_with("\x1B[[") ? 3 : 2;
    for (std::size_t at = start; at < bytes.size(); ++at) {
        if (!isPrintable(bytes[at])) return DecodedKey{at == 2 ? altLetter(bytes[1]) : Key::None, at};
        // rxvt ends its shifted keys with "$".
        const bool final = bytes[at] >= '@' || bytes[at] == '$';
        if (final) return DecodedKey{sequenceKey(bytes.substr(1, at)), at + 1};
    }
    return std::nullopt;
}

Key typedKey(char32_t character) {
    return keyOf(typedByte(character).value_or('\0'));
}

/// A byte that begins no UTF-8 character is taken for Latin-1.
DecodedKey latin1Character(char byte) {
    return {typedKey(static_cast<unsigned char>(byte)), 1};
}

std::optional<DecodedKey> utf8Character(std::string_view bytes) {
    const std::optional<Utf8Character> character = firstCharacter(bytes);
    if (!character) return std::nullopt;
    return DecodedKey{typedKey(character->code), character->length};
}

std::optional<DecodedKey> character(std::string_view bytes) {
    const char byte = bytes.front();
    if (byte == '\n') return DecodedKey{Key::Enter, 1};
    if (byte == rubOut) return DecodedKey{Key::Backspace, 1};
    if (static_cast<unsigned char>(byte) > rubOut) return utf8Character(bytes);
    return DecodedKey{keyOf(byte), 1};
}

}  // namespace

std::optional<DecodedKey> KeyDecoder::decode(std::string_view bytes) const {
    if (bytes.empty()) return std::nullopt;
    if (bytes.front() != escape) return character(bytes);
    return bytes.starts_with("\x1B\x1B") ? doubleEscape(bytes) : escapeSequence(bytes);
}

DecodedKey KeyDecoder::decodeLast(std::string_view bytes) const {
    if (const std::optional<DecodedKey> decoded = decode(bytes)) return *decoded;
    if (bytes.front() != escape) return latin1Character(bytes.front());
    if (bytes.size() == 1 || bytes[1] == escape) return {Key::Esc, 1};
    return {bytes.size() == 2 ? altLetter(bytes[1]) : Key::None, bytes.size()};
}

std::optional<DecodedKey> KeyDecoder::escapeSequence(std::string_view bytes) const {
    if (bytes.size() == 1) return std::nullopt;
    for (const auto& [sequence, key] : own_) {
        if (bytes.starts_with(sequence)) return DecodedKey{key, sequence.size()};
        if (sequence.starts_with(bytes)) return std::nullopt;
    }
    if (opensSequence(bytes[1])) return controlSequence(bytes);
    if (!takesAlt(bytes[1])) return DecodedKey{Key::Esc, 1};

    const std::optional<DecodedKey> withAlt = character(bytes.substr(1));
    if (!withAlt) return std::nullopt;
    return DecodedKey{altLetter(bytes[1]), 1 + withAlt->length};
}

std::optional<DecodedKey> KeyDecoder::doubleEscape(std::string_view bytes) const {
    if (bytes.size() > 2 && !opensSequence(bytes[2])) return DecodedKey{Key::Esc, 1};
    const std::optional<DecodedKey> second = escapeSequence(bytes.substr(1));
    if (!second) return std::nullopt;
    if (second->key != Key::F1 && second->key != Key::None) return DecodedKey{Key::Esc, 1};
    return DecodedKey{altFunctionKey(second->key), 1 + second->length};
}

}  // namespace kova
