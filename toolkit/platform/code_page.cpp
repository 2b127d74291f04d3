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

constexpr char32_t notACharacter = 0xFFFD;

/// Takes the first character of UTF-8 off the text.
char32_t takeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    const int length = lead < upperHalf ? 1 : std::countl_one(lead);
    if (length == 1 || length > 4 || utf8.size() < static_cast<std::size_t>(length)) {
        utf8.remove_prefix(1);
        return lead < upperHalf ? lead : notACharacter;
    }
    char32_t character = lead & (0x7FU >> length);
    for (const char byte : utf8.substr(1, length - 1)) {
        if (std::countl_one(static_cast<unsigned char>(byte)) != 1) {
            utf8.remove_prefix(1);
            return notACharacter;
        }
        character = character << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    utf8.remove_prefix(length);
    return character;
}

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

std::string codePageText(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        const char32_t character = takeCharacter(utf8);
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
