/*
 * Shows the crew list with three pages for each member: ops, personal data and times by aircraft
 * type. crewDb keeps one CrewScreen and gives browse one view after another, as F6 and F7 choose,
 * until another key ends the loop. For a revision or a new member the screen opens a working copy
 * of the member's types, lets DatabaseScreen run the pages, and closes the copy afterwards. The
 * save falls in between, where tblHook3 first moves the type file to a changed code and then
 * writes the types.
 */
#include "flightlog/databases/crew_hooks.h"
#include "flightlog/databases/database_screen.h"
#include "flightlog/databases/databases.h"
#include "flightlog/databases/member_times_page.h"
#include "flightlog/databases/own_files.h"
#include "flightlog/field_rules.h"

namespace kova {
namespace {

using R = CrewRec;

constexpr RecordField totalField(int row, int col, CrewTotal total) {
    return {row, col, R::total(total), FieldKind::Duration};
}

constexpr RecordField opsFields[] = {
    {3, 41, R::code},
    {4, 41, R::name},
    {5, 41, R::title},
    {5, 77, R::flightCrew, FieldKind::YesNo},
    {6, 41, R::address},
    {7, 41, R::city},
    {7, 68, R::state},
    {8, 41, R::zipCode},
    {8, 66, R::phone},
    totalField(12, 46, CrewTotal::Day),
    totalField(13, 46, CrewTotal::Night),
    totalField(14, 46, CrewTotal::Instrument),
    totalField(15, 46, CrewTotal::Hood),
    totalField(16, 46, CrewTotal::Simulator),
    totalField(17, 46, CrewTotal::PilotInCommand),
    totalField(18, 46, CrewTotal::SecondInCommand),
    totalField(19, 46, CrewTotal::FlightEngineer),
    totalField(20, 46, CrewTotal::Instructor),
    totalField(21, 46, CrewTotal::AllFlying),
    totalField(12, 71, CrewTotal::SingleEngine),
    totalField(13, 71, CrewTotal::MultiEngine),
    totalField(14, 71, CrewTotal::Turbine),
    totalField(15, 71, CrewTotal::Jet),
    totalField(16, 71, CrewTotal::Helicopter),
    {20, 71, R::lastFlight, FieldKind::Date},
    {21, 71, R::cutOff, FieldKind::Date},
};

constexpr RecordField personalFields[] = {
    {5, 44, R::employeeNumber},    {5, 66, R::hireDate, FieldKind::Date},
    {6, 44, R::passport},          {6, 66, R::passportExpiry, FieldKind::Date},
    {7, 44, R::nationality},       {8, 44, R::birthDate},
    {8, 66, R::mobilePhone},       {9, 44, R::emergencyContact},
    {11, 55, R::certificate},      {11, 67, R::certificateNumber},
    {12, 55, R::otherCertificate}, {12, 67, R::otherCertificateNumber},
    {13, 55, R::medicalClass},     {13, 70, R::medicalDate, FieldKind::Date},
    {14, 55, R::ratings},          {15, 55, R::flightReview, FieldKind::Date},
    {16, 55, R::checkRideType},    {16, 70, R::checkRideDate, FieldKind::Date},
    {19, 37, R::remarks(1)},       {20, 37, R::remarks(2)},
    {21, 37, R::remarks(3)},
};

// Captions are only shown here; the code and name are typed on the ops page.
constexpr RecordField personalCaptions[] = {{3, 41, R::code}, {4, 41, R::name}};

constexpr PageLayout opsLayout{ScreenId::CrewOps, opsFields, {}, firstPageKeys, firstPageMask};
constexpr PageLayout personalLayout{ScreenId::CrewPersonal, personalFields, personalCaptions,
                                    "F1=Continue     F3=Previous Screen     F10=Cancel/Quit", laterPageMask};

constexpr ListView opsView{0, "F1/10=Quit  F3=Add  F4=Delete  F5=Revise  F6=Personal Screen  F7=Member Times",
                           "289"};
constexpr ListView personalView{1, "F1/10=Quit  F5=Revise  F6=Ops Screen  F7=Member Times", "23489"};
constexpr ListView timesView{2, "F1/10=Quit  F5=Revise  F6=Ops Screen  F7=Personal Screen", "23489"};

class OpsPage : public KeyPage {
public:
    explicit OpsPage(TripKeep& app) : KeyPage(app.station, opsLayout, app.crew), app_(app) {}

    /// Only a logsheet sets the date of the last flight.
    Key edit(std::string& draft, std::string_view original) override {
        // The date is blank in the draft while the form runs.
        setField(draft, R::lastFlight, "");
        const Key key = KeyPage::edit(draft, original);
        // Taken from the original whatever key ended the page, so a date typed here is dropped. A
        // new member's original is blank, and so the date stays blank.
        setField(draft, R::lastFlight, bytesAt(original, R::lastFlight));
        return key;
    }

private:
    // The same rule as in CrewHooks::tblHook1, but a fault is reported on the form's key field.
    Verdict checkNewKey(const std::string& code) override {
        const std::optional<std::string> fault = crewCodeFault(app_, code);
        return fault ? refuseField(form_, keyField, *fault) : Verdict::Accepted;
    }

    TripKeep& app_;
};

/// A member's record and type file are saved together.
class CrewScreen : public DatabaseScreen {
public:
    // The base class is built before the members, so it receives the addresses of pages that are
    // not constructed yet and may only store them. Their order gives the page numbers in the
    // views: 0 for ops, 1 for personal data, 2 for times.
    explicit CrewScreen(TripKeep& app)
        : DatabaseScreen(app.console, app.crew, {.row = 4, .col = 2, .height = 9, .shown = 2},
                         {&ops_, &personal_, &times_}),
          rules_(app),
          ops_(app),
          personal_(app.station, personalLayout),
          times_(app.station) {}

    void tblHook3(const TableRow& row, const std::optional<TableRow>& old) override {
        // The renaming must come first: done after the save, it would copy the old file over the
        // types just written.
        rules_.tblHook3(row, old);
        times_.typeEditSave(row.as<R>()[R::code]);
    }

    void tblHook4(const TableRow& row) override { rules_.tblHook4(row); }

private:
    std::optional<int> recEdit(const std::optional<TableRow>& chosen) override {
        const std::string code = chosen ? chosen->as<R>()[R::code] : "";
        // A row without a code has no member to revise, so the list stays where it is.
        if (chosen && isBlank(code)) return std::nullopt;
        // The times page and tblHook3 both use this copy and throw if there is none, so it stays
        // open until the pages and the save are done.
        times_.typeEditOpen(code);
        const std::optional<int> number = DatabaseScreen::recEdit(chosen);
        times_.typeEditClose();
        return number;
    }

    CrewHooks rules_;
    OpsPage ops_;
    RecordPage personal_;
    MemberTimesPage times_;
};

/// Where a key leads from a view; null when it leaves the screen.
const ListView* viewAfter(const ListView* view, Key key) {
    // F6 leads to the ops view from both other views, and F7 leads to the times from both others.
    // From the times, F7 goes to the personal data, so pressing F7 twice in the ops view ends
    // there.
    if (key == Key::F6) return view == &opsView ? &personalView : &opsView;
    if (key == Key::F7) return view == &timesView ? &personalView : &timesView;
    return nullptr;
}

}  // namespace

void crewDb(TripKeep& app) {
    app.console.clear();
    app.console.printAt(1, 10, Clr::Status, "Crew Database");
    app.console.printAt(2, 2, Clr::Data, "ID  Crewmember Name");
    CrewScreen screen(app);
    // The same screen serves every view, so the current member stays chosen when the view changes.
    for (const ListView* view = &opsView; view != nullptr;) view = viewAfter(view, screen.browse(*view));
}

}  // namespace kova
