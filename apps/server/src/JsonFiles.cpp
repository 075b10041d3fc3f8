#include "JsonFiles.h"

#include <talv/plugins/DataValueText.h>
#include <talv/plugins/DurableFile.h>
#include <talv/plugins/RegularFile.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>

#include <cmath>

namespace talv {
namespace server {

void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

bool readJsonFileBytes(const QString &path, QByteArray *bytes, QString *reason)
{
    return talv::plugins::readRegularFile(path, kMaxJsonFileBytes, bytes, reason);
}

bool readJsonObjectFile(const QString &path, QJsonObject *object, QString *error)
{
    QByteArray bytes;
    QString reason;
    if (!readJsonFileBytes(path, &bytes, &reason)) {
        // A missing file keeps the short message callers show; other refusals say why.
        setError(error,
            QFileInfo::exists(path) ? QStringLiteral("could not read JSON file '%1' (%2).").arg(path, reason)
                                    : QStringLiteral("could not read JSON file '%1'.").arg(path));
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        setError(error, QStringLiteral("file '%1' must be a JSON object.").arg(path));
        return false;
    }
    if (object)
        *object = document.object();
    return true;
}

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error,
                         const QString &openMessage, const QString &writeMessage,
                         const QString &commitMessage, talv::plugins::DurableSync sync)
{
    // Older writers left "<target>.tmp" behind after an interrupted write; it is stale now.
    QFile::remove(path + QStringLiteral(".tmp"));
    // Synced, renamed into place and the folder synced: what is answered after it stays (unless
    // the caller writes it unsynced, for a file it writes again from what is kept elsewhere).
    talv::plugins::DurableStep failedAt = talv::plugins::DurableStep::Create;
    if (!talv::plugins::writeFileDurably(path, data, nullptr, talv::plugins::DurablePlacement::Replace, nullptr,
                                         &failedAt, sync)) {
        setError(error, failedAt == talv::plugins::DurableStep::Create  ? openMessage
                        : failedAt == talv::plugins::DurableStep::Write ? writeMessage
                                                                        : commitMessage);
        return false;
    }
    return true;
}

QByteArray jsonObjectFileText(const QJsonObject &object)
{
    // Indenting deep values can make a file many times its compact size, past what is read back.
    const QByteArray compact = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (compact.size() + talv::plugins::jsonIndentingCost(object) > kMaxJsonFileBytes)
        return compact;
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

bool writeJsonObjectFile(const QString &path, const QJsonObject &object, QString *error,
                         talv::plugins::DurableSync sync)
{
    return writeFileAtomically(path, jsonObjectFileText(object), error,
                               QStringLiteral("could not write JSON file '%1'.").arg(path),
                               QStringLiteral("could not write JSON data '%1'.").arg(path),
                               QStringLiteral("could not finalize JSON file '%1'.").arg(path), sync);
}

QString jsonValueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Whole numbers print without a fraction or exponent, like JSON writes them. The range
        // is tested first: converting a double beyond qint64 is undefined.
        if (qAbs(number) < 1e15 && number == std::trunc(number))
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    default:
        return QString();
    }
}

} // namespace server
} // namespace talv
