/*
 * Holds one variable's text settings and counts from them: resetValue() parses the texts into a
 * number and a step, the three increment methods add the step when their event is the chosen one,
 * and value() turns the number back into text. String and colour variables skip the counting and
 * show their initial text. Two tables, indexed by enum value, link types and increments to their
 * stored ids and display names.
 */
#include "model/Variable.h"

namespace quorvel::model {

namespace {

struct Names
{
    const char* id;
    const char* display;
};

// Row order must follow the enum values, since row() and find() use the index as the value:
// Integer = 1 is row 1.
const Names kTypeNames[] = {
    {"string", QT_TRANSLATE_NOOP("Variable", "String")},
    {"integer", QT_TRANSLATE_NOOP("Variable", "Integer")},
    {"float", QT_TRANSLATE_NOOP("Variable", "Floating Point")},
    {"color", QT_TRANSLATE_NOOP("Variable", "Color")},
};

const Names kIncrementNames[] = {
    {"never", QT_TRANSLATE_NOOP("Variable", "Never")},
    {"per_item", QT_TRANSLATE_NOOP("Variable", "Per item")},
    {"per_copy", QT_TRANSLATE_NOOP("Variable", "Per copy")},
    {"per_page", QT_TRANSLATE_NOOP("Variable", "Per page")},
};

template <size_t N>
const Names& row(const Names (&table)[N], qint32 value)
{
    // A value outside the table gets row 0 instead of reading past the end, so a Type of 7 yields
    // "string".
    return (value >= 0 && size_t(value) < N) ? table[value] : table[0];
}

template <size_t N>
qint32 find(const Names (&table)[N], const QString& id)
{
    for (size_t i = 0; i < N; ++i) {
        if (id == QLatin1String(table[i].id))
            return qint32(i);
    }
    // An unknown id falls back to 0, which is String or Never.
    return 0;
}

} // namespace

Variable::Variable(Type type, const QString& name, const QString& initialValue, Increment increment,
                   const QString& stepSize)
    : mType(type), mName(name), mInitialValue(initialValue), mIncrement(increment), mStepSize(stepSize)
{
    resetValue();
}

void Variable::resetValue()
{
    switch (mType) {
    case Integer:
        // Text that is no whole decimal number parses to 0, so "1.5" starts at 0 and a step of "x"
        // leaves the value where it is.
        mIntegerValue = mInitialValue.toLongLong(nullptr, 10);
        mIntegerStep = mStepSize.toLongLong(nullptr, 10);
        break;
    case FloatingPoint:
        mFloatValue = mInitialValue.toDouble();
        mFloatStep = mStepSize.toDouble();
        break;
    default:
        break;
    }
}

void Variable::step()
{
    if (mType == Integer)
        mIntegerValue += mIntegerStep;
    else if (mType == FloatingPoint)
        mFloatValue += mFloatStep;
}

void Variable::incrementValueOnItem()
{
    if (mIncrement == PerItem)
        step();
}

void Variable::incrementValueOnCopy()
{
    if (mIncrement == PerCopy)
        step();
}

void Variable::incrementValueOnPage()
{
    if (mIncrement == PerPage)
        step();
}

QString Variable::value() const
{
    switch (mType) {
    case Integer:
        return QString::number(mIntegerValue);
    case FloatingPoint:
        // Fifteen digits hide binary rounding: 0.1 stepped by 0.2 prints 0.3, not
        // 0.30000000000000004.
        return QString::number(mFloatValue, 'g', 15);
    default:
        return mInitialValue;
    }
}

QString Variable::typeToIdString(Type type)
{
    return QString::fromLatin1(row(kTypeNames, type).id);
}

Variable::Type Variable::idStringToType(const QString& string)
{
    return Type(find(kTypeNames, string));
}

QString Variable::incrementToIdString(Increment increment)
{
    return QString::fromLatin1(row(kIncrementNames, increment).id);
}

Variable::Increment Variable::idStringToIncrement(const QString& string)
{
    return Increment(find(kIncrementNames, string));
}

QString Variable::typeToI18nString(Type type)
{
    return tr(row(kTypeNames, type).display);
}

QString Variable::incrementToI18nString(Increment increment)
{
    return tr(row(kIncrementNames, increment).display);
}

} // namespace quorvel::model
