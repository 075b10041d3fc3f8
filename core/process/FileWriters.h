#pragma once

#include <QString>

namespace talv::process {

// Whether a program on this machine still holds the file open for writing: a writer that pauses
// half-way through a job file (a slow network copy, a script between two writes) keeps its
// handle, and what it writes later goes wherever the file has been moved. Only the processes
// this one may look at count (those of the same user); Unknown when none of them could be told.
enum class FileWriters {
    None, // no process that could be looked at has it open for writing
    Writing, // some process has it open for writing
    Unknown, // this system does not tell
};

FileWriters fileWriters(const QString &path);

} // namespace talv::process
