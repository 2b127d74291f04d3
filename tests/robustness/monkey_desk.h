#pragma once

#include <set>
#include <string>

#include "tests/rig/fake_devices.h"
#include "tests/rig/faulty_disk.h"
#include "tests/rig/paths.h"
#include "tests/rig/snapshot.h"
#include "tests/robustness/monkey.h"

namespace kova::test {

/// Whatever path is typed for output, the file goes into one scratch directory.
class FencedDisk : public FaultyDisk {
public:
    using FaultyDisk::FaultyDisk;

    std::unique_ptr<DiskFile> open(Place place, std::string_view name, OpenMode mode) override;

    std::set<std::string> opened;  ///< the names asked for in the data directory

private:
    ScratchDirectory output_;
};

/// A monkey with both programs and a data directory of its own. The seed also decides the company's options
/// and the switches. Commands are never run.
class MonkeyDesk {
public:
    MonkeyDesk(const Snapshot& files, unsigned seed);

    /// Turns security and network mode on or off.
    void setNetwork(bool on);
    /// Starts the programs, and starts them again, until the monkey has spent its keys on this item and left.
    void visit(Choice item);

    Dice dice;
    FixedClock clock;
    Monkey monkey{dice, clock};
    ScratchDirectory data;
    FencedDisk disk{data.path(), binDirectory()};
    FakePrinters printers;
    bool mayEndOnError = false;  ///< whether a program that stops with a message has done right

private:
    void chooseOptions();
    void chooseSwitches();
    void ring();
    template <class Layout>
    void setOption(int position, std::string_view text);
    /// True when the program hands over to the other.
    bool run(bool reports);

    FakeHost host_;
    Switches switches_;
};

}  // namespace kova::test
