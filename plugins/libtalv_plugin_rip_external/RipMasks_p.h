#pragma once

#include <talv/plugins/RipJob.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace rip {

// One ink's masks as a job names them: the white plate (the `white` map) or one entry of the
// colour's "spotSeparations". A RIP package names a file per payload sheet ("sheetMasks") and the
// first sheet's again as "maskPath"; older jobs name "maskPath" alone.
struct InkMasks
{
    int separation = -1; // index in "spotSeparations"; -1 for the white plate
    QVariantMap map; // the white map or the separation's entry
    QString maskPath; // as named; may be empty
    bool hasSheetMasks = false;
    QStringList sheetMasks; // as named, one per payload sheet

    bool isWhite() const { return separation < 0; }
    // "white plate" or "spot colour 'Gold'", for messages.
    QString description() const;
    // The names in the job, "maskPath" first, each once.
    QStringList names() const;
};

// Every ink of the job that names a mask, the white plate first. False, with the reason, when a
// mask entry is not a file name.
bool jobMasks(const talv::plugins::RipJob &job, QList<InkMasks> *masks, QString *error);

// The file a name of the job stands for (a mask, a profile): a relative name lies in the
// payload's folder, as a RIP package keeps its files beside its payload.
QString packageFile(const talv::plugins::RipJob &job, const QString &name);

// The job with the names of its package's files made whole: every mask name, and each colour
// profile name that is a file beside the payload. The bridge's own job file lies in the output
// folder, where a package's relative names would name nothing; other names stay as given.
talv::plugins::RipJob withPackageFiles(const talv::plugins::RipJob &job);

// Every distinct mask file of the job, in the order the job names them.
QStringList maskFiles(const talv::plugins::RipJob &job, const QList<InkMasks> &masks);

// False, naming the first mask file that is not there, when any is missing: a RIP given the
// job would print sheets without their plates.
bool checkMaskFiles(const talv::plugins::RipJob &job, const QList<InkMasks> &masks, QString *error);

// Copies a file whole to a new file `to`, which must not exist; what the copy leaves on failure
// is the caller's to remove.
bool copyWhole(const QString &from, const QString &to);

} // namespace rip
