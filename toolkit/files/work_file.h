#pragma once

#include <string_view>

#include "toolkit/files/files.h"

namespace kova {

/// A work file that starts empty and is deleted when it goes out of scope.
class WorkFile : public RecordFile {
public:
    WorkFile(Files& files, std::string_view name, int recordLength)
        : RecordFile(files.createWork(name, recordLength)), files_(files) {}
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;
    ~WorkFile() { files_.removeWork(name()); }

private:
    Files& files_;
};

}  // namespace kova
