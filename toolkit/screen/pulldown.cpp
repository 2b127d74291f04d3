#include "toolkit/screen/pulldown.h"

#include <algorithm>
#include <vector>

#include "toolkit/screen/box.h"
#include "toolkit/screen/glyphs.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

constexpr Key helpKey = keyOf('?');
constexpr int titleRow = 2;

/// A menu's title as it stands in the bar.
struct BarTitle {
    std::string_view firstLine;
    std::string_view secondLine;
    int left = 0;  ///< the column of the blank before it

    int width() const { return std::max(lengthOf(firstLine), lengthOf(secondLine)); }
    int lastRow() const { return secondLine.empty() ? titleRow : titleRow + 1; }
};

/// Spreads the titles evenly over the bar.
std::vector<BarTitle> layOut(std::span<const Menu> menus) {
    constexpr int barWidth = 76;
    std::vector<BarTitle> titles;
    int spare = barWidth;
    for (const Menu& menu : menus) {
        const std::size_t dot = menu.title.find('.');
        titles.push_back(
            {menu.title.substr(0, dot), dot == std::string_view::npos ? "" : menu.title.substr(dot + 1)});
        spare -= titles.back().width();
    }
    const int gaps = std::max(static_cast<int>(titles.size()) - 1, 1);
    int left = std::max(spare % gaps / 2 + 2, 3);
    for (BarTitle& title : titles) {
        title.left = left;
        left += title.width() + spare / gaps;
    }
    return titles;
}

/// A line across a single-framed box.
void drawDivider(Screen& screen, int row, Rect box, Ink ink) {
    screen.printAt(
        row, box.left, ink,
        join(glyph::titleClose, repeated(glyph::line, box.right - box.left - 1), glyph::titleOpen));
}

void drawHints(Screen& screen, bool menuOpen) {
    constexpr Rect box{17, 1, 24, 24};
    screen.boxSingle(box, Clr::Help);
    screen.printAt(18, 2, Clr::Help, "Use arrow keys to move");
    screen.printAt(19, 2, Clr::Help, " cursor then  <ENTER> ");
    screen.printAt(20, 2, Clr::Help, menuOpen ? " to select menu item. " : "    to select menu.   ");
    drawDivider(screen, 21, box, Clr::Help);
    screen.printAt(22, 2, Clr::Help, menuOpen ? "Use F10 to close menu." : "Press F10 to EXIT.    ");
    screen.printAt(23, 2, Clr::Help, "Press ? for more help.");
}

struct HelpStep {
    int number;
    std::string_view beforeSubject;
    std::string_view afterSubject;
    std::string_view wayOut;
};

constexpr HelpStep barHelp{1, "              The major options for program...",
                           "          are listed across the top of the screen.",
                           "3. Press the <ESC> or F10 key to EXIT the program."};
constexpr HelpStep menuHelp{2, "       The sub-options for your selected option....",
                            "            are listed in the pulldown window.",
                            "3. Press the <ESC> or F10 key to close the pulldown menu."};

Window openHelp(Console& console, const HelpStep& step, std::string_view subject) {
    constexpr Rect box{13, 1, 24, 66};
    Window window = openBox(console, {.area = box, .ink = Clr::Bar});
    console.printAt(14, 15, Clr::Help,
                    "USING THE KOVA PULLDOWN MENUS (Step" + numberText(step.number) + "):");
    drawDivider(console, 15, box, Clr::Bar);
    console.printAt(16, 5, Clr::Help, step.beforeSubject);
    console.printAt(17, 34 - lengthOf(subject) / 2, Clr::Bar, subject);
    console.printAt(18, 5, Clr::Help, step.afterSubject);
    console.printAt(19, 5, Clr::Help, " ");
    console.printAt(20, 5, Clr::Help, "1. Press a Function key to execute your selection, OR,");
    console.printAt(21, 5, Clr::Help, "2. Move the highlight with the arrow keys to the desired");
    console.printAt(22, 5, Clr::Help, "   selection and press <ENTER>.");
    console.printAt(23, 5, Clr::Help, step.wayOut);
    return window;
}

class MenuBar {
public:
    MenuBar(Console& console, std::string_view progTitle, std::span<const Menu> menus, MenuHooks& hooks)
        : console_(console), progTitle_(progTitle), menus_(menus), hooks_(hooks), titles_(layOut(menus)) {
        for (const BarTitle& title : titles_) bottom_ = std::max(bottom_, title.lastRow() + 1);
    }

    MenuCode run(MenuCode start) {
        const bool fresh = start < menuCode(1, 0) || menuNo(start) > menuCount();
        if (!fresh) {
            menu_ = menuNo(start);
            item_ = itemNo(start) <= itemCount() ? itemNo(start) : 1;
        }
        drawFrame();
        std::optional<Window> cover = fresh ? hooks_.menuHook() : std::nullopt;
        drawTitles();

        std::optional<MenuCode> choice;
        while (!choice) {
            const Key key = showAndRead(cover);
            choice = open() ? handleInMenu(key) : handleOnBar(key);
        }
        console_.cursorOn();
        return *choice;
    }

private:
    int menuCount() const { return static_cast<int>(menus_.size()); }
    const Menu& menu() const { return menus_[menu_ - 1]; }
    const BarTitle& title() const { return titles_[menu_ - 1]; }
    bool open() const { return item_ != 0; }
    bool isSeparator(int item) const {
        return item >= 1 && item <= itemCount() && menu().items[item - 1].empty();
    }

    int itemCount() const {
        auto count = static_cast<int>(menu().items.size());
        while (count > 0 && menu().items[count - 1].empty()) --count;
        return count;
    }

    void drawFrame() {
        console_.boxSingle(rows(1, bottom_), Clr::Bar);
        console_.printAt(1, 39 - lengthOf(progTitle_) / 2, Clr::Bar,
                         join(glyph::titleOpen, ' ', progTitle_, ' ', glyph::titleClose));
    }

    void drawTitles() {
        console_.fill({titleRow, 2, bottom_ - 1, screenColumns - 1}, Clr::Help);
        for (const BarTitle& title : titles_) drawTitle(title, Clr::Help);
    }

    void drawTitle(const BarTitle& title, Ink ink) {
        console_.printAt(titleRow, title.left + 1, ink, title.firstLine);
        console_.printAt(titleRow + 1, title.left + 1, ink, title.secondLine);
    }

    void drawKeyLabels() {
        for (int number = 1; number <= menuCount(); ++number) {
            const BarTitle& title = titles_[number - 1];
            const bool exits = contains(upper(menus_[number - 1].title), "EXIT");
            const std::string label = exits ? " F10 " : join(" F", decimalText(number % 10), ' ');
            console_.printAt(bottom_, (2 * title.left + title.width() - lengthOf(label)) / 2 + 1, Clr::Help,
                             label);
        }
    }

    Window highlightTitle() {
        const Rect area{titleRow, title().left, title().lastRow(), title().left + title().width() + 1};
        Window window = openBox(console_, {.area = area, .ink = Clr::Frame, .border = Border::None});
        drawTitle(title(), Clr::Frame);
        return window;
    }

    /// The usual colours give the highlighted title the look of the others, so the cursor marks it until its
    /// menu is open.
    void pointAtTitle() {
        console_.locate(titleRow, title().left + 1);
        console_.cursorSize(open() ? CursorShape::Hidden : CursorShape::Block);
    }

    std::optional<Window> pullDown() {
        if (!open() || itemCount() == 0) return std::nullopt;
        const int width = longestOf(menu().items) + 5;
        const int left = std::min(title().left + 1, screenColumns - width);
        console_.printAt(bottom_, 2, Clr::Bar, repeated(glyph::line, screenColumns - 2));
        Window window =
            openBox(console_,
                    {.area = {bottom_, left - 1, bottom_ + itemCount() + 1, left + width}, .ink = Clr::List});
        for (int item = 1; item <= itemCount(); ++item) {
            const std::string line =
                isSeparator(item)
                    ? repeated(glyph::line, width)
                    : join(' ', leftJustify(menu().items[item - 1], width - 3), 'F', decimalText(item % 10));
            console_.printAt(bottom_ + item, left, item == item_ ? Clr::Current : Clr::List, line);
        }
        return window;
    }

    /// Shows the bar as it stands and waits for a key that is not a request for help.
    Key showAndRead(std::optional<Window>& cover) {
        hooks_.menuHook2();
        drawHints(console_, open());
        const std::optional<Window> list = pullDown();
        const Window highlight = highlightTitle();
        if (!open()) drawKeyLabels();
        pointAtTitle();

        Key key = console_.getKey();
        cover.reset();
        if (key != helpKey) return key;
        const Window help =
            list ? openHelp(console_, menuHelp, menu().title) : openHelp(console_, barHelp, progTitle_);
        while (key == helpKey) key = console_.getKey();
        return key;
    }

    /// Goes to a neighbouring menu if the key asks for that.
    bool moveSideways(Key key) {
        if (key == Key::Right || key == Key::Tab) {
            menu_ = menu_ % menuCount() + 1;
        } else if (key == Key::Left || key == Key::ShiftTab) {
            menu_ = menu_ > 1 ? menu_ - 1 : menuCount();
        } else {
            return false;
        }
        return true;
    }

    std::optional<MenuCode> handleOnBar(Key key) {
        if (key == Key::Esc) return MenuCode::Escape;
        if (key == Key::F10) return MenuCode::Quit;
        if (key == Key::Enter && itemCount() == 0) return menuCode(menu_, 1);
        if (const int number = functionNumber(key); number >= 1 && number < menuCount()) {
            menu_ = number;
            if (itemCount() < 2) return menuCode(menu_, 1);
            item_ = 1;
        }
        if ((key == Key::Enter || key == Key::Down) && itemCount() > 0) item_ = 1;
        moveSideways(key);
        return std::nullopt;
    }

    std::optional<MenuCode> handleInMenu(Key key) {
        if (key == Key::Enter) return menuCode(menu_, item_);
        const int number = functionNumber(key);
        if (key == Key::Esc || key == Key::F10) {
            item_ = 0;
        } else if (number >= 1 && number <= itemCount() && !isSeparator(number)) {
            return menuCode(menu_, number);
        } else if (moveSideways(key) || key == Key::Home) {
            item_ = 1;
        } else if (key == Key::End) {
            item_ = std::max(itemCount(), 1);
        } else if (key == Key::Up) {
            --item_;
        } else if (key == Key::Down) {
            item_ = item_ < itemCount() ? item_ + 1 : 1;
        }
        while (isSeparator(item_)) item_ += key == Key::Up ? -1 : 1;
        return std::nullopt;
    }

    Console& console_;
    std::string_view progTitle_;
    std::span<const Menu> menus_;
    MenuHooks& hooks_;
    std::vector<BarTitle> titles_;
    int bottom_ = 0;  ///< the row of the bar's lower edge
    int menu_ = 1;
    int item_ = 0;  ///< 0 while the menu is closed
};

}  // namespace

int menuNo(MenuCode code) {
    return roundToInt(std::max(static_cast<int>(code), 0) / 100.0);
}

int itemNo(MenuCode code) {
    return std::max(static_cast<int>(code), 0) % 100;
}

MenuCode pulldown(Console& console, std::string_view progTitle, std::span<const Menu> menuTable,
                  MenuCode start, MenuHooks& hooks) {
    return MenuBar(console, progTitle, menuTable, hooks).run(start);
}

}  // namespace kova
