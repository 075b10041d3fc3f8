#pragma once

#include <QJsonObject>
#include <QString>

namespace quorvel::production {

// One proof record file as the Proof Approval dialog listed it: the queue it was found in and
// the record as read at that moment.
struct ProofListEntry
{
    // Translated queue label, such as "Draft".
    QString queueLabel;
    // Status word of the folder, such as "draft".
    QString status;
    QString filePath;
    QJsonObject record;
    // Why the file could not be read as a record (English, after "it"); empty when it was.
    QString problem;
};

} // namespace quorvel::production
