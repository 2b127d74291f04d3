/*
 * Builds the two tables of screen attributes, one for colour and one for monochrome displays. Both
 * come from a single list that gives each use its pair of attributes, and scheme copies one side
 * of it into a ColourSet.
 */
#include "toolkit/values/colours.h"

#include <cstdint>

namespace kova {
namespace {

struct SchemeRow {
    Clr use;
    std::uint8_t monochrome;
    std::uint8_t colour;
};

// clang-format off
constexpr SchemeRow schemes[] = {
    {Clr::Help,    0x70, 0x1F},
    {Clr::Data,    0x07, 0x02},
    {Clr::Error,   0x0F, 0x4F},
    {Clr::Locate,  0x0F, 0x0E},
    {Clr::List,    0x70, 0x1E},
    {Clr::Current, 0x0F, 0x0D},
    {Clr::Frame,   0x70, 0x1F},
    {Clr::Blink,   0x8F, 0x84},
    {Clr::Bar,     0x70, 0x1E},
    {Clr::Status,  0x07, 0x0E},
    {Clr::Title,   0x0F, 0x06},
    {Clr::View,    0x0F, 0x0E},
    {Clr::Menu,    0x07, 0x0B},
    {Clr::MenuHi,  0x70, 0x0C},
    {Clr::Spare,   0x0F, 0x0E},
    {Clr::Label,   0x07, 0x03},
    {Clr::Caption, 0x0F, 0x07},
    {Clr::Wait,    0x8F, 0x84},
    {Clr::Prompt,  0x70, 0x1F},
    {Clr::Note,    0x07, 0x0E},
    {Clr::Field,   0x70, 0x70},
};
// clang-format on

ColourSet scheme(bool monochrome) {
    ColourSet set{.monochrome = monochrome};
    // Entries are stored by their use, so the order of the rows does not matter. A Clr without a
    // row would keep the default Attr.
    for (const SchemeRow& row : schemes) set[row.use] = Attr{monochrome ? row.monochrome : row.colour};
    return set;
}

}  // namespace

ColourSet colorColor() {
    return scheme(false);
}

ColourSet colorMono() {
    return scheme(true);
}

}  // namespace kova
