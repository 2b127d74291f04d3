#pragma once

// The work files that lie between the trip files and the text of a passenger report.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "records/charges.h"
#include "reports/common/code_table.h"
#include "reports/common/figures.h"
#include "reports/common/lookups.h"
#include "reports/common/work_records.h"

namespace kova {

/// Within a leg the lines sort in the order of these letters.
enum class LineKind : char {
    Requester = 'C',
    RequesterAboard = 'R',  ///< the requester's own passenger line
    Authorizer = 'W',
    Passenger = '\xFF',
};

/// One passenger on one leg, or the requester or authorizer who is the leg's party.
struct PaxWorkRec : Record<85> {
    /// These two sort last, so that a department's own lines follow those of its parties.
    static constexpr std::string_view ungrouped = "\xFF\xFF\xFF\xFF\xFF";
    static constexpr char notRequested = '\xFF';
    static constexpr char requested = 'R';

    static constexpr TextField chargeToKey{1, 14};
    static constexpr TextField groupPassenger{15, 5};  ///< the party under whom the line is listed
    static constexpr CharField requesterFlag{20};
    static constexpr TextField dateKey{21, 6};
    static constexpr TextField aircraft{27, 8};
    static constexpr TextField logNumber{35, 5};
    static constexpr TextField leg{40, 2};
    static constexpr LetterField<LineKind> kind{42};
    static constexpr TextField passenger{43, 5};  ///< blank on a party's line
    static constexpr PackedField charge{48};
    static constexpr LetterField<Purpose> purpose{52};
    static constexpr LetterField<ChargeMethod> method{53};
    static constexpr TextField reason{54, 2};
    static constexpr TextField from{56, 4};
    static constexpr TextField to{60, 4};
    static constexpr TextField time{64, 5};     ///< " 1:05"
    static constexpr PackedField distance{69};  ///< in the company's unit
    static constexpr TextField chargeTo{73, 5};
    static constexpr CharField legTypeDigit{78};

    static constexpr TextField groupKey = stretch(chargeToKey, requesterFlag);
    static constexpr TextField legKey = stretch(chargeToKey, leg);  ///< one leg within one group
    static constexpr TextField sortKey = stretch(chargeToKey, kind);

    bool isParty() const {
        return (*this)[kind] == LineKind::Requester || (*this)[kind] == LineKind::Authorizer;
    }
    bool hasPassenger() const { return !isBlank(passenger); }
    bool grouped() const { return (*this)[groupPassenger] != ungrouped; }
    int legType() const { return (*this)[legTypeDigit] - '0'; }
    int minutes() const { return minutesOf((*this)[time]); }
};

/// One SIFL charge, which the passenger summary lists apart.
struct SiflWorkRec : Record<50> {
    static constexpr TextField dateKey{1, 6};
    static constexpr TextField passenger{7, 5};
    static constexpr TextField from{12, 4};
    static constexpr TextField to{16, 4};
    static constexpr PackedField charge{20};
    static constexpr TextField chargeTo{24, 5};
    static constexpr TextField chargeToKey{29, 14};

    static constexpr TextField sortKey{1, 14};
};

/// The totals of one group of the passenger summary.
struct ChgSumRec : Record<74> {
    static constexpr TextField groupPassenger{1, 5};  ///< blank for a department
    static constexpr TextField name{6, 27};
    static constexpr Int32Field legs{33};
    static constexpr Int32Field passengers{37};
    static constexpr FloatField paxDistance{41};
    static constexpr Int32Field minutes{45};
    static constexpr FloatField legDistance{49};
    static constexpr DoubleField charges{53};
    static constexpr TextField chargeToKey{61, 14};
};

/// How far and how long passengers have flown, added up line by line in the order of the lines.
class PaxTravels {
public:
    struct Travel {
        double distance = 0;  ///< a whole number
        std::int64_t minutes = 0;
    };

    void add(const PaxWorkRec& line);
    int lineCount() const { return lineCount_; }
    /// By passenger code.
    std::map<std::string, Travel> byCode() const;

private:
    CodeTable<Travel> travels_;  ///< by the bytes of the passenger's code
    int lineCount_ = 0;
    // The lines of a leg follow each other and share its distance and time, which are read once for them.
    PaxWorkRec leg_;
    double legDistance_ = 0;
    int legMinutes_ = 0;
};

/// What the extraction has found.
struct PaxWork {
    explicit PaxWork(OpsTally& program)
        : lines(program, "TEMP.RPT"), siflLines(program, "TEMP.SLF"), passengers(program.passengers) {}

    WorkRecords<PaxWorkRec> lines;       ///< of the passenger summary and the SIFL summary
    WorkRecords<SiflWorkRec> siflLines;  ///< of the passenger summary only
    PaxTravels travels;                  ///< of the survey, which needs no more of its lines
    PassengerLookups passengers;         ///< each looked up once for all the aircraft

    bool empty() const { return lines.count() == 0 && siflLines.count() == 0 && travels.lineCount() == 0; }
};

}  // namespace kova
