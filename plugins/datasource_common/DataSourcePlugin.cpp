#include "DataSourcePlugin.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMap>

#include <algorithm>

namespace talv {
namespace plugins {

namespace {

// A JSON value as the file writes it. QJsonDocument turns every number into a double
// (12345678901234567890 prints as 12345678901234567000, 19.90 as 19.9); records are read from
// this tree instead, after QJsonDocument has accepted the text, so the walk needs no checks.
struct JsonNode
{
    enum Kind { Scalar, String, Array, Object };
    Kind kind = Scalar;
    QByteArray raw; // scalars and strings: the text as written
    QString text; // strings: the decoded text
    QList<JsonNode> items; // arrays
    QList<std::pair<QByteArray, JsonNode>> members; // objects: the raw key (quoted) and value

    // The compact JSON text of the value, every number and string as written.
    QByteArray compact() const
    {
        switch (kind) {
        case Scalar:
        case String:
            return raw;
        case Array: {
            QByteArray out = "[";
            for (qsizetype i = 0; i < items.size(); ++i)
                out += (i ? "," : "") + items.at(i).compact();
            return out + ']';
        }
        case Object: {
            QByteArray out = "{";
            for (qsizetype i = 0; i < members.size(); ++i)
                out += (i ? "," : "") + members.at(i).first + ':' + members.at(i).second.compact();
            return out + '}';
        }
        }
        return raw;
    }

    // What a record holds for the value: numbers as written, strings decoded, true and false as
    // their words, null as nothing, and a nested array or object as its compact JSON text.
    QVariant fieldValue() const
    {
        switch (kind) {
        case String:
            return text;
        case Scalar:
            if (raw == "null")
                return QVariant();
            if (raw == "true" || raw == "false")
                return raw == "true";
            return QString::fromLatin1(raw);
        case Array:
        case Object:
            return QString::fromUtf8(compact());
        }
        return QVariant();
    }

    QVariantMap record() const
    {
        QVariantMap map;
        for (const auto &member : members)
            map.insert(JsonNode::decodeString(member.first), member.second.fieldValue());
        return map;
    }

    // The text of a quoted JSON string, escapes resolved.
    static QString decodeString(const QByteArray &quoted)
    {
        QString out;
        qsizetype runStart = 1;
        const qsizetype end = quoted.size() - 1;
        for (qsizetype i = 1; i < end; ++i) {
            if (quoted.at(i) != '\\')
                continue;
            out += QString::fromUtf8(quoted.mid(runStart, i - runStart));
            const char c = quoted.at(++i);
            switch (c) {
            case 'b': out += QChar(0x08); break;
            case 'f': out += QChar(0x0C); break;
            case 'n': out += QChar(0x0A); break;
            case 'r': out += QChar(0x0D); break;
            case 't': out += QChar(0x09); break;
            case 'u':
                out += QChar(char16_t(quoted.mid(i + 1, 4).toUShort(nullptr, 16)));
                i += 4;
                break;
            default: out += QLatin1Char(c); break;
            }
            runStart = i + 1;
        }
        out += QString::fromUtf8(quoted.mid(runStart, end - runStart));
        return out;
    }
};

// Reads JSON text that QJsonDocument accepted.
class JsonReader
{
public:
    explicit JsonReader(const QByteArray &text)
        : m_text(text)
    { }

    JsonNode value()
    {
        skipSpace();
        JsonNode node;
        const char c = peek();
        if (c == '{') {
            node.kind = JsonNode::Object;
            ++m_pos;
            skipSpace();
            if (peek() == '}') {
                ++m_pos;
                return node;
            }
            for (;;) {
                skipSpace();
                const QByteArray key = quoted();
                skipSpace();
                ++m_pos; // ':'
                node.members.append({ key, value() });
                skipSpace();
                if (m_text.at(m_pos++) == '}')
                    return node;
            }
        }
        if (c == '[') {
            node.kind = JsonNode::Array;
            ++m_pos;
            skipSpace();
            if (peek() == ']') {
                ++m_pos;
                return node;
            }
            for (;;) {
                node.items.append(value());
                skipSpace();
                if (m_text.at(m_pos++) == ']')
                    return node;
            }
        }
        if (c == '"') {
            node.kind = JsonNode::String;
            node.raw = quoted();
            node.text = JsonNode::decodeString(node.raw);
            return node;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !isDelimiter(m_text.at(m_pos)))
            ++m_pos;
        node.raw = m_text.mid(start, m_pos - start);
        return node;
    }

private:
    static bool isDelimiter(char c)
    {
        return c == ',' || c == ']' || c == '}' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }
    char peek() const { return m_pos < m_text.size() ? m_text.at(m_pos) : '\0'; }
    void skipSpace()
    {
        while (m_pos < m_text.size()
            && (m_text.at(m_pos) == ' ' || m_text.at(m_pos) == '\t' || m_text.at(m_pos) == '\n'
                || m_text.at(m_pos) == '\r'))
            ++m_pos;
    }
    QByteArray quoted()
    {
        const qsizetype start = m_pos++;
        while (m_pos < m_text.size() && m_text.at(m_pos) != '"') {
            if (m_text.at(m_pos) == '\\')
                ++m_pos;
            ++m_pos;
        }
        ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    const QByteArray &m_text;
    qsizetype m_pos = 0;
};

// The value stored under key, or an invalid variant when the key is absent.
bool lookUp(const DataSourceConfig &config, const char *key, QVariant &value)
{
    const auto it = config.options.constFind(QLatin1String(key));
    if (it == config.options.constEnd())
        return false;
    value = it.value();
    return true;
}

} // namespace

DataSourcePlugin::DataSourcePlugin(const PluginIdentity &identity)
    : PluginFrame(identity)
{ }

QStringList DataSourcePlugin::fields() const
{
    return fieldNames;
}

int DataSourcePlugin::recordCount() const
{
    return int(recordList.size());
}

QVariantMap DataSourcePlugin::record(int index) const
{
    if (index < 0 || index >= recordList.size())
        return QVariantMap();
    return recordList.at(index);
}

QList<QVariantMap> DataSourcePlugin::records() const
{
    return recordList;
}

QString DataSourcePlugin::textOption(const DataSourceConfig &config, const char *key, const QString &fallback)
{
    QVariant value;
    return lookUp(config, key, value) ? value.toString() : fallback;
}

bool DataSourcePlugin::flagOption(const DataSourceConfig &config, const char *key, bool fallback)
{
    QVariant value;
    return lookUp(config, key, value) ? value.toBool() : fallback;
}

int DataSourcePlugin::intOption(const DataSourceConfig &config, const char *key, int fallback)
{
    QVariant value;
    return lookUp(config, key, value) ? value.toInt() : fallback;
}

QVariantMap DataSourcePlugin::mapOption(const DataSourceConfig &config, const char *key)
{
    QVariant value;
    return lookUp(config, key, value) ? value.toMap() : QVariantMap();
}

QByteArray DataSourcePlugin::bytesOption(const DataSourceConfig &config, const char *key)
{
    QVariant value;
    return lookUp(config, key, value) ? value.toByteArray() : QByteArray();
}

void DataSourcePlugin::clearStore()
{
    fieldNames.clear();
    recordList.clear();
}

qint64 DataSourcePlugin::cellsAllowedFor(qint64 bytes)
{
    constexpr qint64 allowance = 65536;
    constexpr qint64 perByte = 16;
    return allowance + perByte * bytes;
}

void DataSourcePlugin::appendRowRecords(
    const QStringList &names, const QList<QStringList> &rows, qsizetype firstRow)
{
    QMap<QString, qsizetype> columns; // in the order of a record's keys
    for (qsizetype j = 0; j < names.size(); ++j)
        columns.insert(names.at(j), j);
    QVariantMap emptyRecord;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        emptyRecord.insert(emptyRecord.cend(), it.key(), QString());
    recordList.reserve(recordList.size() + qMax(rows.size() - firstRow, qsizetype(0)));
    const QStringList *previous = nullptr;
    for (qsizetype r = firstRow; r < rows.size(); ++r) {
        const QStringList &row = rows.at(r);
        if (std::all_of(row.cbegin(), row.cend(), [](const QString &cell) { return cell.isEmpty(); })) {
            recordList.append(emptyRecord);
        } else if (previous && row == *previous) {
            recordList.append(recordList.constLast());
        } else {
            // A copy of the empty record costs no key comparisons.
            QVariantMap record = emptyRecord;
            auto value = record.begin();
            for (auto it = columns.cbegin(); it != columns.cend(); ++it, ++value) {
                if (it.value() < row.size())
                    value.value() = row.at(it.value());
            }
            recordList.append(record);
        }
        previous = &row;
    }
}

void DataSourcePlugin::appendRecord(const QVariantMap &record)
{
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        if (!fieldNames.contains(it.key()))
            fieldNames.append(it.key());
    }
    recordList.append(record);
}

bool DataSourcePlugin::appendJsonRecords(
    const QByteArray &payload, const DataSourceConfig &config, const JsonRecordMessages &messages)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        log().error(QString::fromLatin1(messages.parseFailed) + parseError.errorString());
        return false;
    }
    if (!document.isArray() && !document.isObject()) {
        log().error(QString::fromLatin1(messages.notArrayOrObject));
        return false;
    }

    // Accepted: the records come from the text as written.
    const JsonNode top = JsonReader(payload).value();
    QList<JsonNode> array;
    if (top.kind == JsonNode::Array) {
        array = top.items;
    } else {
        const QString key = textOption(config, "recordsKey", QStringLiteral("records"));
        const JsonNode *member = nullptr;
        for (const auto &entry : top.members) {
            // A repeated key: the last one counts, as in QJsonDocument.
            if (JsonNode::decodeString(entry.first) == key)
                member = &entry.second;
        }
        if (member) {
            if (member->kind != JsonNode::Array) {
                log().error(QString::fromLatin1(messages.keyNotArray).arg(key));
                return false;
            }
            array = member->items;
        } else if (flagOption(config, "allowSingleObject", true)) {
            appendRecord(top.record());
            return true;
        } else {
            log().error(QString::fromLatin1(messages.keyMissing).arg(key));
            return false;
        }
    }

    for (qsizetype i = 0; i < array.size(); ++i) {
        if (array.at(i).kind != JsonNode::Object) {
            log().error(QString::fromLatin1(messages.recordNotObject).arg(i + 1));
            return false;
        }
        appendRecord(array.at(i).record());
    }
    return true;
}

} // namespace plugins
} // namespace talv
