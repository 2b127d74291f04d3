/*
 * Builds a department in a scratch directory from a snapshot and a seed, then lets the monkey
 * loose on both programs there. The constructor restores the files and draws options and switches;
 * visit then gives the monkey an item and calls run until its keys are spent and the program has
 * ended. run turns whatever ends a program into a hand-over, an allowed ending or a test failure.
 * One set of dice serves the set-up and the play, so the order of the draws is part of what a seed
 * repeats.
 */
#include "tests/robustness/monkey_desk.h"

#include <gtest/gtest.h>

#include "flightlog/main_menu.h"
#include "records/company.h"
#include "reports/main_menu.h"
#include "tests/rig/installation.h"
#include "tests/robustness/department.h"

namespace kova::test {
namespace {

/// A program that never gets as far as a key is not started for ever.
constexpr int mostStarts = 50;

}  // namespace

std::unique_ptr<DiskFile> FencedDisk::open(Place place, std::string_view name, OpenMode mode) {
    // Noted before the open, so a name whose open fails is in the set too.
    if (place == Place::Data) opened.insert(upper(name));
    if (place != Place::UserPath) return FaultyDisk::open(place, name, mode);
    if (name.find_first_of("/\\") != std::string_view::npos) {
        throw DiskError(DosError::PathNotFound, std::string(name));
    }
    // The prefix turns a name such as .. or an empty one into an ordinary file name inside the
    // scratch directory.
    return FaultyDisk::open(place, join(output_.path().native(), "/OUT", name), mode);
}

MonkeyDesk::MonkeyDesk(const Snapshot& files, unsigned seed) : dice(seed) {
    // Must come before chooseOptions, which edits the company file in place and would have its
    // changes undone by a later restore.
    restore(data, files);
    host_.install("TRIPKEEP");
    host_.install("OPSTALLY");
    host_.signOn = signOnBlock(1);
    chooseOptions();
    chooseSwitches();
    monkey.whileIdle = [this] {
        if (dice.percent(10)) ring();
    };
}

/// The second user calls the first, and has a line for them.
void MonkeyDesk::ring() {
    std::string peers = data.read(peerFile);
    // With fewer than two records there is no second user to do the calling.
    if (peers.size() < 2 * Peer::length) return;
    auto own = recordOf<Peer>(mid(peers, 1, Peer::length));
    auto caller = recordOf<Peer>(mid(peers, 1 + Peer::length, Peer::length));
    own.set(Peer::partner, 2);
    caller.set(Peer::partner, 1);
    caller.set(Peer::message, "LUNCH?\r");
    data.write(peerFile, peers.replace(0, 2 * Peer::length, join(own.bytes(), caller.bytes())));
}

// Layout::number and position both count from 1: if records had 256 bytes, position 3 of record 2
// would be offset 256 + 3 - 1 = 258. A shorter file is first padded with blanks to the end of that
// record. The text is not cut to its field, so it must fit, or it runs on into the next.
template <class Layout>
void MonkeyDesk::setOption(int position, std::string_view text) {
    std::string company = data.read(companyFile);
    company.resize(std::max<std::size_t>(company.size(), Layout::number * Layout::length), ' ');
    data.write(companyFile,
               company.replace((Layout::number - 1) * Layout::length + position - 1, text.size(), text));
}

void MonkeyDesk::setNetwork(bool on) {
    // One text sets two flags, so it relies on the network flag coming right after the security
    // flag.
    setOption<CompanyInstallation>(CompanyInstallation::security.position, on ? "SN" : "  ");
}

void MonkeyDesk::chooseOptions() {
    const auto yesOrNo = [&] { return dice.oneOf({"Y", "N"}); };
    using Installation = CompanyInstallation;
    setNetwork(dice.percent(30));
    setOption<Installation>(Installation::changeLog.position, yesOrNo());
    setOption<Installation>(Installation::portTypes.position, dice.oneOf({"D1", "1D11", "  "}));
    if (dice.percent(20)) setOption<Installation>(Installation::customerCode.position, "QZV");
    // None of these bytes may be zero, because the length of the text is taken up to the first
    // zero.
    if (dice.percent(40)) setOption<Installation>(Installation::paxWidth(1).position, "\x04\x0A\x0E\x0A");

    using Options = CompanyOptions;
    setOption<Options>(Options::chgPax.position, dice.percent(80) ? "Y" : "N");
    setOption<Options>(Options::fuelUnit.position, dice.oneOf({"G", "L"}));
    setOption<Options>(Options::distUnit.position, dice.oneOf({"N", "S", "K"}));
    setOption<Options>(Options::costOptions.position, dice.oneOf({"NN", "YY", "NY"}));
    for (const CharField flag : {Options::quoteClients, Options::rec2Pos11, Options::rec2Pos18}) {
        setOption<Options>(flag.position, yesOrNo());
    }

    setOption<CompanySchedules>(CompanySchedules::rec4Flag.position, yesOrNo());
    setOption<ReportOptions>(1, dice.oneOf({"Y1", "Y2"}));
    for (int position = ReportOptions::rptChgSum.position; position < ReportOptions::spare.position;
         ++position) {
        setOption<ReportOptions>(position, yesOrNo());
    }

    if (dice.percent(30)) {
        setOption<CompanyMoney>(CompanyMoney::mark.position, "\xFF");
        setOption<CompanyMoney>(CompanyMoney::rounding.position, dice.oneOf({"Y0,Kr", "N3.L ", "Y5,  "}));
    }
    if (dice.percent(30)) setOption<CompanyPrinting>(CompanyPrinting::networkPrinting.position, "Y");
}

void MonkeyDesk::chooseSwitches() {
    for (const char* word : {"MONO", "EURO", "/DEV=:", "MEMTEST", "TESTNET", "DEPTREQ", "RECALC"}) {
        if (dice.percent(20)) switches_.words.emplace_back(word);
    }
    // The monkey has to write its dates in the order that the switch asks for, or few of them
    // would be accepted.
    monkey.dayFirst = switches_.has("EURO");
}

void MonkeyDesk::visit(Choice item) {
    const bool manyScreens = item == Choice::AddLogsheet || item == Choice::ModifyLogsheet;
    monkey.sendTo(item, manyScreens ? 1200 : 300);
    bool reports = menuNo(menuCode(item)) == reportsMenu;
    // A hand-over goes on with the other program. An ending while keys are left starts the same
    // program again, and only an ending with none left completes the visit. A failure stops the
    // starts at once.
    for (int start = 1; start <= mostStarts && !::testing::Test::HasFailure(); ++start) {
        if (run(reports)) {
            reports = !reports;
        } else if (monkey.tired()) {
            return;
        }
    }
}

bool MonkeyDesk::run(bool reports) {
    // Each start has a new Station, but the disk, the clock and the monkey's remaining keys carry
    // over from the last one.
    Station station({monkey, clock, disk, printers, host_}, switches_,
                    (reports ? operationalReports : recordkeeping).wording);
    if (dice.percent(25)) station.settings.memLimit = dice.oneOf({-1, 600, 5000});
    try {
        reports ? reptMain(station) : flogMain(station);
    } catch (const HandOver&) {
        return true;
    } catch (const ProgramEnd& ending) {
        EXPECT_TRUE(mayEndOnError) << ending.message << '\n' << monkey.screen();
    } catch (const DiskError& error) {
        // A full disk may end the program at its start or at the sign-off, where no entry is lost.
        EXPECT_TRUE(disk.fired() && (station.console.waitCount() == 0 || error.fileName() == peerFile))
            << "error " << static_cast<int>(error.code()) << " on " << error.what() << '\n'
            << monkey.screen();
    } catch (const std::exception& error) {
        // The monkey's own exception about a screen with no way out arrives here as well.
        ADD_FAILURE() << error.what() << '\n' << monkey.screen();
    }
    return false;
}

}  // namespace kova::test
