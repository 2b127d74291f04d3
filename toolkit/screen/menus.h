#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/screen/console.h"

namespace kova {

/// A vertical numbered menu, centred, from row `top`. The last item is the way out and is numbered 0.
/// Starts on item `start` and returns the number chosen.
int menu(Console& console, int top, std::span<const std::string_view> items, int start = 1);

/// Acts on F3, F4 or F5 in a pick list, given the highlighted item. When it returns items, the list stays
/// open and shows those.
using WindHook = std::function<std::optional<std::vector<std::string>>(Key key, int index)>;

/// Where a pick list stands, and which keys do something in it.
///
/// In `options`, a digit refuses that function key ("0" is F10), "<" and ">" refuse Left and Right, "TL" and
/// "TR" Shift-Tab and Tab, "D" asks for a double frame and "X" switches `windHook` off.
struct PickList {
    int top = 1;  ///< the frame's upper left corner
    int left = 1;
    int height = 1;  ///< lines and columns inside the frame
    int width = 1;
    std::string title;
    std::string help;  ///< line 25; when empty, the standard line and the standard options
    std::string options;
    int start = 1;  ///< the item highlighted first
    WindHook windHook;
};

/// How a pick list was left.
struct Pick {
    Key key = Key::None;
    int index = 0;  ///< the highlighted item, from 1; 0 after Esc or a side key, and in an empty list

    /// Whether an item was taken with Enter or F2.
    bool chosen() const { return index > 0 && (key == Key::Enter || key == Key::F2); }
};

/// A framed, scrolling pick list. The screen is left as it was found.
Pick memWind(Console& console, const PickList& list, std::span<const std::string> items);

enum class ListOrder { Ascending, Descending };

/// Sorts the items of a pick list by their character codes.
void memWSort(std::span<std::string> items, ListOrder order = ListOrder::Ascending);

/// A small boxed pick list that passes over blank items and stays on the screen. Returns the item chosen,
/// from 1, or nothing after Esc.
std::optional<int> memWind2(Console& console, Position corner, int width, Ink frame,
                            std::span<const std::string_view> items);

}  // namespace kova
