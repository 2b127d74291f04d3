#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "toolkit/screen/console.h"

namespace kova {

/// A choice from the menu bar: menu x 100 + item.
enum class MenuCode : int { Escape = -1, Quit = 0 };

constexpr MenuCode menuCode(int menu, int item) {
    return static_cast<MenuCode>(menu * 100 + item);
}

/// The menu of a choice, from 1; 0 for Escape and Quit.
int menuNo(MenuCode code);
/// The item of a choice, from 1.
int itemNo(MenuCode code);

struct Menu {
    std::string_view title;                   ///< a "." splits it over the bar's two lines
    std::span<const std::string_view> items;  ///< at most ten; an empty one is a separator
};

/// What a program shows around the menu bar.
class MenuHooks {
public:
    virtual ~MenuHooks() = default;

    /// Once, when the bar starts fresh. The window returned is taken away at the first key.
    virtual std::optional<Window> menuHook() { return std::nullopt; }
    /// Before every redraw.
    virtual void menuHook2() {}
};

/// Runs the menu bar from the choice `start` and returns the user's choice.
MenuCode pulldown(Console& console, std::string_view progTitle, std::span<const Menu> menuTable,
                  MenuCode start, MenuHooks& hooks);

}  // namespace kova
