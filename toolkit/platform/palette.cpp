#include "toolkit/platform/palette.h"

namespace kova {

namespace {

/// The DOS colours among the fixed ones of a 256-colour terminal, which no theme changes.
constexpr short fixedColours[] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
/// DOS counts blue, green, red; a terminal counts red, green, blue.
constexpr short basicColours[] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int brightBit = 0x08;
constexpr int blinkBit = 0x80;
constexpr int blue = 1;

}  // namespace

Look lookOf(Attr attr, Palette palette) {
    const int bits = static_cast<int>(attr);
    const int ink = bits & 0x07;
    const int paper = bits >> 4 & 0x07;
    const bool bright = (bits & brightBit) != 0;
    const bool blink = (bits & blinkBit) != 0;
    if (palette == Palette::Full) {
        return {.foreground = fixedColours[ink | (bits & brightBit)],
                .background = fixedColours[paper],
                .blink = blink};
    }
    if (palette == Palette::Eight) {
        return {.foreground = basicColours[ink],
                .background = basicColours[paper],
                .bold = bright,
                .blink = blink};
    }
    return {.bold = bright,
            .blink = blink,
            .reverse = paper > ink,
            .underline = ink == blue && paper == 0,
            .invisible = ink == 0 && paper == 0};
}

}  // namespace kova
