/*
 * Turns a text into tokens and fills in its fields for a record. The constructors that take a
 * string run tokenize, which tries SubstitutionField::parse at the cursor and gathers the rest as
 * literals. expand and formatProblem walk the tokens in text order, while hasPlaceHolders searches
 * the raw string.
 */
#include "model/RawText.h"

#include "merge/Record.h"
#include "model/Variables.h"

#include <QRegularExpression>

namespace quorvel::model {

RawText::RawText(const QString& string) : mString(string)
{
    tokenize();
}

RawText::RawText(const char* string) : mString(QString::fromUtf8(string))
{
    tokenize();
}

void RawText::tokenize()
{
    ParserState s(mString, 0);
    QString literal;
    while (s.charsLeft() > 0) {
        SubstitutionField field;
        // parse has to move the cursor past a field it accepts, or the loop would not end. Where
        // it finds none, one character joins the literal.
        if (SubstitutionField::parse(s, field)) {
            if (!literal.isEmpty()) {
                mTokens.append({false, literal, {}});
                literal.clear();
            }
            mTokens.append({true, {}, field});
        } else {
            literal.append(s[0]);
            s.advanceChars(1);
        }
    }
    // Stores the text after the last field.
    if (!literal.isEmpty())
        mTokens.append({false, literal, {}});
}

std::string RawText::toStdString() const
{
    return mString.toUtf8().toStdString();
}

QString RawText::expand(const merge::Record& record, const Variables& variables) const
{
    QString result;
    for (const Token& token : mTokens)
        result += token.isField ? token.field.evaluate(record, variables) : token.text;
    return result;
}

QString RawText::formatProblem(const merge::Record& record, const Variables& variables) const
{
    for (const Token& token : mTokens) {
        if (!token.isField)
            continue;
        const QString problem = token.field.formatProblem(record, variables);
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}

bool RawText::hasPlaceHolders() const
{
    static const QRegularExpression kPlaceHolder(QStringLiteral("\\${\\w+}"));
    return mString.contains(kPlaceHolder);
}

} // namespace quorvel::model
