#include "toolkit/station/calls.h"

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "toolkit/screen/box.h"
#include "toolkit/screen/menus.h"

namespace kova {
namespace {

using namespace std::chrono_literals;

constexpr auto pollInterval = 50ms;
constexpr auto ringInterval = 3s;
constexpr Key hangUpKey = Key::F1;

/// The half of the screen that shows one side of a conversation.
struct Pane {
    Rect frame;
    Clr lineInk;

    Rect inside() const { return {frame.top + 1, frame.left + 1, frame.bottom - 1, frame.right - 1}; }
};

constexpr Pane partnerPane{rows(1, 12), Clr::Bar};
constexpr Pane ownPane{rows(13, 24), Clr::Help};

std::string nameOf(const Peer& peer) {
    return trim(peer[Peer::name]);
}

void announce(Console& console, std::string_view text) {
    console.printLine(statusRow, Clr::Frame, text);
    console.beep();
}

std::optional<int> chooseUser(Console& console, const Peers& peers, const std::vector<int>& users) {
    std::vector<std::string> names;
    names.reserve(users.size());
    for (const int user : users) names.push_back(peers.get(user)[Peer::name]);

    const Pick pick = memWind(console,
                              {.top = 13,
                               .left = 1,
                               .height = 10,
                               .width = Peer::name.width,
                               .title = " USER ",
                               .help = "F1/10=Quit     F2/Return=Select User to Call",
                               .options = "356789><TLTR"},
                              names);
    return pick.chosen() ? std::optional(users[pick.index - 1]) : std::nullopt;
}

/// Rings until the call is answered or the user hangs up. True if it was answered.
bool phone(Station& station, int user) {
    Peers& peers = station.peers;
    peers.setPartner(user, peers.ownNumber());
    const std::string line = "Phoning USER " + nameOf(peers.get(user)) + "....Press F1 to HANG UP";
    const Console::MessageInSight message(station.console);
    station.console.printLine(statusRow, Clr::Frame, line);

    auto lastRing = station.machine.clock.ticks();
    while (peers.own()[Peer::partner] != user) {
        if (station.console.rawKey(pollInterval) == hangUpKey) {
            peers.release(user);
            return false;
        }
        if (station.machine.clock.ticks() - lastRing >= ringInterval) {
            lastRing = station.machine.clock.ticks();
            announce(station.console, line);
        }
    }
    return true;
}

class Conversation {
public:
    Conversation(Console& console, Peers& peers, int partner)
        : console_(console), peers_(peers), partner_(partner) {}

    void run() {
        const Window covered(console_, wholeScreen);
        userPanes();
        console_.printLine(statusRow, Clr::Frame, "Press F1 to HANG UP");
        if (talk() == HungUp::Partner) {
            const Console::MessageInSight message(console_);
            announce(console_, "USER HUNG UP, PRESS ANY KEY TO CONTINUE");
            console_.rawKey();
        }
        peers_.release(partner_);
        peers_.setMessage(peers_.ownNumber(), "");
        if (peers_.own()[Peer::partner] == partner_) peers_.setPartner(peers_.ownNumber(), Peer::free);
    }

private:
    enum class HungUp { User, Partner };

    HungUp talk() {
        while (connected()) {
            receive();
            send();
            console_.locate(ownPane.inside().bottom, ownPane.inside().left + lengthOf(line_));
            const std::optional<Key> key = console_.rawKey(pollInterval);
            if (key == hangUpKey) return HungUp::User;
            if (key) unsent_.push_back(*key);
        }
        receive();
        return HungUp::Partner;
    }

    bool connected() const {
        return peers_.own()[Peer::partner] == partner_ &&
               peers_.get(partner_)[Peer::partner] == peers_.ownNumber();
    }

    /// Draws the two empty panes, each under its user's name.
    void userPanes() {
        console_.cursorOn();
        drawPane(partnerPane, peers_.get(partner_));
        drawPane(ownPane, peers_.own());
    }

    void drawPane(const Pane& pane, const Peer& peer) {
        const std::string title = " USER: " + nameOf(peer) + " ";
        drawBox(console_, {.area = pane.frame,
                           .ink = Clr::Help,
                           .fill = Fill::Explode,
                           .title = title,
                           .titleCol = (screenColumns - lengthOf(title)) / 2 + 1,
                           .titleInk = Clr::Help});
        console_.fill(pane.inside(), Clr::Help);
    }

    /// Shows a line at the foot of a pane, and scrolls it up if it is complete.
    void userShow(std::string_view text, const Pane& pane) {
        const Rect inside = pane.inside();
        const std::size_t end = text.find(Peer::lineEnd);
        console_.printAt(inside.bottom, inside.left, pane.lineInk,
                         leftJustify(text.substr(0, end), Peer::message.width));
        if (end != std::string_view::npos) console_.scrollWin(1, inside, pane.lineInk);
    }

    /// Shows the partner's line. Blanking a complete one tells the partner that it has arrived.
    void receive() {
        const Peer partner = peers_.get(partner_);
        userShow(partner[Peer::message], partnerPane);
        if (partner.lineComplete()) peers_.setMessage(partner_, "");
    }

    /// Keys wait here while the partner has not taken the last line, which they would overwrite.
    void send() {
        for (; !unsent_.empty() && !peers_.own().lineComplete(); unsent_.pop_front()) type(unsent_.front());
    }

    void type(Key key) {
        if (key == Key::Backspace || key == Key::Del) {
            if (!line_.empty()) line_.pop_back();
        } else if (hasCharacter(key)) {
            line_ += characterOf(key);
            if (lengthOf(line_) == Peer::message.width - 1) line_ += Peer::lineEnd;
        }
        peers_.setMessage(peers_.ownNumber(), line_);
        userShow(line_, ownPane);
        if (line_.ends_with(Peer::lineEnd)) line_.clear();
    }

    Console& console_;
    Peers& peers_;
    int partner_;
    std::string line_;
    std::deque<Key> unsent_;
};

}  // namespace

void userRing(Station& station) {
    const Peer own = station.peers.own();
    if (!own.inCall()) {
        station.console.removeNotice();
        return;
    }
    const Peer caller = station.peers.get(own[Peer::partner]);
    station.console.showNotice(Clr::Frame,
                               "USER " + nameOf(caller) + " Calling you....Press ALT R to answer!");
    station.console.beep();
}

bool userCall(Station& station) {
    const Window covered(station.console, rows(messageRow, statusRow));
    if (const std::vector<int> users = station.peers.others(&Peer::isFree); !users.empty()) {
        const std::optional<int> user = chooseUser(station.console, station.peers, users);
        if (!user) return false;
        // They may have signed off, or taken another call, while the list was open.
        if (station.peers.get(*user).isFree()) return phone(station, *user);
    }
    const Console::MessageInSight message(station.console);
    announce(station.console, "No USERS Available to call....Press Any Key to Continue");
    station.console.rawKey();
    return false;
}

bool userAnswer(Station& station) {
    Peers& peers = station.peers;
    const Peer own = peers.own();
    if (!own.inCall()) return false;
    // A caller who has signed off meanwhile is left alone, and the conversation finds them hung up.
    const int caller = own[Peer::partner];
    if (peers.get(caller)[Peer::partner] != Peer::absent) peers.setPartner(caller, peers.ownNumber());
    return true;
}

void userTalk(Station& station) {
    const Peer own = station.peers.own();
    if (own.inCall()) Conversation(station.console, station.peers, own[Peer::partner]).run();
}

}  // namespace kova
