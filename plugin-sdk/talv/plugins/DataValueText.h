#pragma once

// How a value of a data file becomes the text a label prints. Every road that reads records
// (the merge kinds, the production ticket's sample, render job and package, automation job
// records) turns values into text here, so the same file prints the same labels on each.
// Header-only and Qt Core only.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "TextFileEncoding.h"

#include <utility>

namespace talv {
namespace plugins {

// A JSON value as the text writes it. QJsonDocument turns every number into a double
// (12345678901234567890 prints as 12345678901234567000, 19.90 as 19.9); values are read from
// this tree instead, after QJsonDocument has accepted the text, so the walk needs no checks.
struct JsonNode
{
    enum Kind { Scalar, String, Array, Object };
    Kind kind = Scalar;
    QByteArray raw; // scalars and strings: the text as written
    QString text; // strings: the decoded text
    QList<JsonNode> items; // arrays
    QList<std::pair<QByteArray, JsonNode>> members; // objects: the raw key (quoted) and value

    bool isNumber() const { return kind == Scalar && raw != "null" && raw != "true" && raw != "false"; }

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
    // bools, null as nothing, and a nested array or object as its compact JSON text.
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

    // The members of an object as a record; a repeated key keeps its last value.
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
    {
        // QJsonDocument passes over a UTF-8 byte-order mark, as Windows programs write one.
        if (text.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
    }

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

// The text a label prints for a record value: text as it is, true and false as those words,
// nothing for a missing or null value, a map or list as its compact JSON text, and a number as
// the shortest text that reads back to it. A JSON file's numbers reach this as the text the
// file writes (JsonNode::fieldValue), so 19.90 stays 19.90.
inline QString dataValueText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QVariantMap:
        return QString::fromUtf8(
            QJsonDocument(QJsonObject::fromVariantMap(value.toMap())).toJson(QJsonDocument::Compact));
    case QMetaType::QVariantList:
        return QString::fromUtf8(
            QJsonDocument(QJsonArray::fromVariantList(value.toList())).toJson(QJsonDocument::Compact));
    case QMetaType::QStringList:
        return QString::fromUtf8(
            QJsonDocument(QJsonArray::fromStringList(value.toStringList())).toJson(QJsonDocument::Compact));
    default:
        return value.toString();
    }
}

// The indented (or compact) JSON text of object, its member name written as source writes it,
// numbers as written: QJsonDocument alone would rewrite a job's records with 19.90 as 19.9.
// When source does not hold that member with the same value, the plain text of object.
inline QByteArray jsonKeepingWrittenMember(const QJsonObject &object, const QByteArray &source,
    const QString &name, QJsonDocument::JsonFormat format = QJsonDocument::Indented)
{
    const QByteArray plain = QJsonDocument(object).toJson(format);
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(source, &parseError);
    if (parseError.error != QJsonParseError::NoError || !parsed.isObject() || !object.contains(name)
        || parsed.object().value(name) != object.value(name))
        return plain;
    const JsonNode top = JsonReader(source).value();
    const JsonNode *member = nullptr;
    for (const auto &entry : top.members) {
        if (JsonNode::decodeString(entry.first) == name)
            member = &entry.second; // the last one counts, as in QJsonDocument
    }
    if (!member)
        return plain;
    // A stand-in no record holds, replaced by the member's own text.
    const QString standIn = QChar(0x01) + QStringLiteral("talv-written-member") + QChar(0x01);
    QJsonObject copy = object;
    copy.insert(name, standIn);
    QByteArray text = QJsonDocument(copy).toJson(format);
    const QByteArray quoted = "\"\\u0001talv-written-member\\u0001\"";
    const qsizetype at = text.indexOf(quoted);
    if (at < 0 || text.indexOf(quoted, at + 1) >= 0)
        return plain;
    return text.replace(at, quoted.size(), member->compact());
}

// What keeps a JSON text from giving records.
enum class JsonRecordsFault {
    None,
    Parse, // not JSON; JsonRecords::parseError says why
    NotArrayOrObject, // the top level is neither
    KeyNotArray, // the records key holds something else than an array
    KeyMissing, // an object without the records key, where a single object is not allowed
    RecordNotObject, // the element at JsonRecords::position (from 1) is no object
};

struct JsonRecords
{
    // Every record before a fault, each value as JsonNode::fieldValue() gives it.
    QList<QVariantMap> records;
    JsonRecordsFault fault = JsonRecordsFault::None;
    QString parseError;
    qsizetype position = 0;
};

// The records of a JSON text: a top-level array of objects, an array under recordsKey of a
// top-level object, or (with allowSingleObject) that object itself as one record.
inline JsonRecords readJsonRecords(const QByteArray &payload, const QString &recordsKey, bool allowSingleObject)
{
    JsonRecords result;
    // A file of JSON is read as the delimited files are: UTF-8 with or without a byte-order
    // mark, or UTF-16 with one; text in no such encoding is refused saying how to save it.
    QByteArray utf16Text;
    const bool utf16 = payload.startsWith("\xFF\xFE") || payload.startsWith("\xFE\xFF");
    if (utf16) {
        QString decoded;
        if (!decodeTextFile(payload, &decoded, &result.parseError)) {
            result.fault = JsonRecordsFault::Parse;
            return result;
        }
        utf16Text = decoded.toUtf8();
    }
    const QByteArray &text = utf16 ? utf16Text : payload;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.fault = JsonRecordsFault::Parse;
        if (parseError.error != QJsonParseError::IllegalUTF8String || decodeTextFile(text, nullptr, &result.parseError))
            result.parseError = parseError.errorString();
        return result;
    }
    if (!document.isArray() && !document.isObject()) {
        result.fault = JsonRecordsFault::NotArrayOrObject;
        return result;
    }

    // Accepted: the records come from the text as written.
    const JsonNode top = JsonReader(text).value();
    QList<JsonNode> array;
    if (top.kind == JsonNode::Array) {
        array = top.items;
    } else {
        const JsonNode *member = nullptr;
        for (const auto &entry : top.members) {
            // A repeated key: the last one counts, as in QJsonDocument.
            if (JsonNode::decodeString(entry.first) == recordsKey)
                member = &entry.second;
        }
        if (member) {
            if (member->kind != JsonNode::Array) {
                result.fault = JsonRecordsFault::KeyNotArray;
                return result;
            }
            array = member->items;
        } else if (allowSingleObject) {
            result.records.append(top.record());
            return result;
        } else {
            result.fault = JsonRecordsFault::KeyMissing;
            return result;
        }
    }

    result.records.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (array.at(i).kind != JsonNode::Object) {
            result.fault = JsonRecordsFault::RecordNotObject;
            result.position = i + 1;
            return result;
        }
        result.records.append(array.at(i).record());
    }
    return result;
}

} // namespace plugins
} // namespace talv
