#pragma once

#include <QCoreApplication>
#include <QString>

namespace quorvel::model {

// One user variable. Its texts are the stored state; the counters are derived from them
// by resetValue() and advanced during output by the page renderer's private copies.
class Variable
{
    Q_DECLARE_TR_FUNCTIONS(Variable)

public:
    enum Type : qint32 { String = 0, Integer = 1, FloatingPoint = 2, Color = 3 };
    enum Increment : qint32 { Never = 0, PerItem = 1, PerCopy = 2, PerPage = 3 };

    Variable() = default;
    Variable(Type type, const QString& name, const QString& initialValue, Increment increment,
             const QString& stepSize);
    virtual ~Variable() = default;

    Type type() const { return mType; }
    QString name() const { return mName; }
    QString initialValue() const { return mInitialValue; }
    Increment increment() const { return mIncrement; }
    QString stepSize() const { return mStepSize; }

    // Changes the text only; the counters keep their start until resetValue().
    void setInitialValue(const QString& value) { mInitialValue = value; }

    void resetValue();
    void incrementValueOnItem();
    void incrementValueOnCopy();
    void incrementValueOnPage();

    // The current value as substitution and colour nodes see it.
    QString value() const;

    // Id strings are stored in project files; comparison is case-sensitive.
    static QString typeToIdString(Type type);
    static Type idStringToType(const QString& string);
    static QString incrementToIdString(Increment increment);
    static Increment idStringToIncrement(const QString& string);
    static QString typeToI18nString(Type type);
    static QString incrementToI18nString(Increment increment);

private:
    void step();

    Type mType = String;
    QString mName;
    QString mInitialValue;
    Increment mIncrement = Never;
    QString mStepSize = QStringLiteral("0");
    qint64 mIntegerValue = 0;
    qint64 mIntegerStep = 0;
    double mFloatValue = 0.0;
    double mFloatStep = 0.0;
};

} // namespace quorvel::model
