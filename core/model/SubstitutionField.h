#pragma once

#include "model/ParserState.h"

#include <QChar>
#include <QString>

namespace quorvel::merge {
class Record;
}

namespace quorvel::model {

class Variables;

// One "${name:modifier...}" field: a name looked up in the merge record and then in the
// variables, with optional format ("%..."), default value ("=...") and line break ("n").
class SubstitutionField
{
public:
    // Width and precision of a format are capped here: they come from project and merge
    // text, and an unbounded width would make the formatter build a text of any size.
    static constexpr int kMaxFormatNumber = 1000;

    SubstitutionField() = default;
    // Parses from the start of string; whether a field was recognised is not reported.
    explicit SubstitutionField(const QString& string);

    // Recognises one field at the cursor. On success fills field and moves the cursor
    // past "}"; on failure leaves the cursor where it was.
    static bool parse(ParserState& state, SubstitutionField& field);

    QString evaluate(const merge::Record& record, const Variables& variables) const;
    // A numeric format prints a number however the data writes it ("5.0" and "1e3" under %d);
    // a value that is not such a number is printed as it stands, and reported here.
    QString formatValue(const QString& value) const;
    bool fitsFormat(const QString& value) const;
    // Why the value this field finds cannot be printed by its format, naming value, field
    // and format; empty when it can (or the field has no format).
    QString formatProblem(const merge::Record& record, const Variables& variables) const;

    QString fieldName() const { return mFieldName; }
    QString defaultValue() const { return mDefaultValue; }
    QString format() const { return mFormat; }
    QChar formatType() const { return mFormatType; }
    bool newLine() const { return mNewLine; }

    static bool parseFieldName(ParserState& s, SubstitutionField& field);
    static bool parseModifier(ParserState& s, SubstitutionField& field);
    static bool parseFormatModifier(ParserState& s, SubstitutionField& field);
    static bool parseDefaultValueModifier(ParserState& s, SubstitutionField& field);
    static bool parseNewLineModifier(ParserState& s, SubstitutionField& field);
    static bool parseFormatFlags(ParserState& s, SubstitutionField& field);
    static bool parseFormatWidth(ParserState& s, SubstitutionField& field);
    static bool parseFormatPrecision(ParserState& s, SubstitutionField& field);
    static bool parseFormatType(ParserState& s, SubstitutionField& field);
    // A decimal number not starting with "0"; its value, capped at kMaxFormatNumber.
    static bool parseNaturalInteger(ParserState& s, int& value);

private:
    // The record's value, else the variable's, else the default; *found when one was found.
    QString chosenValue(const merge::Record& record, const Variables& variables, bool* found) const;

    QString mFieldName;
    QString mDefaultValue;
    QString mFormat;
    QChar mFormatType;
    bool mNewLine = false;
};

} // namespace quorvel::model
