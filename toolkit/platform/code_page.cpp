#include "toolkit/platform/code_page.h"

#include <bit>
#include <string_view>

namespace kova {

namespace {

constexpr unsigned char deleteCode = 0x7F;
constexpr unsigned char upperHalf = 0x80;

constexpr std::u32string_view controlGlyphs = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::string_view controlLookalikes = " @@*****#o#mfdd*><|!PS=|^v><L-^v";

constexpr std::u32string_view upperGlyphs =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
constexpr std::string_view upperLookalikes =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--24!<>###|++++++|+++++"
    "++++-++++++++=+++++++++++++#####"
    "asGpSsutFTOd8fen=+><||/~o..vn2# ";

static_assert(controlGlyphs.size() == ' ' && controlLookalikes.size() == ' ');
static_assert(upperGlyphs.size() == upperHalf && upperLookalikes.size() == upperHalf);

}  // namespace

char32_t glyphOf(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < ' ') return controlGlyphs[code];
    if (code >= upperHalf) return upperGlyphs[code - upperHalf];
    return code == deleteCode ? U'⌂' : code;
}

std::optional<char> typedByte(char32_t character) {
    const std::size_t place = upperGlyphs.find(character);
    if (character < upperHalf || place == std::u32string_view::npos) return std::nullopt;
    return static_cast<char>(upperHalf + place);
}

std::string hostText(std::string_view text) {
    std::string utf8;
    for (const char byte : text) {
        const char32_t glyph = glyphOf(byte);
        if (static_cast<unsigned char>(byte) < upperHalf) {
            utf8 += byte;
        } else if (glyph < 0x800) {
            utf8 += static_cast<char>(0xC0 | (glyph >> 6));
            utf8 += static_cast<char>(0x80 | (glyph & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (glyph >> 12));
            utf8 += static_cast<char>(0x80 | ((glyph >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (glyph & 0x3F));
        }
    }
    return utf8;
}

std::optional<Utf8Character> firstCharacter(std::string_view utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    const Utf8Character alone{lead, 1};
    const std::size_t length = std::countl_one(lead);
    if (length < 2 || length > 4) return alone;
    char32_t character = lead & (0x7FU >> length);
    for (const unsigned char byte : utf8.substr(1, length - 1)) {
        if (std::countl_one(byte) != 1) return alone;
        character = character << 6 | (byte & 0x3FU);
    }
    if (utf8.size() < length) return std::nullopt;
    return Utf8Character{character, length};
}

std::string codePageText(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        const Utf8Character taken = firstCharacter(utf8).value_or(Utf8Character{0xFFFD, utf8.size()});
        const char32_t character = taken.code;
        utf8.remove_prefix(taken.length);
        if (character < ' ' || character == deleteCode) {
            text += ' ';
        } else if (character < upperHalf) {
            text += static_cast<char>(character);
        } else {
            text += typedByte(character).value_or('?');
        }
    }
    return text;
}

char asciiLookalike(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < ' ') return controlLookalikes[code];
    if (code >= upperHalf) return upperLookalikes[code - upperHalf];
    return code == deleteCode ? '^' : byte;
}

}  // namespace kova
