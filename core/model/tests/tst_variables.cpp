/*
 * Checks how a set of named variables counts during an output run, how their texts convert to
 * values and ids, and which edits emit the changed signal. The counting test is table-driven: a
 * run is a copy of the document's variables, and after each label it is told that an item ended,
 * then perhaps a copy, then perhaps a page. Each variable reacts to the one event that its
 * increment policy names. The remaining tests build their own small sets and compare values and
 * signal counts after each edit, so the order of statements in them matters.
 */
#include "model/Variables.h"

#include <QSignalSpy>
#include <QTest>

using namespace quorvel::model;

class TstVariables : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, except that a slot ending in _data fills the table
    // for the slot of the same name. Renaming one of a pair without the other leaves the test
    // without its rows.
    void counting_data();
    void counting();
    void conversions_data();
    void conversions();
    void idStrings();
    void setVariablesRestartsCounters();
    void editingSignals();
    void copiesAreIndependent();
};

// One output run: the value on each label, the variables advanced as the page renderer
// does (after each label; a copy ends every copyLength labels, a page every pageLength).
void TstVariables::counting_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("increment");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("copyLength");
    QTest::addColumn<int>("pageLength");
    // The expected text on each label; the length of this list is also the number of labels in the
    // run.
    QTest::addColumn<QStringList>("values");

    // The column holds int and a row accepts just the exact column type, so enum values are turned
    // into int before they are streamed.
    const int I = Variable::Integer, F = Variable::FloatingPoint;
    QTest::newRow("integer per item") << I << "100" << int(Variable::PerItem) << "5" << 100 << 100
                                      << QStringList{"100", "105", "110"};
    // Labels 1 and 2 fill the first page and show 100. The page event after label 2 adds 5, so
    // labels 3 and 4 show 105, and the one after label 4 gives 110.
    QTest::newRow("integer per page")
        << I << "100" << int(Variable::PerPage) << "5" << 100 << 2 << QStringList{"100", "100", "105", "105", "110"};
    QTest::newRow("integer per copy")
        << I << "1" << int(Variable::PerCopy) << "1" << 2 << 100 << QStringList{"1", "1", "2", "2", "3"};
    // In binary floating point 0.1 + 0.2 is slightly more than 0.3, so this row also requires the
    // value to be rounded when it is turned into text.
    QTest::newRow("float per item") << F << "0.1" << int(Variable::PerItem) << "0.2" << 100 << 100
                                    << QStringList{"0.1", "0.3", "0.5"};
    // An integer variable needs a whole-number step; 1.5 is not cut to 1 or rounded to 2 but
    // counts as no step.
    QTest::newRow("integer step 1.5 never advances")
        << I << "10" << int(Variable::PerItem) << "1.5" << 100 << 100 << QStringList{"10", "10", "10"};
    // With lengths of 1 all three events fire after every label, and the value must still stay at
    // 3.
    QTest::newRow("never") << I << "3" << int(Variable::Never) << "1" << 1 << 1 << QStringList{"3", "3", "3"};
    QTest::newRow("negative step") << I << "0" << int(Variable::PerItem) << "-2" << 100 << 100
                                   << QStringList{"0", "-2", "-4"};
    QTest::newRow("string ignores increment") << int(Variable::String) << "abc" << int(Variable::PerItem) << "1"
                                              << 1 << 1 << QStringList{"abc", "abc"};
    QTest::newRow("colour ignores increment") << int(Variable::Color) << "#FF0000" << int(Variable::PerPage) << "1"
                                              << 1 << 1 << QStringList{"#FF0000", "#FF0000"};
    // 4294967295 + 4294967296 = 8589934591, which a 32-bit counter could not hold.
    QTest::newRow("beyond 32 bits") << I << "4294967295" << int(Variable::PerItem) << "4294967296" << 100 << 100
                                    << QStringList{"4294967295", "8589934591"};
}

// Plays one table row: compare the label's value first, then advance, so the first label shows the
// initial value. Afterwards it checks the two kinds of reset on the same run.
void TstVariables::counting()
{
    QFETCH(int, type);
    QFETCH(QString, initial);
    QFETCH(int, increment);
    QFETCH(QString, step);
    QFETCH(int, copyLength);
    QFETCH(int, pageLength);
    QFETCH(QStringList, values);

    Variables document;
    document.addVariable(Variable(Variable::Type(type), "v", initial, Variable::Increment(increment), step));
    Variables run(document);
    for (int label = 0; label < values.size(); ++label) {
        QCOMPARE(run.value("v").value(), values[label]);
        run.incrementVariablesOnItem();
        // Labels are numbered from 0, hence the + 1: with a copy length of 2 the copy event
        // follows labels 1 and 3.
        if ((label + 1) % copyLength == 0)
            run.incrementVariablesOnCopy();
        if ((label + 1) % pageLength == 0)
            run.incrementVariablesOnPage();
    }
    QCOMPARE(document.value("v").value(), values.first()); // output never advances the document

    const QString before = run.value("v").value();
    run.resetOnCopyVariables();
    // The copy reset touches just per-copy variables. The per-copy row stands at 3 after its five
    // labels and returns to 1; the integer per-item row stands at 115 and keeps it until the full
    // reset below.
    QCOMPARE(run.value("v").value(), increment == Variable::PerCopy ? values.first() : before);
    run.resetVariables();
    QCOMPARE(run.value("v").value(), values.first());
}

void TstVariables::conversions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("value");
    QTest::newRow("integer word") << int(Variable::Integer) << "ten" << "0";
    // Had the prefix been read as hexadecimal, the value would be 16; text that is not a plain
    // decimal number counts as 0.
    QTest::newRow("integer decimal only") << int(Variable::Integer) << "0x10" << "0";
    QTest::newRow("integer with leading zero") << int(Variable::Integer) << "007" << "7";
    QTest::newRow("float exponent") << int(Variable::FloatingPoint) << "1e3" << "1000";
    QTest::newRow("float word") << int(Variable::FloatingPoint) << "x" << "0";
    // The value keeps 15 significant digits, so the digits 345678 at the end round to 346.
    QTest::newRow("float 15 digits") << int(Variable::FloatingPoint) << "0.123456789012345678" << "0.123456789012346";
}

void TstVariables::conversions()
{
    QFETCH(int, type);
    QFETCH(QString, initial);
    QFETCH(QString, value);
    const Variable v(Variable::Type(type), "v", initial, Variable::PerItem, "1");
    // The value is the parsed number written out again, while the initial text is kept as typed:
    // "007" has the value 7 but the initial value "007".
    QCOMPARE(v.value(), value);
    QCOMPARE(v.initialValue(), initial);
}

void TstVariables::idStrings()
{
    const Variable def;
    QCOMPARE(def.type(), Variable::String);
    QCOMPARE(def.increment(), Variable::Never);
    QCOMPARE(def.stepSize(), QStringLiteral("0"));
    QCOMPARE(def.value(), QString());

    const QStringList types{"string", "integer", "float", "color"};
    const QStringList increments{"never", "per_item", "per_copy", "per_page"};
    // Casting the index ties each id string to its enum number, 0 to 3, in both directions.
    // Reordering an enum or changing an id must be matched here.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(Variable::typeToIdString(Variable::Type(i)), types[i]);
        QCOMPARE(Variable::idStringToType(types[i]), Variable::Type(i));
        QCOMPARE(Variable::incrementToIdString(Variable::Increment(i)), increments[i]);
        QCOMPARE(Variable::idStringToIncrement(increments[i]), Variable::Increment(i));
    }
    // Ids are matched with case, and an unknown id or an enum number out of range falls back to
    // String or Never instead of failing.
    QCOMPARE(Variable::idStringToType("Integer"), Variable::String);
    QCOMPARE(Variable::typeToIdString(Variable::Type(7)), QStringLiteral("string"));
    QCOMPARE(Variable::idStringToIncrement("PER_ITEM"), Variable::Never);
    QCOMPARE(Variable::incrementToIdString(Variable::Increment(-1)), QStringLiteral("never"));
    QCOMPARE(Variable::typeToI18nString(Variable::FloatingPoint), QStringLiteral("Floating Point"));
    QCOMPARE(Variable::typeToI18nString(Variable::Type(9)), QStringLiteral("String"));
    QCOMPARE(Variable::incrementToI18nString(Variable::PerCopy), QStringLiteral("Per copy"));
    QCOMPARE(Variable::incrementToI18nString(Variable::Increment(9)), QStringLiteral("Never"));
}

void TstVariables::setVariablesRestartsCounters()
{
    Variables vars;
    vars.addVariable(Variable(Variable::Integer, "n", "1", Variable::PerItem, "1"));
    vars.addVariable(Variable(Variable::FloatingPoint, "f", "0.5", Variable::Never, "0"));
    vars.addVariable(Variable(Variable::String, "s", "old", Variable::Never, "0"));

    QSignalSpy changed(&vars, &Variables::changed);
    // For names already present the new text replaces both the initial value and the current one,
    // so the counter starts again from it.
    vars.setVariables({{"n", "500"}, {"f", "2.25"}, {"s", "new"}});
    QCOMPARE(changed.count(), 0); // only changed, none added
    QCOMPARE(vars.value("n").value(), QStringLiteral("500"));
    QCOMPARE(vars.value("n").initialValue(), QStringLiteral("500"));
    QCOMPARE(vars.value("f").value(), QStringLiteral("2.25"));
    QCOMPARE(vars.value("s").value(), QStringLiteral("new"));
    QCOMPARE(vars.value("n").type(), Variable::Integer); // type and policy stay

    // Unknown names are added as strings that never advance, even when the text looks like a
    // number, and each addition emits the signal once.
    vars.setVariables({{"x", "5"}, {"y", "6"}});
    QCOMPARE(changed.count(), 2);
    QCOMPARE(vars.value("x").type(), Variable::String);
    QCOMPARE(vars.value("x").value(), QStringLiteral("5"));
    QCOMPARE(vars.value("x").stepSize(), QStringLiteral("0"));

    // setInitialValue alone changes the text, not the counter.
    Variable v(Variable::Integer, "c", "1", Variable::Never, "0");
    v.setInitialValue("9");
    QCOMPARE(v.value(), QStringLiteral("1"));
    v.resetValue();
    QCOMPARE(v.value(), QStringLiteral("9"));
}

void TstVariables::editingSignals()
{
    Variables vars;
    QSignalSpy changed(&vars, &Variables::changed);

    vars.addVariable(Variable(Variable::String, "a", "1", Variable::Never, "0"));
    vars.addVariable(Variable(Variable::String, "b", "2", Variable::Never, "0"));
    QCOMPARE(changed.count(), 2);
    QVERIFY(vars.hasVariable("a"));

    // Renaming a to b drops a and replaces the other b.
    vars.replaceVariable("a", Variable(Variable::String, "b", "v", Variable::Never, "0"));
    // One signal for the whole replacement, although two old entries went and one came.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(vars.keys(), QStringList{"b"});
    QCOMPARE(vars.value("b").value(), QStringLiteral("v"));

    // Deleting a name that is not there still emits the signal, so listeners cannot take it as
    // proof of a difference.
    vars.deleteVariable("nothing");
    QCOMPARE(changed.count(), 4);
    vars.deleteVariable("b");
    QCOMPARE(changed.count(), 5);
    QVERIFY(vars.isEmpty());
}

void TstVariables::copiesAreIndependent()
{
    Variables a;
    a.addVariable(Variable(Variable::Integer, "n", "1", Variable::PerItem, "1"));
    QSignalSpy changed(&a, &Variables::changed);

    Variables b(a);
    QVERIFY(b.parent() == nullptr);
    b.incrementVariablesOnItem();
    QCOMPARE(b.value("n").value(), QStringLiteral("2"));
    QCOMPARE(a.value("n").value(), QStringLiteral("1"));

    Variables c;
    c.addVariable(Variable(Variable::String, "gone", "x", Variable::Never, "0"));
    QSignalSpy cChanged(&c, &Variables::changed);
    // Copying replaces the whole set, so "gone" disappears, and it takes over the current counter
    // 2 rather than the initial 1. It emits nothing, so whoever needs to react must be told
    // separately.
    c.copy(b);
    QCOMPARE(cChanged.count(), 0);
    QCOMPARE(c.keys(), QStringList{"n"});
    QCOMPARE(c.value("n").value(), QStringLiteral("2"));
    QCOMPARE(changed.count(), 0);
}

// Runs the tests with a core application and no GUI, so no display is needed. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstVariables)
#include "tst_variables.moc"
