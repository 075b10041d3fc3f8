// Library assets: the pictogram documents, the layout blocks and descriptive texts, and their
// insertion (and that of local reusable objects through the clipboard stream) into a document.
#include "LibraryTestKit.h"

#include "library/LibraryAssets.h"
#include "library/ReusableObjects.h"

#include "editor/UndoRedoModel.h"
#include "format/XmlLabelVidavav.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelTextObject.h"

#include <QClipboard>
#include <QDomDocument>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMimeData>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::library;
using namespace librarytest;

namespace {

QJsonObject entry(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

QString geometry(const model::ModelObject *o)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(o->x0().mm(), 0, 'f', 2)
        .arg(o->y0().mm(), 0, 'f', 2)
        .arg(o->w().mm(), 0, 'f', 2)
        .arg(o->h().mm(), 0, 'f', 2);
}

model::ModelBoxObject *box(model::Model *document, double xMm)
{
    auto *object = new model::ModelBoxObject(model::Distance::mm(xMm), model::Distance::mm(2),
        model::Distance::mm(10), model::Distance::mm(5), false, model::Distance::pt(1),
        model::ColorNode(QColor(0, 0, 0)), model::ColorNode(QColor(255, 0, 0)));
    document->addObject(object);
    return object;
}

} // namespace

class LibraryAssetsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictogramDocuments();
    void insertPictogram_data();
    void insertPictogram();
    void udiBlock();
    void gs1BlockOnSmallLabel();
    void descriptiveText_data();
    void descriptiveText();
    void refusals_data();
    void refusals();
    void reusableObjectPastedAtStoredPlace();
    void reusableObjectEmptyPayload();
    void reusableObjectForeignPayload();
    void reusableObjectNeedsUndoModel();

private:
    std::unique_ptr<TestEnvironment> mEnv;
};

void LibraryAssetsTest::initTestCase()
{
    mEnv = std::make_unique<TestEnvironment>();
}

void LibraryAssetsTest::pictogramDocuments()
{
    for (const QString &id :
        { QStringLiteral("fragile"), QStringLiteral("keep-dry"), QStringLiteral("recyclable") }) {
        const QString svg = libraryPictogramSvg(id);
        QDomDocument doc;
        QVERIFY2(doc.setContent(svg), qPrintable(id));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("svg"));
        QCOMPARE(doc.documentElement().attribute(QStringLiteral("viewBox")), QStringLiteral("0 0 64 64"));
        QCOMPARE(doc.documentElement().attribute(QStringLiteral("xmlns")),
            QStringLiteral("http://www.w3.org/2000/svg"));
    }
    QVERIFY(libraryPictogramSvg(QStringLiteral("fragile")).contains(QStringLiteral(">FRAGILE</text></svg>")));
    QVERIFY(libraryPictogramSvg(QStringLiteral("recyclable")).contains(QStringLiteral(">RECYCLE</text>")));
    QVERIFY(libraryPictogramSvg(QStringLiteral("Fragile")).isEmpty());
}

void LibraryAssetsTest::insertPictogram_data()
{
    QTest::addColumn<double>("labelW");
    QTest::addColumn<double>("labelH");
    QTest::addColumn<QString>("placed");
    QTest::newRow("large label keeps 24 mm") << 100.0 << 50.0 << "38.00,13.00 24.00x24.00";
    QTest::newRow("small label shrinks to 90 %") << 20.0 << 10.0 << "5.50,0.50 9.00x9.00";
}

void LibraryAssetsTest::insertPictogram()
{
    QFETCH(double, labelW);
    QFETCH(double, labelH);
    QFETCH(QString, placed);
    HostFixture fx(labelW, labelH);
    QVERIFY(insertLibraryAsset(
        fx.host(), nullptr, entry(R"({"type":"pictogram","id":"keep-dry","name":"Keep dry"})")));
    QCOMPARE(fx.model->objectList().size(), 1);
    auto *image = qobject_cast<model::ModelImageObject *>(fx.model->objectList().first());
    QVERIFY(image);
    QCOMPARE(image->filenameNode().data(), QStringLiteral("Keep dry.svg"));
    QCOMPARE(image->svg(), libraryPictogramSvg(QStringLiteral("keep-dry")).toUtf8());
    QVERIFY(image->lockAspectRatio());
    QCOMPARE(geometry(image), placed);
    QCOMPARE(fx.model->getSelection(), QList<model::ModelObject *> { image });
    // Every insertion is one undo step.
    QCOMPARE(fx.undo->undoDescription(), QStringLiteral("Insert Library Asset"));
    fx.undo->undo();
    QVERIFY(fx.model->objectList().isEmpty());
}

void LibraryAssetsTest::udiBlock()
{
    HostFixture fx(100, 50);
    model::ModelBoxObject *existing = box(fx.model.get(), 1);
    fx.model->selectObject(existing);
    QVERIFY(insertLibraryAsset(
        fx.host(), nullptr, entry(R"({"type":"layout-block","id":"udi-block","name":"UDI"})")));
    const QList<model::ModelObject *> &objects = fx.model->objectList();
    QCOMPARE(objects.size(), 6);
    // Frame: 0.78 W wide, 28 mm high, centred.
    QCOMPARE(geometry(objects.at(1)), QStringLiteral("11.00,11.00 78.00x28.00"));
    QCOMPARE(objects.at(1)->lineColorNode().color(), QColor(0xbe, 0xcc, 0xda));
    auto *code = qobject_cast<model::ModelBarcodeObject *>(objects.at(2));
    QVERIFY(code);
    QCOMPARE(code->bcStyle().fullId(), QStringLiteral("zint::dmtx"));
    QCOMPARE(code->bcData(), QStringLiteral("[01]${GTIN}[10]${LOT}[17]${EXPIRY}"));
    QVERIFY(!code->bcTextFlag());
    QCOMPARE(geometry(code), QStringLiteral("14.00,16.00 16.00x16.00"));
    QCOMPARE(objects.at(3)->text(), QStringLiteral("UDI DEVICE IDENTIFIER"));
    QCOMPARE(geometry(objects.at(3)), QStringLiteral("33.00,14.00 53.00x6.00"));
    QCOMPARE(objects.at(5)->text(), QStringLiteral("(10) ${LOT}  (17) ${EXPIRY}"));
    QCOMPARE(objects.at(5)->textColorNode().color(), QColor(0x55, 0x64, 0x73));
    // Only the last text is selected.
    QCOMPARE(fx.model->getSelection(), QList<model::ModelObject *> { objects.at(5) });
}

void LibraryAssetsTest::gs1BlockOnSmallLabel()
{
    // Not scaled or clamped: the block sticks out of a label lower than 34 mm by the same amount.
    HostFixture fx(60, 20);
    QVERIFY(addLibraryLayoutBlock(fx.model.get(), QStringLiteral("gs1-hri-block")));
    const QList<model::ModelObject *> &objects = fx.model->objectList();
    QCOMPARE(objects.size(), 5);
    QCOMPARE(geometry(objects.at(0)), QStringLiteral("6.60,-7.00 46.80x34.00"));
    QCOMPARE(objects.at(2)->bcStyle().fullId(), QStringLiteral("zint::gs1-128"));
    QCOMPARE(objects.at(4)->text(), QStringLiteral("(37) ${COUNT}  (15) ${BEST_BEFORE}"));
    QVERIFY(!addLibraryLayoutBlock(fx.model.get(), QStringLiteral("unknown-block")));
    QCOMPARE(objects.size(), 5);
}

void LibraryAssetsTest::descriptiveText_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("text");
    QTest::newRow("keywords") << QByteArray(
        R"({"type":"text-snippet","id":"x","name":"Lot line","keywords":["lot","expiry"]})")
                              << "Lot line\ntext-snippet\nlot, expiry";
    QTest::newRow("no keywords") << QByteArray(R"({"type":"text-snippet","name":"Note","keywords":[]})")
                                 << "Note\ntext-snippet";
    QTest::newRow("pictogram id in other case")
        << QByteArray(R"({"type":"pictogram","id":"Fragile","name":"F"})") << "F\npictogram";
    QTest::newRow("unknown block") << QByteArray(R"({"type":"layout-block","id":"other","name":"B"})")
                                   << "B\nlayout-block";
}

void LibraryAssetsTest::descriptiveText()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, text);
    HostFixture fx(100, 50);
    QVERIFY(insertLibraryAsset(fx.host(), nullptr, QJsonDocument::fromJson(json).object()));
    QCOMPARE(fx.model->objectList().size(), 1);
    model::ModelObject *object = fx.model->objectList().first();
    QCOMPARE(object->text(), text);
    QCOMPARE(geometry(object), QStringLiteral("15.00,16.00 70.00x18.00"));
    QCOMPARE(object->fontSize(), 9.0);
    QCOMPARE(object->textColorNode().color(), QColor(0x20, 0x2d, 0x3a));
    QCOMPARE(object->textHAlign(), Qt::Alignment(Qt::AlignCenter));
    QVERIFY(object->isSelected());
}

void LibraryAssetsTest::refusals_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    QTest::newRow("no row") << QByteArray("{}") << "Select an asset entry first.";
    QTest::newRow("reusable without name") << QByteArray(
        R"({"format":"TALV_REUSABLE_OBJECT_ASSET","type":"reusable-object","payloadBase64":"QQ=="})")
                                           << "Select an asset entry first.";
}

void LibraryAssetsTest::refusals()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    HostFixture fx;
    QVERIFY(!insertLibraryAsset(fx.host(), nullptr, QJsonDocument::fromJson(json).object()));
    QCOMPARE(fx.ui.messages(), QStringList { message });
    QCOMPARE(fx.ui.calls.first().title, QStringLiteral("Template & Asset Library"));
    QVERIFY(fx.model->objectList().isEmpty());
    QVERIFY(!fx.undo->canUndo());
}

void LibraryAssetsTest::reusableObjectPastedAtStoredPlace()
{
    // Saved from one document, inserted into another at the stored positions.
    auto source = labelDocument(100, 50);
    QList<model::ModelObject *> saved { box(source.get(), 70), box(source.get(), 80) };
    QJsonObject record = newReusableObjectRecord(QStringLiteral("Two boxes"), saved, source.get());
    record.insert(QStringLiteral("assetPath"), QStringLiteral("/x/two-boxes.labelasset"));

    HostFixture fx(30, 20);
    model::ModelBoxObject *existing = box(fx.model.get(), 0);
    fx.model->selectObject(existing);
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's own text"));
    QVERIFY(insertLibraryAsset(fx.host(), nullptr, record));
    QCOMPARE(fx.model->objectList().size(), 3);
    QCOMPARE(geometry(fx.model->objectList().at(1)), QStringLiteral("70.00,2.00 10.00x5.00"));
    QCOMPARE(fx.model->getSelection(),
        (QList<model::ModelObject *> { fx.model->objectList().at(1), fx.model->objectList().at(2) }));
    QCOMPARE(fx.undo->undoDescription(), QStringLiteral("Insert Reusable Object"));
    // The clipboard is the user's: inserting never touches it.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the user's own text"));
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(
        QStringLiteral("application/x-quorvel-objects")));
    fx.undo->undo();
    QCOMPARE(fx.model->objectList().size(), 1);
}

void LibraryAssetsTest::reusableObjectEmptyPayload()
{
    HostFixture fx;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QVERIFY(!insertLibraryAsset(fx.host(), nullptr,
        entry(
            R"({"format":"TALV_REUSABLE_OBJECT_ASSET","type":"reusable-object","name":"A","payloadBase64":"***"})")));
    QCOMPARE(fx.ui.messages(),
        QStringList { QStringLiteral("The selected reusable object asset is empty or invalid.") });
    QCOMPARE(fx.ui.calls.first().icon, QMessageBox::Warning);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(!fx.undo->canUndo());
}

void LibraryAssetsTest::reusableObjectForeignPayload()
{
    // Bytes that are no object stream (another XML root, cut-off XML, plain text) insert
    // nothing: the failure is reported, no undo step is left and the clipboard is untouched.
    for (const QByteArray &bytes : { QByteArray("<other-root/>"),
             QByteArray("<?xml version=\"1.0\"?><Quorvel-obj"), QByteArray("hello") }) {
        HostFixture fx;
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QJsonObject e = entry(
            R"({"format":"TALV_REUSABLE_OBJECT_ASSET","type":"pictogram","name":"A","id":"fragile"})");
        e.insert(QStringLiteral("payloadBase64"), QString::fromLatin1(bytes.toBase64()));
        QVERIFY(!insertLibraryAsset(fx.host(), nullptr, e));
        QCOMPARE(fx.ui.messages(),
            QStringList {
                QStringLiteral("The selected reusable object asset holds no label objects: its payload "
                               "is not an object stream.") });
        QCOMPARE(fx.ui.calls.first().icon, QMessageBox::Warning);
        QVERIFY(fx.model->objectList().isEmpty());
        QVERIFY(!fx.undo->canUndo());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }
}

void LibraryAssetsTest::reusableObjectNeedsUndoModel()
{
    HostFixture fx;
    LibraryHost host = fx.host();
    host.undoRedoModel = nullptr;
    QVERIFY(!insertLibraryAsset(host, nullptr,
        entry(
            R"({"format":"TALV_REUSABLE_OBJECT_ASSET","type":"reusable-object","name":"A","payloadBase64":"QQ=="})")));
    QVERIFY(fx.ui.messages().isEmpty());
}

QTEST_MAIN(LibraryAssetsTest)
#include "tst_library_assets.moc"
