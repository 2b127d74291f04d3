#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "sample/department.h"
#include "sample/trip_builder.h"
#include "tests/rig/ops_tally_test.h"

namespace kova::test {

/// A test of a report, from the books to the finished text:
///
///     keepBooks([](TripKeep& books) {
///         sample::addAircraft(books, {.registration = "N100KV"});
///         sample::TripBuilder(900514, "101").leg("KTEB", "KBED", 160).save(books, "N100KV");
///     });
///     start([&] { fuelRpt(app, "Fuel Purchase"); });
///     choosesAll();
///     entersRange("5/1/90", "5/31/90");
///     expectReport("fuel/expected/may.txt");
class ReportTest : public OpsTallyTest {
protected:
    /// Lets the recordkeeping program work on the data, and starts the reports program afresh.
    void keepBooks(const std::function<void(TripKeep& books)>& work);

    /// Changes one field of the company file, and starts the reports program afresh:
    ///
    ///     setCompany<ReportOptions>(ReportOptions::rptTimeFmt, '2');
    template <class Layout, class Field>
    void setCompany(Field field, typename Field::Value value) {
        {
            RecordFile file = openCompany(files);
            auto record = file.get<Layout>(Layout::number);
            if (!record.isSet()) record = Layout();
            record.set(field, value);
            file.put(Layout::number, record);
        }
        restart(settings.switches.words);
    }
    /// Divides the passengers' 14 characters between company and department.
    void setCompanyWidth(int width);

    /// On the aircraft or the passenger screen: everything, or the items with these keys.
    void choosesAll() { user.presses(Key::F3); }
    void chooses(std::initializer_list<std::string_view> keys);
    /// On the date screen. A passenger report's filters follow in the order of their fields.
    void entersRange(std::string_view first, std::string_view last,
                     std::initializer_list<std::string_view> filters = {});
    /// On the period screen: five months, of which an empty one stays as offered.
    void entersPeriods(std::initializer_list<std::string_view> months = {});
    void entersCities(std::string_view departure = {}, std::string_view destination = {});

    bool inViewer() const;
    /// The text that the viewer is offering. Lines end in "\n" without trailing blanks, and the printer's
    /// control strings read <FF>, <COMPRESSED> and <NORMAL>.
    std::string reportText();
    /// Compares that text with a file, named from tests/. A text that differs is left where the failure says.
    void expectReport(std::string_view expectedFile);
    void leavesViewer() { user.presses(Key::F10); }

private:
    /// Replaces the texts of a form's fields in turn, and leaves it with F1.
    void fillsForm(const std::vector<std::string_view>& texts);
};

}  // namespace kova::test
