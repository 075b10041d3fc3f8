/*
 * Decides whether an intake may take a file from a folder it shares with others, by the file's
 * top-level "format" and its name. intakeClaimsFile() finds the asking intake in a fixed table,
 * reads the format with automationFileFormat() and refuses only when another entry both takes that
 * format in and lists that name. Apart from the table nothing is cached, so the file is read again
 * each time its format is needed.
 */
#include "AutomationIntakeFormats.h"

#include <talv/plugins/RegularFile.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

namespace talv {
namespace plugins {

namespace {

struct SharedIntake
{
    const char *type;
    QStringList patterns; // the names it lists, as in its own listing
    QStringList formats;  // what it takes in
};

const QList<SharedIntake> &sharedIntakes()
{
    // Built at the first call and never changed, so the entry addresses that intakeClaimsFile()
    // compares stay valid.
    static const QList<SharedIntake> intakes {
        { "hotfolder", { QStringLiteral("*.json"), QStringLiteral("*.talvjob") },
            { QStringLiteral("TALV_AUTOMATION_JOB"), QStringLiteral("TALV_FILE_PRINT_JOB"),
                QStringLiteral("TALV_REPRINT_JOB"), QStringLiteral("TALV_PRODUCTION_TICKET") } },
        { "rest_api", { QStringLiteral("*.json"), QStringLiteral("*.api.json") },
            { QStringLiteral("TALV_AUTOMATION_JOB"), QStringLiteral("TALV_REST_API_REQUEST") } },
        { "webhook", { QStringLiteral("*.json"), QStringLiteral("*.webhook.json") },
            { QStringLiteral("TALV_AUTOMATION_JOB"), QStringLiteral("TALV_WEBHOOK_EVENT") } },
    };
    return intakes;
}

bool listsName(const SharedIntake &intake, const QString &fileName)
{
    for (const QString &pattern : intake.patterns) {
        const QRegularExpression wildcard(
            QRegularExpression::wildcardToRegularExpression(pattern), QRegularExpression::CaseInsensitiveOption);
        if (wildcard.match(fileName).hasMatch())
            return true;
    }
    return false;
}

} // namespace

QString automationFileFormat(const QString &path)
{
    // A file of an intake folder, where anything may lie: a regular file of a job's size only.
    QByteArray bytes;
    if (!talv::plugins::readRegularFile(path, talv::plugins::kMaxSharedJobFileBytes, &bytes))
        return QString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QString();
    const QJsonValue format = document.object().value(QLatin1String("format"));
    return format.isString() ? format.toString() : QString();
}

bool intakeClaimsFile(const QString &intakeType, const QString &path)
{
    const SharedIntake *self = nullptr;
    for (const SharedIntake &intake : sharedIntakes()) {
        if (intakeType == QLatin1String(intake.type))
            self = &intake;
    }
    if (!self)
        return true;
    const QString format = automationFileFormat(path);
    // A format that several intakes take in, such as "TALV_AUTOMATION_JOB", is claimed by each of
    // them; the one that moves the file first has it.
    if (format.isEmpty() || self->formats.contains(format))
        return true;
    const QString fileName = QFileInfo(path).fileName();
    for (const SharedIntake &other : sharedIntakes()) {
        // Both conditions count. Asked by "rest_api", "a.json" with "TALV_WEBHOOK_EVENT" is
        // refused, as "webhook" takes it in and lists "*.json". Asked by "hotfolder", "a.talvjob"
        // with that format is claimed, since "webhook" would never list it.
        if (&other != self && other.formats.contains(format) && listsName(other, fileName))
            return false;
    }
    return true;
}

QString leftForAnotherIntakeMessage(const QString &path)
{
    // Both values go into one arg() call, so a "%2" inside the file name is not taken for a
    // placeholder.
    return QStringLiteral("'%1' holds a %2, which another automation intake takes in; it was left where it is.")
        .arg(QFileInfo(path).fileName(), automationFileFormat(path));
}

} // namespace plugins
} // namespace talv
