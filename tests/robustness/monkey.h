#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "tests/rig/user.h"
#include "tests/robustness/dice.h"
#include "toolkit/station/menu_bar.h"

namespace kova::test {

/// A terminal at which nobody sensible sits. It looks at the screen just enough to get somewhere: it fills a
/// field with something that might fit, favours the function keys on offer, and now and then hits anything.
///
/// It throws when it finds no way out of a screen, and aborts a program that has stopped asking for keys.
class Monkey : public Terminal {
public:
    Monkey(Dice& dice, FixedClock& clock) : dice_(dice), clock_(clock) {}
    ~Monkey() override;

    /// For so many keys it takes this item whenever it is at the menu bar. Then it makes for the exit.
    void sendTo(Choice item, int keys);
    bool tired() const { return keysLeft_ <= 0; }
    /// The screen as it was last shown.
    std::string screen() const { return view_.text(); }

    bool hasColour() const override { return true; }
    void show(const Frame& frame) override { frame_ = frame; }
    void bell() override {}
    std::optional<Key> pollKey() override;
    std::optional<Key> waitKey(std::optional<std::chrono::milliseconds> limit) override;
    void pause(std::chrono::microseconds /*time*/) override {}
    void lend(const Frame& /*greeting*/) override {}
    void reclaim(std::string_view /*prompt*/) override {}
    void handOver(bool /*toOwnProgram*/) override {}

    std::set<std::string> unseen;     ///< each of these texts is struck out once it has been on the screen
    std::string missingHelp;          ///< the first warning that a background or a help topic is missing
    std::function<void()> whileIdle;  ///< called when it lets a wait run out
    bool dayFirst = false;            ///< how it writes dates

private:
    void plan();
    bool planReflex();
    void planExit();
    void planMenuChoice();
    void planEntry(int width);
    void planLeg();
    void planWholeYear(int width);
    void planBlanking();
    void planEmptyGrid();
    void planKey();
    void type(std::string_view text);
    void fill(std::string_view text);

    bool atMenuBar() const;
    /// The width of the field that the cursor is in, or 0.
    int fieldWidth() const;
    Key offeredKey();
    Key anyKey();
    std::string plausibleText(int width);
    std::string wildText(int width);
    std::string date();
    std::string laterTime();

    Dice& dice_;
    FixedClock& clock_;
    Frame frame_;
    ScreenView view_{frame_};
    std::deque<Key> planned_;
    Choice item_{};
    int keysLeft_ = 0;
    int minuteOfDay_ = 0;
};

}  // namespace kova::test
