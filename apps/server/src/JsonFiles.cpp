#include "JsonFiles.h"

#include <talv/plugins/RegularFile.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QSaveFile>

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
                         const QString &commitMessage)
{
    // Older writers left "<target>.tmp" behind after an interrupted write; it is stale now.
    QFile::remove(path + QStringLiteral(".tmp"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, openMessage);
        return false;
    }
    // The bytes go out before commit: commit does not notice when writing out its buffer
    // fails (a full disk), and would put a cut-off file in the target's place.
    if (file.write(data) != data.size() || !file.flush()) {
        file.cancelWriting();
        setError(error, writeMessage);
        return false;
    }
    if (!file.commit()) {
        setError(error, commitMessage);
        return false;
    }
    return true;
}

bool writeJsonObjectFile(const QString &path, const QJsonObject &object, QString *error)
{
    return writeFileAtomically(path, QJsonDocument(object).toJson(QJsonDocument::Indented), error,
                               QStringLiteral("could not write JSON file '%1'.").arg(path),
                               QStringLiteral("could not write JSON data '%1'.").arg(path),
                               QStringLiteral("could not finalize JSON file '%1'.").arg(path));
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
