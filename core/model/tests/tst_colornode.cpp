/*
 * Checks how a colour node arrives at its colour: unpacked from a 32-bit number, looked up in a
 * record and then in the variables when the node names a field, or fixed. The lookup runs from a
 * table of rows, each building a fresh record and variable set. Spot colours are checked for when
 * they count as in force, how they enter equality and how they are written to JSON.
 */
#include "merge/Record.h"
#include "model/ColorNode.h"
#include "model/SpotColor.h"
#include "model/Variables.h"

#include <QJsonDocument>
#include <QTest>

using namespace quorvel::model;
using quorvel::merge::Record;

class TstColorNode : public QObject
{
    Q_OBJECT

private slots:
    void packedValues();
    void resolution_data();
    void resolution();
    void spotColorFlagAndEquality();
    void spotColorJson();
};

void TstColorNode::packedValues()
{
    // Alpha is the lowest byte, unlike QRgb: 0xFF000080 splits into red FF, green 00, blue 00 and
    // alpha 80, which is 128.
    const ColorNode red(false, 0xFF000080u, QString());
    QCOMPARE(red.color(), QColor(255, 0, 0, 128));
    QCOMPARE(red.color().redF(), 1.0f); // 8-bit 255 is the full 16-bit channel
    QCOMPARE(red.rgba(), 0xFF000080u);
    // Four different bytes, so two swapped channels would show.
    QCOMPARE(ColorNode(false, 0x12345678u, QString()).rgba(), 0x12345678u);

    QCOMPARE(ColorNode().rgba(), 0u);
    QCOMPARE(ColorNode(QStringLiteral("k")).rgba(), 0u);
    QVERIFY(ColorNode(QStringLiteral("k")).isField());
    QVERIFY(!ColorNode(QColor(Qt::blue)).isField());
    QVERIFY(ColorNode().color().isValid());
}

void TstColorNode::resolution_data()
{
    QTest::addColumn<QString>("recordValue"); // null: the record lacks the field
    QTest::addColumn<QString>("variableValue"); // null: no such variable
    QTest::addColumn<QColor>("expected");

    const QColor grey(192, 192, 192, 128);
    QTest::newRow("record wins") << "#00FF00" << "#FF0000" << QColor(0, 255, 0);
    QTest::newRow("empty record value falls to the variable") << "" << "#FF0000" << QColor(255, 0, 0);
    QTest::newRow("absent field falls to the variable") << QString() << "navy" << QColor(0, 0, 128);
    QTest::newRow("both empty gives grey") << "" << "" << grey;
    QTest::newRow("neither gives grey") << QString() << QString() << grey;
    // Qt reads eight digits as #AARRGGBB, so alpha comes first here: 80 is 128, then FF0000 is
    // red.
    QTest::newRow("alpha form") << "#80FF0000" << QString() << QColor(255, 0, 0, 128);
    QTest::newRow("not a colour: invalid, no fallback") << "wrongly" << "#FF0000" << QColor();
}

void TstColorNode::resolution()
{
    QFETCH(QString, recordValue);
    QFETCH(QString, variableValue);
    QFETCH(QColor, expected);

    Record record;
    // Tests for null, not empty: "" must still be inserted, or the rows for empty and absent would
    // check the same thing.
    if (!recordValue.isNull())
        record.insert("c", recordValue);
    Variables vars;
    if (!variableValue.isNull())
        vars.addVariable(Variable(Variable::Color, "c", variableValue, Variable::Never, "0"));

    // Black is the node's own colour, yet no row expects it: a field node that finds nothing gives
    // grey.
    ColorNode node(true, QColor(Qt::black), "c");
    const QColor got = node.color(record, vars);
    QCOMPARE(got.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(got, expected);

    // A fixed node ignores both.
    node.setField(false);
    QCOMPARE(node.color(record, vars), QColor(Qt::black));
}

void TstColorNode::spotColorFlagAndEquality()
{
    ColorNode a { QColor(Qt::red) };
    // Needs both a name that is not blank and a valid alternate colour to be in force; this one
    // fails on the name, the next on the colour.
    SpotColor blank{QStringLiteral("   "), {}, QColor(Qt::red), 100.0, false};
    a.setSpotColor(blank);
    QVERIFY(!a.hasSpotColor());
    QCOMPARE(a.spotColor().name, QStringLiteral("   ")); // stored, not in force

    SpotColor noColour{QStringLiteral("PMS 185"), {}, QColor(), 100.0, false};
    a.setSpotColor(noColour);
    QVERIFY(!a.hasSpotColor());

    // Stored spot colours of nodes without the flag are not compared.
    ColorNode b { QColor(Qt::red) };
    QVERIFY(a == b);

    const SpotColor pms{QStringLiteral("PMS 185"), QStringLiteral("Pantone"), QColor(228, 0, 43), 100.0, false};
    a.setSpotColor(pms);
    QVERIFY(a.hasSpotColor());
    QVERIFY(a != b);
    b.setSpotColor(pms);
    QVERIFY(a == b);
    SpotColor tinted = pms;
    tinted.tintPercent = 50.0;
    b.setSpotColor(tinted);
    QVERIFY(a != b);

    // Clearing puts back the defaults, a tint of 100 and no alternate colour.
    a.clearSpotColor();
    QVERIFY(!a.hasSpotColor());
    QCOMPARE(a.spotColor().tintPercent, 100.0);
    QVERIFY(!a.spotColor().alternateColor.isValid());

    QVERIFY(ColorNode(true, QColor(Qt::red), "k") != ColorNode(true, QColor(Qt::red), "K"));
    QVERIFY(ColorNode(true, QColor(Qt::red), "k") != ColorNode(false, QColor(Qt::red), "k"));
}

void TstColorNode::spotColorJson()
{
    // Blanks around the name go, a blank library becomes "User" and alpha 10 is dropped: 18, 52,
    // 171 are hex 12, 34, AB.
    const SpotColor spot{QStringLiteral("  Varnish "), QStringLiteral("  "), QColor(18, 52, 171, 10), 35.5, true};
    // QJsonObject keeps its keys sorted, so the text can be compared byte for byte.
    const QByteArray json = QJsonDocument(spot.toJson()).toJson(QJsonDocument::Compact);
    QCOMPARE(json, QByteArray("{\"alternateColor\":\"#1234AB\",\"alternateColorSpace\":\"sRGB\","
                              "\"library\":\"User\",\"name\":\"Varnish\",\"overprint\":true,\"tintPercent\":35.5}"));

    const SpotColor named{QStringLiteral("PMS 185"), QStringLiteral(" Pantone "), QColor(Qt::white), 100.0, false};
    QCOMPARE(named.toJson().value("library").toString(), QStringLiteral("Pantone"));
    QVERIFY(named.isValid());
    QVERIFY(!SpotColor().isValid());
}

QTEST_GUILESS_MAIN(TstColorNode)
#include "tst_colornode.moc"
