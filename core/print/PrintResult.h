#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace talv::print {

// The outcome of one printFile() call. Every printFile() resets it first, so a result
// never carries data of an earlier call.
struct PrintResult
{
    bool ok = false; // the job was handed over
    QString jobId;
    QString outputPath; // where the job's file ended up, when the backend writes one
    QStringList warnings;
    QStringList errors; // in the order they arose
    QVariantMap metadata;

    void reset() { *this = PrintResult(); }
};

} // namespace talv::print
