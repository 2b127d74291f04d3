#include <algorithm>
#include <utility>

#include "toolkit/screen/menus.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

PickList withStandardKeys(PickList list) {
    if (isBlank(list.help)) {
        list.options = "3456789><";
        list.help = "F1/F10/TAB=Exit Window  F2/Return=Select";
    }
    return list;
}

/// The option that refuses a side key; empty for any other key.
std::string_view sideKeyOption(Key key) {
    switch (key) {
    case Key::Left: return "<";
    case Key::Right: return ">";
    case Key::ShiftTab: return "TL";
    case Key::Tab: return "TR";
    default: return {};
    }
}

class Picker {
public:
    Picker(Console& console, const PickList& list, std::span<const std::string> items)
        : console_(console), list_(withStandardKeys(list)), items_(items) {
        current_ = std::clamp(list_.start, 1, lastItem());
        if (current_ > list_.height) first_ = current_;
    }

    Pick run() {
        const Rect area{list_.top, list_.left, list_.top + list_.height + 1, list_.left + list_.width + 1};
        const Window underKeyLine(console_, rows(messageRow, statusRow));
        const Window underList(console_, area);
        console_.cursorOff();
        drawFrame(area);
        std::optional<Pick> pick;
        while (!pick) {
            drawItems();
            pick = handle(console_.getKey());
        }
        console_.cursorOn();
        return *pick;
    }

private:
    int count() const { return static_cast<int>(items_.size()); }
    /// The highlight needs a line to stand on even in an empty list.
    int lastItem() const { return std::max(count(), 1); }
    int index() const { return std::min(current_, count()); }
    bool hasOption(std::string_view option) const { return contains(list_.options, option); }

    void drawFrame(Rect area) {
        if (hasOption("D")) {
            console_.boxDouble(area, Clr::Help);
        } else {
            console_.boxSingle(area, Clr::Help);
        }
        const int titleCol = roundToInt(list_.left + (list_.width - lengthOf(list_.title) + 2) / 2.0);
        console_.printAt(list_.top, titleCol, Clr::Bar, list_.title);
        console_.printLine(statusRow, Clr::Help, list_.help);
    }

    void drawItems() {
        for (int line = 0; line < list_.height; ++line) {
            const int item = first_ + line;
            const std::string_view text = item <= count() ? items_[item - 1] : std::string_view();
            console_.printAt(list_.top + 1 + line, list_.left + 1,
                             item == current_ ? Clr::Current : Clr::List, leftJustify(text, list_.width));
        }
    }

    std::optional<Pick> handle(Key key) {
        if (key == Key::Enter) return Pick{key, index()};
        if (key == Key::Esc) return Pick{key};
        if (functionNumber(key) != 0) return handleFunctionKey(key);
        if (const std::string_view option = sideKeyOption(key); !option.empty()) {
            if (!hasOption(option)) return Pick{key};
            console_.beep();
        }
        move(key);
        return std::nullopt;
    }

    std::optional<Pick> handleFunctionKey(Key key) {
        if (hasOption(decimalText(functionNumber(key) % 10))) {
            console_.beep();
            return std::nullopt;
        }
        const bool hooked =
            list_.windHook && !hasOption("X") && (key == Key::F3 || key == Key::F4 || key == Key::F5);
        std::optional<std::vector<std::string>> changed =
            hooked ? list_.windHook(key, index()) : std::nullopt;
        if (!changed) return Pick{key, index()};
        changedItems_ = std::move(*changed);
        items_ = changedItems_;
        highlight(std::min(current_, lastItem()));
        return std::nullopt;
    }

    void move(Key key) {
        switch (key) {
        case Key::Up: step(-1); break;
        case Key::Down: step(1); break;
        case Key::PgUp: turnPage(first_ - list_.height > 1, first_ - list_.height, 1); break;
        case Key::PgDn: turnPage(first_ + list_.height <= count(), first_ + list_.height, first_); break;
        case Key::Home: highlight(1); break;
        case Key::End:
            first_ = 1;
            highlight(lastItem());
            break;
        default: break;
        }
    }

    void step(int by) {
        if (current_ + by >= 1 && current_ + by <= count()) {
            highlight(current_ + by);
        } else {
            console_.beep();
        }
    }

    /// Puts an item on the top line and highlights it: `wanted` if that is possible, else `instead` with a
    /// beep.
    void turnPage(bool possible, int wanted, int instead) {
        if (!possible) console_.beep();
        first_ = possible ? wanted : instead;
        current_ = first_;
    }

    /// Highlights an item, scrolling no further than it takes to show it.
    void highlight(int item) {
        current_ = item;
        first_ = std::min(std::max(first_, item - list_.height + 1), item);
    }

    Console& console_;
    const PickList list_;
    std::span<const std::string> items_;
    std::vector<std::string> changedItems_;
    int first_ = 1;  ///< the item on the top line
    int current_ = 1;
};

}  // namespace

Pick memWind(Console& console, const PickList& list, std::span<const std::string> items) {
    return Picker(console, list, items).run();
}

void memWSort(std::span<std::string> items, ListOrder order) {
    std::ranges::sort(items);
    if (order == ListOrder::Descending) std::ranges::reverse(items);
}

}  // namespace kova
