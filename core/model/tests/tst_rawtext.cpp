/*
 * Checks how text holding ${name} fields is split into tokens, how a value is chosen for each
 * field, and how a printf-like format prints it. The value comes from the record, then from the
 * variables, then from the field's default, and an empty value is passed over at each step.
 * Data-driven tests build the record and the variables from plain string maps and compare the
 * expanded text. The later tests go a level down, to the field parser and the cursor it moves
 * along the text, and to a node that is either literal text or a field name. Each test builds its
 * own objects, so their order does not matter.
 */
#include "merge/Record.h"
#include "model/ParserState.h"
#include "model/RawText.h"
#include "model/SubstitutionField.h"
#include "model/TextNode.h"
#include "model/Variables.h"

#include <QTest>

using namespace quorvel::model;
using quorvel::merge::Record;

using Fields = QMap<QString, QString>;

namespace {

Record recordOf(const Fields& fields)
{
    Record r;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// Every variable given here is a string variable with that value.
void fillVariables(Variables& variables, const Fields& values)
{
    // The map key serves both as the lookup key and as the variable's own name, so the two cannot
    // differ here.
    for (auto it = values.begin(); it != values.end(); ++it)
        variables.insert(it.key(), Variable(Variable::String, it.key(), it.value(), Variable::Never, "0"));
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data, so the two must be
// renamed together.
class TstRawText : public QObject
{
    Q_OBJECT

private slots:
    void expand_data();
    void expand();
    void numbersUnderNumericFormats_data();
    void numbersUnderNumericFormats();
    void formatParsing_data();
    void formatParsing();
    void hugeWidthIsCapped();
    void hasPlaceHolders_data();
    void hasPlaceHolders();
    void tokensNeverEmptyOrAdjacent();
    void textNode();
    void parserState();
};

void TstRawText::expand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Fields>("record");
    QTest::addColumn<Fields>("variables");
    QTest::addColumn<QString>("expected");

    const Fields none;
    QTest::newRow("spaced name") << "Dear ${first name}," << Fields{{"first name", "Ann"}} << none << "Dear Ann,";
    QTest::newRow("missing field gives nothing") << "Dear ${first name}," << none << none << "Dear ,";
    QTest::newRow("default when missing") << "${code:=none}" << none << none << "none";
    // The name exists in both places but is empty in both, which counts the same as missing.
    QTest::newRow("default when empty") << "${code:=none}" << Fields{{"code", ""}} << Fields{{"code", ""}} << "none";
    QTest::newRow("variable beats default") << "${code:=none}" << Fields{{"code", ""}} << Fields{{"code", "V"}} << "V";
    QTest::newRow("record beats variable") << "${code}" << Fields{{"code", "R"}} << Fields{{"code", "V"}} << "R";
    // Neither the record nor the variables match, so the field expands to nothing instead of
    // staying as written.
    QTest::newRow("names are case-sensitive") << "${Code}" << Fields{{"code", "R"}} << Fields{{"code", "V"}} << "";
    QTest::newRow("%05d on 42") << "${n:%05d}" << Fields{{"n", "42"}} << none << "00042";
    // Integers are read with C prefixes: 0x1A is 26, and a leading zero means octal, so 010 is 8.
    QTest::newRow("%05d on hex") << "${n:%05d}" << Fields{{"n", "0x1A"}} << none << "00026";
    QTest::newRow("%05d on octal") << "${n:%05d}" << Fields{{"n", "010"}} << none << "00008";
    // 08 is not valid octal, so it is read as decimal 8 instead of being rejected.
    QTest::newRow("%05d on a zero-padded decimal") << "${n:%05d}" << Fields{{"n", "08"}} << none << "00008";
    // An empty value counts as 0 under a numeric format, which the padding turns into five zeros.
    QTest::newRow("%05d on empty") << "${n:%05d}" << none << none << "00000";
    // The 0b prefix is not taken as a number, so the text goes through unchanged.
    QTest::newRow("%d on a binary-looking text") << "${n:%d}" << Fields{{"n", "0b101"}} << none << "0b101";
    QTest::newRow("%d negative") << "${n:%+d}" << Fields{{"n", "-7"}} << none << "-7";
    QTest::newRow("%d beyond 32 bits") << "${n:%d}" << Fields{{"n", "5000000000"}} << none << "5000000000";
    QTest::newRow("%x beyond 32 bits") << "${n:%x}" << Fields{{"n", "4294967296"}} << none << "100000000";
    // This is 2^64 - 1, which fits only an unsigned 64-bit number.
    QTest::newRow("%u of the largest") << "${n:%u}" << Fields{{"n", "18446744073709551615"}} << none
                                       << "18446744073709551615";
    // This is 2^63, one more than a signed 64-bit number holds; the text is kept instead of a
    // wrapped or clamped number.
    QTest::newRow("%d overflow stays as written") << "${n:%d}" << Fields{{"n", "9223372036854775808"}} << none
                                                 << "9223372036854775808";
    QTest::newRow("%X uppercase") << "${n:%X}" << Fields{{"n", "255"}} << none << "FF";
    QTest::newRow("%o") << "${n:%o}" << Fields{{"n", "8"}} << none << "10";
    QTest::newRow("%.2f") << "${p:%.2f}" << Fields{{"p", "3.14159"}} << none << "3.14";
    QTest::newRow("%.2f on a word") << "${p:%.2f}" << Fields{{"p", "abc"}} << none << "abc";
    // Width counts characters, not bytes: the name has three characters but four UTF-8 bytes, and
    // gets three spaces to reach six.
    QTest::newRow("%-6s pads UTF-8 text") << "[${s:%-6s}]" << Fields{{"s", QString::fromUtf8("Zoë")}} << none
                                          << QString::fromUtf8("[Zoë   ]");
    // The default 7 goes through the same formatting as a found value would.
    QTest::newRow("format applies to the default") << "${n:=7:%03d}" << none << none << "007";
    QTest::newRow("format without conversion leaves value") << "${x:%5}" << Fields{{"x", "v"}} << none << "v";
    // A precision of zero makes the parse fail, so the whole field is kept as literal text.
    QTest::newRow("zero precision is not a field") << "${x:%.0f}" << Fields{{"x", "1"}} << none << "${x:%.0f}";
    QTest::newRow("variable counter formatted") << "${n:%04d}" << none << Fields{{"n", "12"}} << "0012";
    // The n modifier puts a line break before the value, but only when the value was found; the
    // next row shows that a default gets none.
    QTest::newRow("new line before a found value") << "a${v:n}" << Fields{{"v", "b"}} << none << "a\nb";
    QTest::newRow("no new line before a default") << "${a:=d:n}" << none << none << "d";
    QTest::newRow("escaped colon in default") << "${a:=x\\:y}" << none << none << "x:y";
    QTest::newRow("escaped brace and backslash in default") << "${a:=\\}\\\\}" << none << none << "}\\";
    QTest::newRow("later default replaces earlier") << "${a:=one:=two}" << none << none << "two";
    QTest::newRow("unknown modifier is literal") << "${a:q}" << Fields{{"a", "v"}} << none << "${a:q}";
    QTest::newRow("empty name is literal") << "${}" << none << none << "${}";
    QTest::newRow("unclosed is literal") << "x ${a" << Fields{{"a", "v"}} << none << "x ${a";
    // The first dollar sign does not open a field, so it stays as text and the parser tries again
    // at the second.
    QTest::newRow("dollar before a field") << "$${a}" << Fields{{"a", "v"}} << none << "$v";
    // A field that fails to parse must not swallow the good one right behind it.
    QTest::newRow("field right after a failed one") << "${a:q}${a}" << Fields{{"a", "v"}} << none << "${a:q}v";
    QTest::newRow("adjacent fields") << "${a}${b}-${a}" << Fields{{"a", "1"}, {"b", "2"}} << none << "12-1";
    QTest::newRow("no fields") << "plain $ text {}" << none << none << "plain $ text {}";
}

void TstRawText::expand()
{
    QFETCH(QString, text);
    QFETCH(Fields, record);
    QFETCH(Fields, variables);
    QFETCH(QString, expected);

    Variables vars;
    fillVariables(vars, variables);
    const RawText raw(text);
    // The parsed form must give back the source text exactly, including fields that failed to
    // parse.
    QCOMPARE(raw.toString(), text);
    QCOMPARE(raw.expand(recordOf(record), vars), expected);
}

// A number keeps its value under a numeric format however the data writes it (a JSON file's
// numbers reach the label as written); a value the format cannot print is the label's problem,
// never a 0 in its place.
void TstRawText::numbersUnderNumericFormats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("fits");

    QTest::newRow("5.0 under %d") << "${n:%d}" << "5.0" << "5" << true;
    QTest::newRow("1e3 under %d") << "${n:%d}" << "1e3" << "1000" << true;
    QTest::newRow("5.0 under %05d") << "${n:%05d}" << "5.0" << "00005" << true;
    QTest::newRow("4006381.0 under %d") << "${n:%d}" << "4006381.0" << "4006381" << true;
    // -2.50 times ten is -25, a whole number despite the fraction digits and the exponent.
    QTest::newRow("-2.50E+1 under %d") << "${n:%d}" << "-2.50E+1" << "-25" << true;
    // This is 2^53 + 1, which a double cannot hold; reading it through one would print a number
    // ending in 992.
    QTest::newRow("past 2^53 under %d") << "${n:%d}" << "9007199254740993" << "9007199254740993" << true;
    QTest::newRow("whole past 2^53 with a fraction part") << "${n:%d}" << "9007199254740993.000"
                                                          << "9007199254740993" << true;
    QTest::newRow("19.90 under %.2f") << "${n:%.2f}" << "19.90" << "19.90" << true;
    QTest::newRow("1e21 under %.0e") << "${n:%.1e}" << "1e21" << "1.0e+21" << true;
    // Empty prints as 0 and is not reported as a problem, unlike a word.
    QTest::newRow("empty under %d") << "${n:%d}" << "" << "0" << true;
    QTest::newRow("text under %s") << "${n:%s}" << "abc" << "abc" << true;

    // Cutting this to 19 would print a wrong number, so the text is kept and the problem reported.
    QTest::newRow("fraction under %d") << "${n:%d}" << "19.90" << "19.90" << false;
    // 1e21 is whole but above the 64-bit limit of about 1.8e19.
    QTest::newRow("past 64 bits under %d") << "${n:%d}" << "1e21" << "1e21" << false;
    QTest::newRow("negative under %u") << "${n:%u}" << "-1" << "-1" << false;
    QTest::newRow("word under %05d") << "${n:%05d}" << "five" << "five" << false;
    QTest::newRow("word under %.2f") << "${n:%.2f}" << "abc" << "abc" << false;
    QTest::newRow("decimal comma under %.2f") << "${n:%.2f}" << "19,90" << "19,90" << false;
}

void TstRawText::numbersUnderNumericFormats()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QFETCH(bool, fits);

    Variables none;
    // The brackets show any stray padding or line break around the value.
    const RawText raw(QStringLiteral("[") + text + QStringLiteral("]"));
    const Record record = recordOf(Fields { { "n", value } });
    QCOMPARE(raw.expand(record, none), QStringLiteral("[") + expected + QStringLiteral("]"));
    const QString problem = raw.formatProblem(record, none);
    // The expanded text alone cannot tell a value that was printed from one that was kept, so the
    // problem report has to agree with the row.
    QCOMPARE(problem.isEmpty(), fits);
    if (!fits) {
        // Drops the four characters ${n: in front and the brace at the end: ${n:%05d} has nine
        // characters plus one, ten in all, so five are taken, %05d.
        const QString format = text.mid(4, text.size() - 5);
        QVERIFY2(problem.contains(QStringLiteral("\"%1\"").arg(value)) && problem.contains(QStringLiteral("\"n\""))
                     && problem.contains(format),
            qPrintable(problem));
    }
}

void TstRawText::formatParsing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QChar>("type");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<bool>("newLine");

    QTest::newRow("plain") << "${a}" << "a" << "" << QChar() << "" << false;
    QTest::newRow("all flags") << "${a:%-+ 012.3e}" << "a" << "%-+ 012.3e" << QChar('e') << "" << false;
    QTest::newRow("no conversion") << "${a:%5}" << "a" << "%5" << QChar() << "" << false;
    // The second format replaces the first as a whole, but having no conversion letter it leaves
    // the type at d.
    QTest::newRow("later format keeps earlier type") << "${a:%d:%7}" << "a" << "%7" << QChar('d') << "" << false;
    // The modifiers may follow each other in one field, and the name may contain a space.
    QTest::newRow("all modifiers") << "${a b:=x:n:%s}" << "a b" << "%s" << QChar('s') << "x" << true;
    // Unicode decimal digits are read as numbers and written in ASCII for the formatter.
    QTest::newRow("arabic-indic width") << QString::fromUtf8("${a:%\u0661\u0662d}") << "a" << "%12d" << QChar('d')
                                        << "" << false;
}

void TstRawText::formatParsing()
{
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, format);
    QFETCH(QChar, type);
    QFETCH(QString, defaultValue);
    QFETCH(bool, newLine);

    ParserState s(field, 0);
    SubstitutionField f;
    QVERIFY(SubstitutionField::parse(s, f));
    // The cursor has to stop right after the closing brace, since the text that follows is read
    // from there.
    QCOMPARE(s.pos(), field.size());
    QCOMPARE(f.fieldName(), name);
    QCOMPARE(f.format(), format);
    QCOMPARE(f.formatType(), type);
    QCOMPARE(f.defaultValue(), defaultValue);
    QCOMPARE(f.newLine(), newLine);
}

// Width and precision come from the label's text, so without a cap one field could ask for an
// enormous output.
void TstRawText::hugeWidthIsCapped()
{
    const Variables vars;
    Record record;
    record.insert("a", "42");

    const SubstitutionField f(QStringLiteral("${a:%999999999d}"));
    // The cap is applied while parsing, so the stored format already holds 1000 in place of the
    // written width.
    QCOMPARE(f.format(), QStringLiteral("%1000d"));
    const QString out = RawText("${a:%999999999d}").expand(record, vars);
    // 998 spaces and the two digits of 42.
    QCOMPARE(out.size(), SubstitutionField::kMaxFormatNumber);
    QVERIFY(out.endsWith(QStringLiteral(" 42")));

    // Twenty nines do not fit 64 bits, so the digits must reach the cap without overflowing on the
    // way.
    const QString precise = RawText("${a:%.99999999999999999999f}").expand(record, vars);
    QCOMPARE(precise.size(), 3 + SubstitutionField::kMaxFormatNumber); // "42." and the digits

    // A failed parse leaves the cursor at the dollar sign.
    const QString bad = QStringLiteral("${a:%999999999d");
    ParserState s(bad, 0);
    SubstitutionField g;
    QVERIFY(!SubstitutionField::parse(s, g));
    QCOMPARE(s.pos(), 0);
}

// Only the plain form counts here: a name of letters, digits or underscores right between the
// braces. Fields with a modifier or a spaced name give false, although expand does fill them.
void TstRawText::hasPlaceHolders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("simple") << "x ${a_1} y" << true;
    QTest::newRow("with modifier") << "${a:%d}" << false;
    QTest::newRow("spaced name") << "${first name}" << false;
    QTest::newRow("no dollar") << "abc" << false;
    QTest::newRow("empty") << "" << false;
}

void TstRawText::hasPlaceHolders()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(RawText(text).hasPlaceHolders(), expected);
    QCOMPARE(RawText(text).isEmpty(), text.isEmpty());
}

void TstRawText::tokensNeverEmptyOrAdjacent()
{
    const RawText raw("a$${b}${c:q}${d}");
    const QList<RawText::Token>& tokens = raw.tokens();
    // A failed comparison leaves the test, so the indexing below runs only when all four tokens
    // are there.
    QCOMPARE(tokens.size(), 4);
    QCOMPARE(tokens[0].isField, false);
    // The lone dollar sign joins the text before it instead of becoming a token of its own.
    QCOMPARE(tokens[0].text, QStringLiteral("a$"));
    QCOMPARE(tokens[1].field.fieldName(), QStringLiteral("b"));
    QCOMPARE(tokens[2].isField, false);
    // The failed field becomes text between two fields. No empty text token appears between b and
    // it, or between it and d.
    QCOMPARE(tokens[2].text, QStringLiteral("${c:q}"));
    QCOMPARE(tokens[3].field.fieldName(), QStringLiteral("d"));

    const char* utf8 = "Grüße ${x}";
    // Bytes given as UTF-8 must come back unchanged, here with two letters outside ASCII.
    QCOMPARE(RawText(utf8).toStdString(), std::string(utf8));
    QCOMPARE(RawText(utf8).toString(), QString::fromUtf8(utf8));
}

void TstRawText::textNode()
{
    Variables vars;
    vars.insert("n", Variable(Variable::Integer, "n", "7", Variable::Never, "0"));
    Record record;
    // Empty on purpose: the lookup of n must pass over it and reach the variable's 7.
    record.insert("n", "");
    record.insert("r", "rec");

    // With false the string is literal text, even though a variable of that name exists.
    QCOMPARE(TextNode(false, "n").text(record, vars), QStringLiteral("n"));
    QCOMPARE(TextNode(true, "n").text(record, vars), QStringLiteral("7"));
    QCOMPARE(TextNode(true, "r").text(record, vars), QStringLiteral("rec"));
    QCOMPARE(TextNode(true, "missing").text(record, vars), QString());
    QCOMPARE(TextNode().text(record, vars), QString());

    QVERIFY(TextNode(true, "a") == TextNode(true, "a"));
    QVERIFY(TextNode(true, "a") != TextNode(false, "a"));
    // Equality covers both the flag and the text, and the text is compared by case, as field names
    // are.
    QVERIFY(TextNode(true, "a") != TextNode(true, "A"));
}

void TstRawText::parserState()
{
    const QString text = QStringLiteral("abc");
    ParserState s(text, 1);
    // Indexes count from the cursor, not from the start of the text: with the cursor at 1, index 0
    // is b.
    QCOMPARE(s[0], QChar('b'));
    // Reading past the end gives a null character, so a parser can look ahead without checking the
    // length first.
    QCOMPARE(s[5], QChar());
    QVERIFY(s.isNextSubString(QString()));
    QVERIFY(s.isNextSubString("bc"));
    // Only two characters are left, so a longer string cannot match even though its start does.
    QVERIFY(!s.isNextSubString("bcd"));
    QCOMPARE(s.charsLeft(), 2);
    s.advanceChars(10);
    // Ten steps from 1 would pass the end; the cursor stops at the text's length, so the count of
    // characters left cannot go negative.
    QCOMPARE(s.pos(), 3);
    QCOMPARE(s.charsLeft(), 0);
    QCOMPARE(s[0], QChar());
}

// Nothing here draws or uses fonts, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TstRawText)
#include "tst_rawtext.moc"
