/*
 * Describes the passenger and client tables: the file, the fields with their prompts, and the
 * layout of the list on screen. Each function fills a TableDef from the field positions of its
 * record type and hands it to a new Table. The passenger layout also depends on the company's
 * PaxWidths, so code that reads those two fields must use the same widths as openPassen was given.
 */
#include "records/passengers.h"

namespace kova {

Table openPassen(Console& console, Files& files, const PaxWidths& widths) {
    using R = PassengerRec;
    // The fields fill all 150 characters without a gap only if the two widths add up to 14, the
    // width of companyDept. Eleven fields have prompts, in step with nAsk; spare has none and just
    // completes the record.
    TableDef definition{
        .fileName = "PASSEN.DAT",
        .recLen = R::length,
        .fields =
            {
                {R::code, "L0", "ENTER PASSENGER ID : "},
                {R::name, "L1", "ENTER PASSENGER NAME (LAST, FIRST) FOR \\1 : "},
                {R::company(widths), "L1", "ENTER COMPANY NAME FOR \\2 : "},
                {R::department(widths), "L1", "ENTER DEPT CODE FOR \\2 : "},
                {R::employeeClass, "L1",
                 "ENTER EMPLOYEE CODE, C=CONTROL/KEY, E=EMPLOYEE or N=NON-EMPLOYEE: "},
                {R::phone, "L1", "ENTER PHONE NO. FOR \\2 : "},
                {R::alternatePhone, "L1", "ENTER ALTERNATE PHONE NO. FOR \\2 : "},
                {R::nationality, "L1", "ENTER NATIONALITY FOR \\2 : "},
                {R::birthDate, "L1", "ENTER DATE OF BIRTH FOR \\2 : "},
                {R::passport, "L1", "ENTER PASSPORT NUMBER FOR \\2 : "},
                {R::weight, "R1", "ENTER PASSENGER WEIGHT FOR \\2 : "},
                {R::spare},
            },
        .sortFld = 2,
        .indexed = true,
        .view = {.row = 10,
                 .col = 18,
                 .height = 10,
                 .shown = 5,
                 .nAsk = 11,
                 .name = "PASSENGER ID",
                 .sortName = "PASSENGER NAME"},
    };
    return {console, files, std::move(definition)};
}

Table openClients(Console& console, Files& files) {
    using R = ClientRec;
    // Designated initializers must stay in the order in which the members are declared. codeShow
    // and options are set here, while the passenger table leaves both at their defaults.
    TableDef definition{
        .fileName = "CLIENTS.KQ",
        .recLen = R::length,
        .fields =
            {
                {R::code, "L0", "Enter Company Code: "},
                {R::name, "L1", "Enter Company Name for \\1: "},
                {R::contact, "L1", "Enter Primary Contact: "},
                {R::phone, "L1", "Enter Contact Phone Number: "},
                {R::needsCopilot, "L16", "Does This Client Require a Co-Pilot: "},
                {R::spare},
            },
        .sortFld = 2,
        .indexed = true,
        .view = {.row = 10,
                 .col = 5,
                 .height = 10,
                 .shown = 5,
                 .nAsk = 5,
                 .codeShow = 1,
                 .name = "CLIENT ID",
                 .sortName = "CLIENT NAME",
                 .options = "6789"},
    };
    // The definition is moved because it is local and not used again.
    return {console, files, std::move(definition)};
}

}  // namespace kova
