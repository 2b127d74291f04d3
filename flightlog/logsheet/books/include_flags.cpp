#include "flightlog/logsheet/books/include_flags.h"

namespace kova {

std::string lastIncludeFlags(Files& files, const LogAircraft& aircraft) {
    const auto file = files.openExisting(aircraft.names.incFileName, IncludeRec::length, Sharing::Always);
    // Older data has no such file, and the last flags in the first extension record.
    const std::string flags = file ? file->get<IncludeRec>(1)[IncludeRec::flags]
                                   : aircraft.tripXFile.get<TripXHdr>(1)[TripXHdr::includeFlags];
    const bool usable = !isBlank(flags) && flags.find_first_not_of("YN ") == std::string::npos;
    return usable ? flags : repeated('Y', IncludeRec::length);
}

void keepIncludeFlags(Files& files, const LogAircraft& aircraft, const Trip& trip) {
    RecordFile file = files.opener(aircraft.names.incFileName, IncludeRec::length, Sharing::Always);
    file.put(1, recordOf<IncludeRec>(trip.extension[TripXHdr::includeFlags]));
}

}  // namespace kova
