// The reusable object library validation report: per-file verdicts, order, summary and header,
// and the show, copy and save commands.
#include "LibraryTestKit.h"

#include "library/LibraryCatalog.h"
#include "library/ReusableObjects.h"
#include "library/TemplateAssetLibraryDialog.h"

#include "format/XmlLabelVidavav.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Version.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::library;
using namespace librarytest;

using Dialog = TemplateAssetLibraryDialog;

namespace {

// The folder must exist already. QVERIFY leaves only this helper when it fails: the test is marked
// as failed, but its caller runs on. The bytes are flushed when the file goes out of scope.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The object stream of three boxes, as Save Selection stores it.
QByteArray threeBoxes()
{
    // Built once and then reused, so the asset and the byte count expected for it always come from
    // the same bytes.
    static const QByteArray payload = [] {
        model::Model document;
        QList<model::ModelObject *> boxes;
        // Puts the boxes at 2, 12 and 22 mm. Each is 5 mm wide, so they do not overlap.
        for (int i = 0; i < 3; ++i) {
            auto *box = new model::ModelBoxObject(model::Distance::mm(2 + 10 * i), model::Distance::mm(2),
                model::Distance::mm(5), model::Distance::mm(5), false, model::Distance::pt(1),
                model::ColorNode(QColor(0, 0, 0)), model::ColorNode());
            document.addObject(box);
            boxes << box;
        }
        // Serialized while the document still exists; only the bytes leave the lambda.
        return model::XmlLabelVidavav::serializeObjects(boxes, &document);
    }();
    return payload;
}

// Writes the count as it is told, without looking at the payload, so a test can make the two
// disagree. The Base64 alphabet needs no escaping inside a JSON string.
QByteArray asset(int objectCount, const QByteArray &payload)
{
    return QByteArrayLiteral(R"({"format":"TALV_REUSABLE_OBJECT_ASSET","payloadMimeType":)"
                             R"("application/x-quorvel-objects","objectCount":)")
        + QByteArray::number(objectCount) + QByteArrayLiteral(R"(,"payloadBase64":")") + payload.toBase64()
        + QByteArrayLiteral("\"}");
}

// Here the declared count and the stream agree on three objects.
QByteArray validAsset()
{
    return asset(3, threeBoxes());
}

// The byte count is that of the decoded payload, not of the file or its Base64 text. The file name
// is filled in first, so it must not hold a "%" marker itself, or the second arg() could land in
// it.
QString okLine(const QString &file)
{
    return QStringLiteral("OK %1 - 3 object(s), %2 byte(s)").arg(file).arg(threeBoxes().size());
}

} // namespace

// Each test starts from an empty library folder, because QtTest calls init() before every test
// function and before every data row.
class LibraryValidationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void verdicts_data();
    void verdicts();
    void reportOrderAndHeader();
    void emptyFolder();
    void noFolder();
    void showWithIssues();
    void showWithoutIssuesReloads();
    void copyAndSave();

private:
    std::unique_ptr<TestEnvironment> mEnv;
    // Set again by init() before each test.
    QString mFolder;
};

void LibraryValidationTest::initTestCase()
{
    mEnv = std::make_unique<TestEnvironment>();
}

void LibraryValidationTest::init()
{
    // Whatever this function returns is deleted with all it holds in the next line, so the test
    // environment must be in place first; initTestCase() sees to that.
    mFolder = reusableObjectsFolder();
    QDir(mFolder).removeRecursively();
    // The folder is made again because writeAll() here does not create it, and a file left by one
    // row would otherwise be checked in the next.
    QDir().mkpath(mFolder);
}

// Each row gives the content of one file and the exact line the report must hold for it. The
// broken rows go from the format over the MIME type to the payload, each passing the checks before
// its own.
void LibraryValidationTest::verdicts_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("line");
    QTest::newRow("valid") << validAsset() << okLine(QStringLiteral("crate.labelasset"));
    // Valid JSON, but an array at the top level has no keys to read. It gets the same verdict as
    // text that is no JSON at all.
    QTest::newRow("array") << QByteArray("[1]") << "ERROR crate.labelasset - invalid format";
    QTest::newRow("not json") << QByteArray("crate") << "ERROR crate.labelasset - invalid format";
    // The payload is fine as Base64, one byte long, so the missing MIME type is the only thing to
    // report.
    QTest::newRow("no mime type") << QByteArray(
        R"({"format":"TALV_REUSABLE_OBJECT_ASSET","payloadBase64":"QQ=="})")
                                  << "ERROR crate.labelasset - invalid payload MIME type";
    QTest::newRow("empty payload") << QByteArray(
        R"({"format":"TALV_REUSABLE_OBJECT_ASSET","payloadMimeType":"application/x-quorvel-objects","payloadBase64":""})")
                                   << "ERROR crate.labelasset - empty object payload";
    // The text is not empty, but "*" is no Base64 character and Qt's decoder skips it, which
    // leaves zero bytes. The check must therefore look at the decoded payload.
    QTest::newRow("payload of no bytes") << QByteArray(
        R"({"format":"TALV_REUSABLE_OBJECT_ASSET","payloadMimeType":"application/x-quorvel-objects","payloadBase64":"*"})")
                                         << "ERROR crate.labelasset - empty object payload";
    // Insert reads the stream: what holds no label objects is no reusable object.
    QTest::newRow("payload not an object stream") << QByteArray(
        R"({"format":"TALV_REUSABLE_OBJECT_ASSET","payloadMimeType":"application/x-quorvel-objects","objectCount":2.5,"payloadBase64":"QUJD"})")
                                                  << "ERROR crate.labelasset - payload holds no label objects";
    // Well-formed XML with the right root but nothing in it. The declared count of 3 must not
    // rescue it.
    QTest::newRow("stream without objects")
        << asset(3, QByteArrayLiteral("<?xml version=\"1.0\"?><Quorvel-objects version=\"4.0\"/>"))
        << "ERROR crate.labelasset - payload holds no label objects";
    // The file claims seven objects and the stream holds three. The report gives three and raises
    // no issue, so the declared count is not a reason to reject a file.
    QTest::newRow("count is the stream's") << asset(7, threeBoxes()) << okLine(QStringLiteral("crate.labelasset"));
}

void LibraryValidationTest::verdicts()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, line);
    writeAll(QDir(mFolder).filePath(QStringLiteral("crate.labelasset")), content);
    // The catalogue path is text for the header here; no such file is made for the test.
    const ReusableObjectLibraryReport report
        = validateReusableObjectLibrary(QStringLiteral("/c.json"), mFolder, QDateTime::currentDateTimeUtc());
    // The line break in front makes sure that the whole line is compared, not just its tail. It
    // also fixes that the report ends without a line break.
    QVERIFY(report.reportText.endsWith(QLatin1Char('\n') + line));
    const bool ok = line.startsWith(QLatin1String("OK"));
    QCOMPARE(report.issues.size(), ok ? 0 : 1);
    // An issue is the same finding in another form: "ERROR crate.labelasset - invalid format"
    // becomes "crate.labelasset: invalid format". section() with index 1 takes what follows the
    // first " - ".
    if (!ok)
        QCOMPARE(report.issues.first(),
            QStringLiteral("crate.labelasset: ") + line.section(QStringLiteral(" - "), 1));
    QCOMPARE(report.summary,
        QStringLiteral("1 file(s) checked, %1 valid, %2 issue(s).").arg(ok ? 1 : 0).arg(ok ? 0 : 1));
}

void LibraryValidationTest::reportOrderAndHeader()
{
    // Six entries go into the folder and four are checked: the .json file has the wrong extension,
    // and the folder named like an asset is not a file.
    writeAll(QDir(mFolder).filePath(QStringLiteral("a.labelasset")), validAsset());
    writeAll(QDir(mFolder).filePath(QStringLiteral("B.labelasset")), "[]");
    writeAll(QDir(mFolder).filePath(QStringLiteral("c.labelasset")), "{}");
    writeAll(QDir(mFolder).filePath(QStringLiteral(".hidden.labelasset")), "{}");
    writeAll(QDir(mFolder).filePath(QStringLiteral("note.json")), "{}");
    QDir().mkpath(QDir(mFolder).filePath(QStringLiteral("dir.labelasset")));
    // A fixed time in UTC makes the stamps predictable. The milliseconds appear in the "Generated
    // at" line, while the file stamp stops at the seconds: 20261217-105326Z.
    const QDateTime at(QDate(2026, 12, 17), QTime(10, 53, 26, 123), Qt::UTC);
    const ReusableObjectLibraryReport report
        = validateReusableObjectLibrary(QStringLiteral("/p/catalog.json"), mFolder, at);
    // A hidden file is checked too: earlier versions saved some objects under such names.
    QCOMPARE(report.summary, QStringLiteral("4 file(s) checked, 1 valid, 3 issue(s)."));
    QCOMPARE(report.fileStamp, QStringLiteral("20261217-105326Z"));
    // Names are ordered by character code, so the upper case B comes before the lower case a and
    // c. The valid file a.labelasset is missing here because only faulty files are issues.
    QCOMPARE(report.issues,
        (QStringList { ".hidden.labelasset: invalid format", "B.labelasset: invalid format",
            "c.labelasset: invalid format" }));
    // Compares the whole text, so any change to the header, to the blank line after the summary or
    // to the order of the files shows. Valid and faulty files share one sequence: the OK line for
    // a stands between B and c.
    QCOMPARE(report.reportText,
        QStringLiteral("4 file(s) checked, 1 valid, 3 issue(s).\n\n"
                       "Report format: TALV_REUSABLE_OBJECT_LIBRARY_VALIDATION\n"
                       "Report schema: 1.0\n"
                       "Generated at: 2026-12-17T10:53:26.123Z UTC\n"
                       "Application version: ")
            + model::Version::LONG_STRING
            + QStringLiteral("\nCatalog path: /p/catalog.json\nReusable object library: ") + mFolder
            + QStringLiteral("\nERROR .hidden.labelasset - invalid format\n"
                             "ERROR B.labelasset - invalid format\n")
            + okLine(QStringLiteral("a.labelasset")) + QStringLiteral("\nERROR c.labelasset - invalid format"));
}

void LibraryValidationTest::emptyFolder()
{
    const ReusableObjectLibraryReport report
        = validateReusableObjectLibrary(QString(), mFolder, QDateTime::currentDateTimeUtc());
    QCOMPARE(report.summary, QStringLiteral("0 file(s) checked, 0 valid, 0 issue(s)."));
    // The eight are the summary, the blank line and six header lines, with no line for a file.
    QCOMPARE(report.reportText.split(QLatin1Char('\n')).size(), 8);
    // A folder that does not exist is a report of zero files too.
    QCOMPARE(validateReusableObjectLibrary(QString(), mFolder + QStringLiteral("/gone"), QDateTime()).summary,
        report.summary);
}

void LibraryValidationTest::noFolder()
{
    // An empty folder path is not the same as a missing folder: the report is wholly empty,
    // without even the line that counts zero files.
    const ReusableObjectLibraryReport report
        = validateReusableObjectLibrary(QString(), QString(), QDateTime());
    QVERIFY(report.summary.isEmpty() && report.reportText.isEmpty() && report.issues.isEmpty()
        && report.fileStamp.isEmpty());
}

void LibraryValidationTest::showWithIssues()
{
    writeAll(QDir(mFolder).filePath(QStringLiteral("a.labelasset")), validAsset());
    HostFixture fx;
    Dialog dialog(fx.host(), QStringLiteral("/c.json"), QJsonObject());
    // The dialog reads the folder when it is built, so the one valid file is listed already.
    QCOMPARE(dialog.localRow()->childCount(), 1);
    // Written behind the dialog's back: the validation reads the folder afresh and finds two
    // files, while the list still shows one.
    writeAll(QDir(mFolder).filePath(QStringLiteral("b.labelasset")), "[]");
    dialog.button(Dialog::ValidateLibrary)->click();
    const QList<ScriptedUi::Call> reports = fx.ui.callsOf(QStringLiteral("report"));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().icon, QMessageBox::Warning);
    QCOMPARE(reports.first().title, QStringLiteral("Validate Reusable Object Library"));
    // The message shows the summary and the issues only. The full report, which starts with the
    // same summary, travels in the other field checked below.
    QCOMPARE(reports.first().text,
        QStringLiteral("2 file(s) checked, 1 valid, 1 issue(s).\n\nb.labelasset: invalid format"));
    QVERIFY(reports.first().initial.startsWith(QStringLiteral("2 file(s) checked")));
    QCOMPARE(fx.statuses, QStringList { QStringLiteral("Reusable object library validated") });
    // With issues the list is not reloaded.
    QCOMPARE(dialog.localRow()->childCount(), 1);
}

void LibraryValidationTest::showWithoutIssuesReloads()
{
    HostFixture fx;
    Dialog dialog(fx.host(), QStringLiteral("/c.json"), QJsonObject());
    // The dialog was built over an empty folder, so the row counted at the end can only come from
    // a reload after the validation found no issues.
    writeAll(QDir(mFolder).filePath(QStringLiteral("a.labelasset")), validAsset());
    dialog.showReusableObjectLibraryValidation();
    QCOMPARE(fx.ui.callsOf(QStringLiteral("report")).first().icon, QMessageBox::Information);
    QCOMPARE(fx.ui.callsOf(QStringLiteral("report")).first().text,
        QStringLiteral("1 file(s) checked, 1 valid, 0 issue(s)."));
    QCOMPARE(dialog.localRow()->childCount(), 1);
}

void LibraryValidationTest::copyAndSave()
{
    writeAll(QDir(mFolder).filePath(QStringLiteral("a.labelasset")), validAsset());
    HostFixture fx;
    Dialog dialog(fx.host(), QStringLiteral("/c.json"), QJsonObject());
    // The button makes its own report; no validation has been shown before in this dialog.
    dialog.button(Dialog::CopyValidationReport)->click();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        QStringLiteral("1 file(s) checked, 1 valid, 0 issue(s).\n\n")));

    const QString path = QDir(mEnv->home()).filePath(QStringLiteral("report.txt"));
    // Answers are queued before the click, because the dialog asks for the path while the click is
    // still being handled.
    fx.ui.answer(path);
    dialog.button(Dialog::SaveValidationReport)->click();
    const ScriptedUi::Call save = fx.ui.callsOf(QStringLiteral("save")).first();
    QCOMPARE(save.title, QStringLiteral("Save Validation Report"));
    // The suggested file lies in the home folder and carries the report's stamp, such as
    // 20261217-105326Z. The home path is escaped because it may hold characters that mean
    // something in a pattern.
    QVERIFY(QRegularExpression(QStringLiteral("^%1/reusable-object-library-report-\\d{8}-\\d{6}Z\\.txt$")
                                   .arg(QRegularExpression::escape(mEnv->home())))
                .match(save.text)
                .hasMatch());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(saved.startsWith("1 file(s) checked"));
    // The file ends with the last verdict, again without a line break, so the saved text is the
    // report unchanged.
    QVERIFY(saved.endsWith(okLine(QStringLiteral("a.labelasset")).toUtf8()));

    // The parent folder does not exist, so the file cannot be opened for writing.
    fx.ui.answer(QDir(mEnv->home()).filePath(QStringLiteral("no/such/folder/r.txt")));
    dialog.saveReusableObjectLibraryReport();
    QCOMPARE(fx.ui.messages().last(),
        QStringLiteral("Could not write validation report:\n")
            + QDir(mEnv->home()).filePath(QStringLiteral("no/such/folder/r.txt")));
    // Two entries for three commands: the failed save gives a message and no status.
    QCOMPARE(fx.statuses,
        (QStringList {
            "Reusable object validation report copied", "Reusable object validation report saved" }));
}

QTEST_MAIN(LibraryValidationTest)
#include "tst_library_validation.moc"
