#pragma once

#include "model/SubstitutionField.h"

#include <QList>
#include <QString>

#include <string>

namespace quorvel::merge {
class Record;
}

namespace quorvel::model {

class Variables;

// A text with substitution fields, split into literal and field tokens once, when made,
// so that expanding it for every record does not parse it again.
class RawText
{
public:
    struct Token
    {
        bool isField = false;
        QString text;             // for literals; never empty
        SubstitutionField field;  // for fields
    };

    RawText() = default;
    RawText(const QString& string); // NOLINT: implicit on purpose, like QString
    RawText(const char* string);    // UTF-8

    QString toString() const { return mString; }
    std::string toStdString() const;

    QString expand(const merge::Record& record, const Variables& variables) const;
    // The first field whose value its numeric format cannot print, as a message; empty when
    // every field prints.
    QString formatProblem(const merge::Record& record, const Variables& variables) const;
    // True for plain "${word}" fields (no modifiers): the editor then shows the raw data.
    bool hasPlaceHolders() const;
    bool isEmpty() const { return mString.isEmpty(); }

    const QList<Token>& tokens() const { return mTokens; }

private:
    void tokenize();

    QString mString;
    QList<Token> mTokens;
};

} // namespace quorvel::model
