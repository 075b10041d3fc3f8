/*
 * Turns a catalogue entry into CSV text and wraps a library row as a JSON package. The variable
 * names set the columns: callers get them from templateVariableNames() and pass the same list on,
 * so that header and sample row stay aligned. The functions keep no state and show no messages;
 * callers test for empty names and missing samples first.
 */
#include "library/LibrarySampleData.h"

#include <QJsonArray>

namespace quorvel::library {

QStringList templateVariableNames(const QJsonObject &entry)
{
    QStringList names;
    for (const QJsonValue &value : entry.value(QStringLiteral("variables")).toArray()) {
        // toString() gives an empty string for an element that is not text, so numbers and nulls
        // are skipped like blanks. Repeated names stay and become repeated columns.
        const QString name = value.toString().trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

bool templateHasSampleValues(const QJsonObject &entry)
{
    const QJsonValue samples = entry.value(QStringLiteral("sampleValues"));
    return samples.isObject() && !samples.toObject().isEmpty();
}

QString templateCsvHeader(const QStringList &names)
{
    // Quoted like the values, so that a name with a comma or a quote stays one column.
    QStringList fields;
    for (const QString &name : names)
        fields << csvField(name);
    return fields.join(QLatin1Char(','));
}

QString csvField(const QString &value)
{
    QString field = value;
    // The value 5" x 3 becomes "5"" x 3": the inner quote is doubled here and the outer pair is
    // added below.
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    if (value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"'))
        || value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        return QLatin1Char('"') + field + QLatin1Char('"');
    return field;
}

QString templateSampleCsv(const QJsonObject &entry, const QStringList &names)
{
    const QJsonObject samples = entry.value(QStringLiteral("sampleValues")).toObject();
    QStringList values;
    // A name without a sample still adds an empty field, which keeps later values under their
    // headers: names A and B with just B = 2 give the row ",2".
    for (const QString &name : names)
        values << csvField(samples.value(name).toString());
    return templateCsvHeader(names) + QLatin1Char('\n') + values.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QJsonObject librarySelectionPackage(const QString &label, const QString &type, const QString &industry,
    const QJsonObject &object, const QString &catalogPath, const QString &copiedAt)
{
    QJsonObject package;
    package.insert(QStringLiteral("format"), QStringLiteral("TALV_LIBRARY_SELECTION"));
    package.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    package.insert(QStringLiteral("sourceCatalog"), catalogPath);
    package.insert(QStringLiteral("copiedAt"), copiedAt);
    package.insert(QStringLiteral("label"), label);
    package.insert(QStringLiteral("type"), type);
    package.insert(QStringLiteral("industry"), industry);
    package.insert(QStringLiteral("object"), object);
    return package;
}

} // namespace quorvel::library
