/*
 * Reads the mask file names out of a job's white and colour maps, resolves them against the
 * payload's folder and reports those that are missing. jobMasks builds the InkMasks list, and
 * maskFiles and checkMaskFiles then take that list together with the same job, since the names in
 * it are kept as given and are resolved by packageFile at each use. withPackageFiles needs no such
 * list: it rewrites the names in a copy of the job's own maps. No state is kept between calls.
 */
#include "RipMasks_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using talv::plugins::RipJob;

namespace rip {

namespace {

const QString maskPathKey = QStringLiteral("maskPath");
const QString sheetMasksKey = QStringLiteral("sheetMasks");

// A QStringList in a QVariant has its own type id, so both are accepted; toList() converts either
// one.
bool isList(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::QVariantList || type == QMetaType::QStringList;
}

// The masks one map names; false when "sheetMasks" is there but is not a list of names.
bool readInk(InkMasks *ink, QString *error)
{
    ink->maskPath = ink->map.value(maskPathKey).toString();
    // A missing key is valid and leaves hasSheetMasks false, while an empty list sets it with no
    // names in sheetMasks.
    if (!ink->map.contains(sheetMasksKey))
        return true;
    const QVariant value = ink->map.value(sheetMasksKey);
    if (!isList(value)) {
        *error = QStringLiteral("RIP job %1 \"sheetMasks\" is not a list of mask files.").arg(ink->description());
        return false;
    }
    ink->hasSheetMasks = true;
    const QVariantList list = value.toList();
    // The position in the list is the sheet, so a bad entry fails the whole ink: skipping it would
    // shift each later mask to the wrong sheet. Messages count from 1, so index 0 is sheet 1.
    for (int i = 0; i < list.size(); ++i) {
        const QVariant &entry = list.at(i);
        const QString name = entry.typeId() == QMetaType::QString ? entry.toString() : QString();
        if (name.isEmpty()) {
            *error = QStringLiteral("RIP job %1 mask of sheet %2 names no file.")
                         .arg(ink->description(), QString::number(i + 1));
            return false;
        }
        ink->sheetMasks.append(name);
    }
    return true;
}

} // namespace

QString InkMasks::description() const
{
    if (isWhite())
        return QStringLiteral("white plate");
    const QString name = map.value(QStringLiteral("name")).toString();
    return name.isEmpty() ? QStringLiteral("spot separation %1").arg(separation + 1)
                          : QStringLiteral("spot colour '%1'").arg(name);
}

QStringList InkMasks::names() const
{
    QStringList all;
    if (!maskPath.isEmpty())
        all.append(maskPath);
    // Sheets may share a mask: "a" with sheets "a", "b", "a" gives "a", "b". The sheet order
    // survives only in sheetMasks.
    for (const QString &name : sheetMasks) {
        if (!all.contains(name))
            all.append(name);
    }
    return all;
}

// On failure the list may already hold the inks read before the bad one, so use it only after
// true.
bool jobMasks(const RipJob &job, QList<InkMasks> *masks, QString *error)
{
    masks->clear();
    InkMasks white;
    white.map = job.white;
    if (!readInk(&white, error))
        return false;
    if (!white.names().isEmpty())
        masks->append(white);

    const QVariantList separations = job.color.value(QStringLiteral("spotSeparations")).toList();
    for (int i = 0; i < separations.size(); ++i) {
        if (separations.at(i).typeId() != QMetaType::QVariantMap)
            continue;
        InkMasks spot;
        // The index counts skipped entries too, so it still points into the job's own list: with a
        // non-map at 0, the map at 1 gets separation 1.
        spot.separation = i;
        spot.map = separations.at(i).toMap();
        if (!readInk(&spot, error))
            return false;
        if (!spot.names().isEmpty())
            masks->append(spot);
    }
    return true;
}

QString packageFile(const RipJob &job, const QString &name)
{
    if (QDir::isAbsolutePath(name))
        return name;
    return QDir(QFileInfo(job.inputPath).path()).filePath(name);
}

RipJob withPackageFiles(const RipJob &job)
{
    RipJob whole = job;
    // Values of an unexpected type are left untouched here; this function has no way to report
    // them, and jobMasks does that for mask lists.
    const auto inkFiles = [&job](QVariantMap &ink) {
        const QVariant named = ink.value(maskPathKey);
        const QString maskPath = named.typeId() == QMetaType::QString ? named.toString() : QString();
        if (!maskPath.isEmpty())
            ink.insert(maskPathKey, packageFile(job, maskPath));
        const QVariant sheets = ink.value(sheetMasksKey);
        if (!isList(sheets))
            return;
        QVariantList files = sheets.toList();
        for (QVariant &file : files) {
            if (file.typeId() == QMetaType::QString && !file.toString().isEmpty())
                file = packageFile(job, file.toString());
        }
        ink.insert(sheetMasksKey, files);
    };
    inkFiles(whole.white);

    const QString separationsKey = QStringLiteral("spotSeparations");
    if (whole.color.value(separationsKey).typeId() == QMetaType::QVariantList) {
        QVariantList separations = whole.color.value(separationsKey).toList();
        for (QVariant &separation : separations) {
            if (separation.typeId() != QMetaType::QVariantMap)
                continue;
            QVariantMap map = separation.toMap();
            inkFiles(map);
            // toMap() and toList() return copies, so the changed map must go back into the list
            // and the list into the colour map, or the new paths would be lost.
            separation = map;
        }
        whole.color.insert(separationsKey, separations);
    }
    for (const char *key : { "sourceIccPath", "destinationIccPath" }) {
        const QString name = whole.color.value(QLatin1String(key)).toString();
        if (name.isEmpty() || QDir::isAbsolutePath(name))
            continue;
        const QString file = packageFile(job, name);
        // Unlike a mask name, a profile name is changed only if the file exists, as it may mean
        // something other than a file beside the payload.
        if (QFileInfo(file).isFile())
            whole.color.insert(QLatin1String(key), file);
    }
    return whole;
}

QStringList maskFiles(const RipJob &job, const QList<InkMasks> &masks)
{
    QStringList files;
    for (const InkMasks &ink : masks) {
        for (const QString &name : ink.names()) {
            // Duplicates are compared after resolving, so a relative and an absolute name of one
            // file can count once.
            const QString source = packageFile(job, name);
            if (!files.contains(source))
                files.append(source);
        }
    }
    return files;
}

bool checkMaskFiles(const RipJob &job, const QList<InkMasks> &masks, QString *error)
{
    for (const InkMasks &ink : masks) {
        for (const QString &name : ink.names()) {
            const QString source = packageFile(job, name);
            if (QFileInfo(source).isFile())
                continue;
            // The first sheet using the name is reported; -1 means that only "maskPath" has it.
            // Sheets "a", "b" with "b" missing gives sheet 2.
            const int sheet = ink.sheetMasks.indexOf(name);
            const QString which = sheet < 0 ? ink.description()
                                            : QStringLiteral("%1 for sheet %2").arg(ink.description(), QString::number(sheet + 1));
            *error = QStringLiteral("RIP job mask file of the %1 is missing: %2. Nothing was handed to the "
                                    "RIP; export the RIP package again.")
                         .arg(which, QDir::toNativeSeparators(source));
            return false;
        }
    }
    return true;
}

bool copyWhole(const QString &from, const QString &to)
{
    QFile in(from);
    QFile out(to);
    // The source is opened first, so an unreadable one leaves no empty target behind.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    for (;;) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty())
            break;
        if (out.write(chunk) != chunk.size())
            return false;
    }
    // An empty chunk ends the loop at the end of the file and on a read error alike, so only
    // in.error() tells a full copy from a cut one. Buffered bytes can still fail to reach the
    // disk, hence the checks on flush and after close.
    if (in.error() != QFileDevice::NoError || !out.flush())
        return false;
    out.close();
    return out.error() == QFileDevice::NoError;
}

} // namespace rip
