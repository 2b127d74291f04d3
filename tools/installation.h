#pragma once

// The files that an installation needs and that neither program writes. tools/main.cpp describes the text of
// each. A source with a mistake throws FaultySource and a failed write DiskError; both change nothing.

#include <string>

#include "toolkit/files/files.h"
#include "tools/source.h"

namespace kova {

/// Changes the installation values of COMPANY that the source names.
void installCompany(Files& files, const Source& source);
/// Replaces the fiscal periods.
void installFiscal(Files& files, const Source& source);
/// Sets the directory for the spreadsheet file, or takes it away if the source names none.
void installSpreadsheet(Files& files, const Source& source);
/// Names users in PEERLIST and leaves their presence and calls alone. That file is outside all transactions,
/// so a failed write may leave some names changed.
void installUsers(Files& files, const Source& source);

/// The bytes of ATYPES.DAT.
std::string packAircraftTypes(const Source& source);
/// The bytes of a sign-on block.
std::string packSignOn(const Source& source);
/// The bytes of a printer code file. A control string that the source does not name is the usual one.
std::string packPrinterCodes(const Source& source);

}  // namespace kova
