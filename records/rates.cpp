/*
 * Describes the table of reason codes, each with its comment, and opens it through the toolkit's
 * Table.
 */
#include "records/rates.h"

namespace kova {

Table reasonOpen(Console& console, Files& files) {
    // The two fields fill the record, 2 + 30 = 32. sortFld and indexed are not set, so their
    // defaults apply.
    TableDef definition{
        .fileName = "REASONCD.DAT",
        .recLen = ReasonRec::length,
        .fields =
            {
                {ReasonRec::code, "L0", "ENTER REASON CODE : "},
                {ReasonRec::comment, "L1", "ENTER REASON/COMMENT FOR \\1 : "},
            },
        .sharing = Sharing::InNetwork,
        .view = {.row = 5,
                 .col = 24,
                 .height = 10,
                 .shown = 2,
                 .nAsk = 2,
                 .name = "REASON CODE",
                 .sortName = "REASON CODE"},
    };
    return {console, files, std::move(definition)};
}

}  // namespace kova
