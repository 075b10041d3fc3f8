/*
 * Pins down the results of the GS1 and EAN/UPC checks, down to the wording and order of their
 * messages. The small predicates for check digits and dates are tested by themselves first, then
 * the validators that take a whole barcode text and record errors, warnings and metadata in a
 * BarcodeValidationResult. That result is passed in by the caller and added to, so most tests
 * start from a new one, and the last test reuses one on purpose to show what carries over. Helpers
 * build digits of other scripts, which the checks must refuse although Qt counts them as digits.
 */
#include <talv/plugins/Gs1Checks.h>

#include <QtTest>

using namespace talv::plugins;

namespace {

// Sets valid explicitly because the checks leave the flag alone when they pass. Without it, the
// comparisons of valid with an empty error list would rest on the default of the type.
BarcodeValidationResult freshResult()
{
    BarcodeValidationResult result;
    result.valid = true;
    return result;
}

// Arabic-Indic digits: decimal digits to QChar::isDigit(), but not ASCII.
QString arabicDigits(const QString &ascii)
{
    // Shifts each digit by its distance from '0': "4" becomes U+0660 + 4 = U+0664. The input must
    // hold ASCII digits only, since any other character would land outside the block of ten
    // digits.
    QString text;
    for (const QChar c : ascii)
        text += QChar(0x0660 + (c.unicode() - '0'));
    return text;
}

// Full-width digits (U+FF10..U+FF19), also decimal digits to QChar::isDigit().
QString fullWidthDigits(const QString &ascii)
{
    // Each digit stays one UTF-16 unit, so the text keeps its length. Rows built from it therefore
    // pass the length rules and fail on the kind of digit alone.
    QString text;
    for (const QChar c : ascii)
        text += QChar(0xFF10 + (c.unicode() - '0'));
    return text;
}

// The three faults of bracket structure, shared by several rows. The tests compare the text
// exactly, so a change of wording in the checks has to be made here too. Messages that name an AI
// are spelled out in their rows.
const QString notBracketed = QStringLiteral("GS1 data must use bracketed AIs such as [01] or (01).");
const QString notClosed = QStringLiteral("GS1 AI bracket is not closed.");
const QString aiNotNumeric = QStringLiteral("GS1 AI must be numeric.");

} // namespace

// Qt Test runs the private slots in the order declared, and calls a slot ending in _data before
// its namesake to fill the rows, so each such pair must keep matching names.
class Gs1ChecksTest : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void checkDigit_data();
    void checkDigit();
    void date_data();
    void date();
    void gs1_data();
    void gs1();
    void parseKeepsElementsBeforeAFault();
    void eanUpc_data();
    void eanUpc();
    void checksAccumulateAndNeverRestoreValid();
};

// The table's exact set of AIs is part of the contract: adding one fails here, and may also turn
// rows below that expect a "not in the built-in validation table" warning.
void Gs1ChecksTest::table()
{
    const QMap<QString, Gs1AiSpec> &specs = gs1AiSpecs();
    // Compares addresses, not contents: two calls must hand out the same map, so that a reference
    // kept by a caller, like specs here, goes on naming the one table.
    QCOMPARE(&specs, &gs1AiSpecs());
    // QMap returns its keys sorted, so the list is in ascending text order whatever order the
    // table was filled in. This check also comes first because value() on a missing key would give
    // a default Gs1AiSpec instead of failing.
    QCOMPARE(specs.keys(), (QStringList { "00", "01", "10", "11", "15", "17", "20", "21", "30", "37" }));
    // One row per kind of rule.
    const Gs1AiSpec sscc = specs.value("00");
    // A fixedLength above 0 demands exactly that many characters and leaves maxLength at 0. A
    // fixedLength of 0 means a variable length from 1 to maxLength, as for the lot below.
    QVERIFY(sscc.fixedLength == 18 && sscc.maxLength == 0 && sscc.numeric && !sscc.date && sscc.checkDigit);
    const Gs1AiSpec lot = specs.value("10");
    QVERIFY(lot.fixedLength == 0 && lot.maxLength == 20 && !lot.numeric && !lot.date && !lot.checkDigit);
    const Gs1AiSpec expiry = specs.value("17");
    QVERIFY(expiry.fixedLength == 6 && expiry.numeric && expiry.date && !expiry.checkDigit);
    const Gs1AiSpec count = specs.value("37");
    QVERIFY(count.fixedLength == 0 && count.maxLength == 8 && count.numeric && !count.date);
    QCOMPARE(specs.value("20").fixedLength, 2);
}

void Gs1ChecksTest::checkDigit_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    QTest::newRow("GTIN-14") << "09501101530003" << true;
    QTest::newRow("SSCC") << "340123451234567895" << true;
    // Worked through: from the right, the body 400638133393 is weighted 3, 1, 3, 1 and so on,
    // which sums to 89. The next multiple of ten is 90, so the check digit is 1, and the 2 of the
    // next row fails.
    QTest::newRow("GTIN-13") << "4006381333931" << true;
    QTest::newRow("GTIN-13 wrong") << "4006381333932" << false;
    QTest::newRow("GTIN-8") << "96385074" << true;
    QTest::newRow("GTIN-12") << "036000291452" << true;
    // The shortest value that can pass: a body of 0 sums to 0 and asks for check digit 0. A single
    // "0" has no body left to check and is refused.
    QTest::newRow("two zeros") << "00" << true;
    QTest::newRow("one digit") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letter") << "0A" << false;
    // Only ASCII digits are digits: a symbol cannot encode any other.
    QTest::newRow("body digit of another script") << arabicDigits("4") + "006381333931" << false;
    // Body and check digit are tried separately, because a check of one would not show that the
    // other is held to ASCII. In the next row the foreign digit has the value 0, which would
    // satisfy the sum if only numeric values were compared.
    QTest::newRow("check digit of another script") << "0950110153000" + arabicDigits("3") << false;
    QTest::newRow("check digit 0 of another script") << "0" + arabicDigits("0") << false;
    QTest::newRow("full-width GTIN-13") << fullWidthDigits("4006381333931") << false;
}

void Gs1ChecksTest::checkDigit()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QCOMPARE(gs1HasValidModulo10CheckDigit(value), valid);
}

void Gs1ChecksTest::date_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    // June has 30 days, so this row and the next sit on both sides of the month's end and show
    // that the day is checked against its own month, not just against 31.
    QTest::newRow("30 June") << "270630" << true;
    QTest::newRow("31 June") << "270631" << false;
    QTest::newRow("day 00") << "270600" << false;
    QTest::newRow("month 13") << "271301" << false;
    QTest::newRow("month 00") << "270001" << false;
    QTest::newRow("29 February of a leap year") << "280229" << true;
    QTest::newRow("29 February of another year") << "270229" << false;
    QTest::newRow("year 2000") << "000101" << true;
    QTest::newRow("five digits") << "27063" << false;
    QTest::newRow("seven digits") << "2706300" << false;
    // The third character is a capital letter O, not a zero, so the text has the right length and
    // fails on its characters.
    QTest::newRow("letters") << "27O630" << false;
    QTest::newRow("digits of another script") << arabicDigits("270630") << false;
}

void Gs1ChecksTest::date()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QCOMPARE(gs1IsValidDateYyMmDd(value), valid);
}

void Gs1ChecksTest::gs1_data()
{
    // Rows feed their values in the order of these columns. Errors and warnings share a type, so
    // swapping them in a row goes unnoticed by the type check and only shows as a failed
    // comparison.
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("warnings");
    // Empty: no metadata expected.
    QTest::addColumn<QString>("humanReadable");
    QTest::addColumn<QString>("machineReadable");
    // Number of elements read. A 0 stands for no metadata at all, and the two text columns are
    // then not compared.
    QTest::addColumn<int>("count");

    const QString full = QStringLiteral("[01]09501101530003[17]270630[10]LOT123[21]SN123456");
    QTest::newRow("GTIN, expiry, lot, serial")
        << full << QStringList() << QStringList() << "(01)09501101530003(17)270630(10)LOT123(21)SN123456"
        << full << 4;
    // Both forms of brackets are accepted, but the machine-readable text is rewritten with square
    // ones and the human-readable text with round ones, whichever came in.
    QTest::newRow("SSCC in round brackets")
        << "(00)340123451234567895" << QStringList() << QStringList() << "(00)340123451234567895"
        << "[00]340123451234567895" << 1;
    // The first bracket sets the form; the other kind is data of the value it stands in.
    QTest::newRow("round brackets in a value of the square form")
        << "[01]09501101530003[10]A(21)5" << QStringList() << QStringList() << "(01)09501101530003(10)A(21)5"
        << "[01]09501101530003[10]A(21)5" << 2;
    QTest::newRow("round brackets around letters")
        << "[10]AB(C)" << QStringList() << QStringList() << "(10)AB(C)"
        << "[10]AB(C)" << 1;
    // The value "A[21]5" holds two characters outside the set, "[" and "]", yet one error is
    // expected: a value is reported once, for the first such character.
    QTest::newRow("square brackets in a value of the round form")
        << "(10)A[21]5" << QStringList { "GS1 AI 10 holds \"[\", which is not in GS1 character set 82." }
        << QStringList() << "(10)A[21]5"
        << "[10]A[21]5" << 1;
    QTest::newRow("square element after a round one is data")
        << "(01)09501101530003[10]ABC"
        << QStringList { "GS1 AI 01 must contain 14 characters.", "GS1 AI 01 must be numeric.",
               "GS1 AI 01 has an invalid modulo-10 check digit." }
        << QStringList() << "(01)09501101530003[10]ABC"
        << "[01]09501101530003[10]ABC" << 1;
    // ")" belongs to GS1's character set 82, "]" does not.
    QTest::newRow("closing brackets inside a value")
        << "[10]A)B]" << QStringList { "GS1 AI 10 holds \"]\", which is not in GS1 character set 82." }
        << QStringList() << "(10)A)B]"
        << "[10]A)B]" << 1;
    QTest::newRow("space in a lot") << "[10]LOT 12"
                                    << QStringList { "GS1 AI 10 holds \" \", which is not in GS1 character set 82." }
                                    << QStringList() << "(10)LOT 12"
                                    << "[10]LOT 12" << 1;
    QTest::newRow("hash in a serial") << "[21]SN#1"
                                      << QStringList { "GS1 AI 21 holds \"#\", which is not in GS1 character set 82." }
                                      << QStringList() << "(21)SN#1"
                                      << "[21]SN#1" << 1;
    QTest::newRow("tilde in a serial")
        << "[21]A~B" << QStringList { "GS1 AI 21 holds \"~\", which is not in GS1 character set 82." }
        << QStringList() << "(21)A~B"
        << "[21]A~B" << 1;
    // Uses an AI outside the table because it carries no length limit: these 26 characters would
    // exceed the 20 allowed for a lot or serial. Digits and letters are represented by the ends of
    // their ranges.
    QTest::newRow("every character of set 82")
        << "[99]!\"%&'()*+,-./09:;<=>?AZ_az" << QStringList()
        << QStringList { "GS1 AI 99 is not in the built-in validation table." }
        << "(99)!\"%&'()*+,-./09:;<=>?AZ_az"
        << "[99]!\"%&'()*+,-./09:;<=>?AZ_az" << 1;
    QTest::newRow("unknown AI outside set 82")
        << "[99]A B" << QStringList { "GS1 AI 99 holds \" \", which is not in GS1 character set 82." }
        << QStringList { "GS1 AI 99 is not in the built-in validation table." } << "(99)A B"
        << "[99]A B" << 1;
    // Both GTINs have correct check digits (sums 47 and 50 give 3 and 0), so the repeated AI is
    // the only error. Repeating it with the same value, as in the next row, is accepted.
    QTest::newRow("an AI twice with two values")
        << "[01]09501101530003[01]09501101530010"
        << QStringList { "GS1 AI 01 appears twice with different values." } << QStringList()
        << "(01)09501101530003(01)09501101530010"
        << "[01]09501101530003[01]09501101530010" << 2;
    QTest::newRow("an AI twice with one value")
        << "[01]09501101530003[01]09501101530003" << QStringList() << QStringList()
        << "(01)09501101530003(01)09501101530003"
        << "[01]09501101530003[01]09501101530003" << 2;
    QTest::newRow("AI outside the table")
        << "[99]ABC" << QStringList() << QStringList { "GS1 AI 99 is not in the built-in validation table." }
        << "(99)ABC"
        << "[99]ABC" << 1;
    QTest::newRow("four-digit AI") << "[3103]000500" << QStringList()
                                   << QStringList { "GS1 AI 3103 is not in the built-in validation table." }
                                   << "(3103)000500"
                                   << "[3103]000500" << 1;
    // An AI is looked up by the whole text between the brackets, so "010" is neither shortened nor
    // read as a number, and the rules of 01 do not apply to it.
    QTest::newRow("010 is not 01") << "[010]1" << QStringList()
                                   << QStringList { "GS1 AI 010 is not in the built-in validation table." }
                                   << "(010)1"
                                   << "[010]1" << 1;
    // A wrong length does not stop the later rules. Without its last digit the value has the body
    // 095011015300, whose sum of 53 asks for 7, but it ends in 0, so the check digit fails as
    // well.
    QTest::newRow("GTIN of 13 digits") << "[01]0950110153000"
                                       << QStringList { "GS1 AI 01 must contain 14 characters.",
                                              "GS1 AI 01 has an invalid modulo-10 check digit." }
                                       << QStringList() << "(01)0950110153000"
                                       << "[01]0950110153000" << 1;
    // Blanks are not trimmed: the value becomes 15 characters with the blank at its end, which
    // breaks all three rules of AI 01. The element after it is still read and counted.
    QTest::newRow("blank before the next bracket")
        << "[01]09501101530003 [10]X"
        << QStringList { "GS1 AI 01 must contain 14 characters.", "GS1 AI 01 must be numeric.",
               "GS1 AI 01 has an invalid modulo-10 check digit." }
        << QStringList() << "(01)09501101530003 (10)X"
        << "[01]09501101530003 [10]X" << 2;
    QTest::newRow("empty lot") << "[10]" << QStringList { "GS1 AI 10 must contain 1 to 20 characters." }
                               << QStringList() << "(10)"
                               << "[10]" << 1;
    QTest::newRow("empty lot before a serial")
        << "[10][21]A" << QStringList { "GS1 AI 10 must contain 1 to 20 characters." } << QStringList()
        << "(10)(21)A"
        << "[10][21]A" << 2;
    QTest::newRow("serial of 21 characters")
        << "[21]" + QString(21, 'S') << QStringList { "GS1 AI 21 must contain 1 to 20 characters." }
        << QStringList() << "(21)" + QString(21, 'S') << "[21]" + QString(21, 'S') << 1;
    QTest::newRow("expiry on 31 June")
        << "[17]270631" << QStringList { "GS1 AI 17 must use a valid YYMMDD date." } << QStringList()
        << "(17)270631"
        << "[17]270631" << 1;
    QTest::newRow("production date on 29 February 2027")
        << "[11]270229" << QStringList { "GS1 AI 11 must use a valid YYMMDD date." } << QStringList()
        << "(11)270229"
        << "[11]270229" << 1;
    QTest::newRow("production date on 29 February 2028")
        << "[11]280229" << QStringList() << QStringList() << "(11)280229"
        << "[11]280229" << 1;
    // An empty value counts as not numeric, so each of the three rules for a date adds its own
    // message.
    QTest::newRow("empty date fails every rule")
        << "[15]"
        << QStringList { "GS1 AI 15 must contain 6 characters.", "GS1 AI 15 must be numeric.",
               "GS1 AI 15 must use a valid YYMMDD date." }
        << QStringList() << "(15)"
        << "[15]" << 1;
    QTest::newRow("date in digits of another script")
        << "[17]" + arabicDigits("270630")
        << QStringList { "GS1 AI 17 must be numeric.", "GS1 AI 17 must use a valid YYMMDD date." }
        << QStringList() << "(17)" + arabicDigits("270630") << "[17]" + arabicDigits("270630") << 1;
    QTest::newRow("GTIN in Arabic-Indic digits")
        << "[01]" + arabicDigits("09501101530003")
        << QStringList { "GS1 AI 01 must be numeric.", "GS1 AI 01 has an invalid modulo-10 check digit." }
        << QStringList() << "(01)" + arabicDigits("09501101530003") << "[01]" + arabicDigits("09501101530003")
        << 1;
    QTest::newRow("count in full-width digits")
        << "[37]" + fullWidthDigits("12") << QStringList { "GS1 AI 37 must be numeric." } << QStringList()
        << "(37)" + fullWidthDigits("12") << "[37]" + fullWidthDigits("12") << 1;
    QTest::newRow("variant of one digit")
        << "[20]1" << QStringList { "GS1 AI 20 must contain 2 characters." } << QStringList() << "(20)1"
        << "[20]1" << 1;
    QTest::newRow("count too long and not numeric")
        << "[30]12345678A"
        << QStringList { "GS1 AI 30 must contain 1 to 8 characters.", "GS1 AI 30 must be numeric." }
        << QStringList() << "(30)12345678A"
        << "[30]12345678A" << 1;

    QTest::newRow("empty data") << "" << QStringList { "GS1 value is empty." } << QStringList() << ""
                                << "" << 0;
    QTest::newRow("no opening bracket") << "01)123" << QStringList { notBracketed } << QStringList() << ""
                                        << "" << 0;
    QTest::newRow("plain text") << "X" << QStringList { notBracketed } << QStringList() << ""
                                << "" << 0;
    QTest::newRow("leading blank") << " [01]09501101530003" << QStringList { notBracketed } << QStringList()
                                   << ""
                                   << "" << 0;
    QTest::newRow("unclosed") << "[01" << QStringList { notClosed } << QStringList() << ""
                              << "" << 0;
    // The opening "(" makes ")" the only closing bracket, so the "]" is passed over and the end of
    // the text is reached without one.
    QTest::newRow("round opening, square closing")
        << "(01]09501101530003" << QStringList { notClosed } << QStringList() << ""
        << "" << 0;
    QTest::newRow("empty AI") << "[]5" << QStringList { aiNotNumeric } << QStringList() << ""
                              << "" << 0;
    QTest::newRow("letter in AI") << "[0A]5" << QStringList { aiNotNumeric } << QStringList() << ""
                                  << "" << 0;
    // A fault ends the reading but does not discard what came before it: the metadata describes
    // the one complete element.
    QTest::newRow("unclosed after a good element")
        << "[01]09501101530003[" << QStringList { notClosed } << QStringList() << "(01)09501101530003"
        << "[01]09501101530003" << 1;
    // The bracket fault is listed first although it stands later in the data, because the whole
    // text is parsed before the values are held against their rules.
    QTest::newRow("bad element after a bad value")
        << "[17]279999[AB]1" << QStringList { aiNotNumeric, "GS1 AI 17 must use a valid YYMMDD date." }
        << QStringList() << "(17)279999"
        << "[17]279999" << 1;
}

void Gs1ChecksTest::gs1()
{
    QFETCH(QString, data);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, warnings);
    QFETCH(QString, humanReadable);
    QFETCH(QString, machineReadable);
    QFETCH(int, count);

    BarcodeValidationResult result = freshResult();
    validateGs1ApplicationIdentifiers(data, result);
    // QStringList compares in order, so this also fixes the sequence of the messages: for one
    // element, length, then numeric, then date or check digit.
    QCOMPARE(result.errors, errors);
    QCOMPARE(result.warnings, warnings);
    // Warnings have no part in the verdict: an AI outside the table leaves the result valid.
    QCOMPARE(result.valid, errors.isEmpty());
    if (count == 0) {
        QVERIFY(result.metadata.isEmpty());
        return;
    }
    QCOMPARE(result.metadata.size(), 3);
    QCOMPARE(result.metadata.value("humanReadable").toString(), humanReadable);
    QCOMPARE(result.metadata.value("machineReadable").toString(), machineReadable);
    const QVariant counted = result.metadata.value("applicationIdentifierCount");
    // The stored type is checked apart from the value, since toLongLong() would also convert an
    // int and hide a change of type from readers of the metadata.
    QCOMPARE(counted.userType(), int(QMetaType::LongLong));
    QCOMPARE(counted.toLongLong(), qint64(count));
}

void Gs1ChecksTest::parseKeepsElementsBeforeAFault()
{
    BarcodeValidationResult result = freshResult();
    // "[10]" is followed at once by a bracket and gives an empty value, and "[x" never closes. The
    // missing bracket is reported, not the letter, so closing is looked at before the AI's
    // characters. The value "123" is far too short for AI 01 but draws no error here.
    const QList<Gs1Element> elements = parseGs1ApplicationIdentifiers("[01]123[10][x", result);
    QCOMPARE(elements.size(), 2);
    QCOMPARE(elements.at(0).ai, QString("01"));
    QCOMPARE(elements.at(0).value, QString("123"));
    QCOMPARE(elements.at(1).ai, QString("10"));
    QVERIFY(elements.at(1).value.isEmpty());
    QCOMPARE(result.errors, QStringList { notClosed });
    QVERIFY(!result.valid);
    // Parsing alone checks no rule and writes no metadata.
    QVERIFY(result.warnings.isEmpty());
    QVERIFY(result.metadata.isEmpty());

    // An AI in digits of another script is no AI.
    for (const QString &ai : { arabicDigits("01"), fullWidthDigits("01") }) {
        // A result of its own for each script, since errors add up: with a shared one the second
        // pass would find two messages.
        BarcodeValidationResult other = freshResult();
        QVERIFY(parseGs1ApplicationIdentifiers("[" + ai + "]5", other).isEmpty());
        QCOMPARE(other.errors, QStringList { aiNotNumeric });
        QVERIFY(!other.valid);
    }
}

void Gs1ChecksTest::eanUpc_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("errors");
    // Whether metadata is expected. It is written once length and digits are right, even if the
    // check digit is then wrong, so it does not follow from an empty error list.
    QTest::addColumn<bool>("metadata");

    QTest::newRow("EAN-13") << "4006381333931" << 13 << "EAN-13" << QStringList() << true;
    QTest::newRow("EAN-13 wrong check digit")
        << "4006381333932" << 13 << "EAN-13" << QStringList { "EAN-13 has an invalid modulo-10 check digit." }
        << true;
    QTest::newRow("EAN-13 of 12 digits")
        << "400638133393" << 13 << "EAN-13" << QStringList { "EAN-13 must contain 13 digits." } << false;
    QTest::newRow("EAN-13 with a letter")
        << "400638133393A" << 13 << "EAN-13" << QStringList { "EAN-13 must be numeric." } << false;
    // Only the length is reported. Unlike the GS1 rules, these checks stop at the first failure:
    // length, then digits, then check digit.
    QTest::newRow("EAN-13 empty") << "" << 13 << "EAN-13" << QStringList { "EAN-13 must contain 13 digits." }
                                  << false;
    QTest::newRow("EAN-8") << "96385074" << 8 << "EAN-8" << QStringList() << true;
    QTest::newRow("UPC-A") << "036000291452" << 12 << "UPC-A" << QStringList() << true;
    QTest::newRow("EAN-13 in Arabic-Indic digits") << arabicDigits("4006381333931") << 13 << "EAN-13"
                                                   << QStringList { "EAN-13 must be numeric." } << false;
    QTest::newRow("EAN-8 in full-width digits")
        << fullWidthDigits("96385074") << 8 << "EAN-8" << QStringList { "EAN-8 must be numeric." } << false;
    QTest::newRow("UPC-A of 11 digits")
        << "03600029145" << 12 << "UPC-A" << QStringList { "UPC-A must contain 12 digits." } << false;
}

void Gs1ChecksTest::eanUpc()
{
    QFETCH(QString, data);
    QFETCH(int, digits);
    QFETCH(QString, name);
    QFETCH(QStringList, errors);
    QFETCH(bool, metadata);

    BarcodeValidationResult result = freshResult();
    validateEanUpcCheckDigit(data, digits, name, result);
    QCOMPARE(result.errors, errors);
    QCOMPARE(result.valid, errors.isEmpty());
    QVERIFY(result.warnings.isEmpty());
    if (metadata) {
        QCOMPARE(result.metadata.size(), 2);
        QCOMPARE(result.metadata.value("humanReadable").toString(), data);
        QCOMPARE(result.metadata.value("machineReadable").toString(), data);
    } else {
        QVERIFY(result.metadata.isEmpty());
    }
}

// Several checks may share one result, so messages must pile up and a failure must survive later
// passes.
void Gs1ChecksTest::checksAccumulateAndNeverRestoreValid()
{
    BarcodeValidationResult result = freshResult();
    validateGs1ApplicationIdentifiers("[99]1[20]1", result);
    validateGs1ApplicationIdentifiers("[99]1[20]1", result);
    // Each run adds one error for AI 20 and one warning for AI 99, and the repeated messages are
    // kept, not merged.
    QCOMPARE(result.errors, QStringList(2, "GS1 AI 20 must contain 2 characters."));
    QCOMPARE(result.warnings, QStringList(2, "GS1 AI 99 is not in the built-in validation table."));
    QVERIFY(!result.valid);

    // A passing check leaves an earlier verdict alone and replaces the keys it writes.
    validateEanUpcCheckDigit("96385074", 8, "EAN-8", result);
    QVERIFY(!result.valid);
    QCOMPARE(result.errors.size(), 2);
    QCOMPARE(result.metadata.value("humanReadable").toString(), QString("96385074"));
    // The EAN check writes only the two text keys, so the count from the GS1 runs is still there.
    // It is 2, for the elements of one run, not 4: a second run overwrites metadata while lists
    // grow.
    QCOMPARE(result.metadata.value("applicationIdentifierCount").toLongLong(), qint64(2));
}

// Runs the tests without creating an application object, so the checks tested here must work
// without one.
QTEST_APPLESS_MAIN(Gs1ChecksTest)
#include "tst_gs1_checks.moc"
