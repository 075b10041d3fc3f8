// Copy, cut and paste of the label document: through the system clipboard, and from data
// built here as a drop onto the label would bring it.
#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "merge/Record.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelTextObject.h"
#include "model/Settings.h"
#include "model/Variables.h"
#include "templates/FrameRect.h"

#include <QBuffer>
#include <QClipboard>
#include <QPainter>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

using namespace quorvel::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

Point at(double x, double y)
{
    return Point(pt(x), pt(y));
}

Template labelTemplate(double w, double h)
{
    Template tmplate(QStringLiteral("Test"), QStringLiteral("CLIP-1"), QStringLiteral("clipboard labels"),
        QStringLiteral("other"), pt(300), pt(400), pt(0));
    FrameRect frame(pt(w), pt(h), pt(0), pt(0), pt(0), QStringLiteral("0"));
    frame.addLayout(Layout(1, 1, pt(10), pt(10), pt(0), pt(0)));
    tmplate.addFrame(frame);
    return tmplate;
}

ModelBoxObject *box(double x, double y)
{
    return new ModelBoxObject(pt(x), pt(y), pt(20), pt(10), false, pt(1), ColorNode(QColor(Qt::black)),
        ColorNode(QColor(Qt::green)));
}

QList<Point> positions(const QList<ModelObject *> &objects)
{
    QList<Point> result;
    for (const ModelObject *object : objects)
        result.append(Point(object->x0(), object->y0()));
    return result;
}

QMimeData *urlData(const QList<QUrl> &urls)
{
    auto *data = new QMimeData;
    data->setUrls(urls);
    return data;
}

void putOnClipboard(QMimeData *data)
{
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

// Image data of another program, as the platform hands it over: its bytes by type, and an
// image made of them by Qt's reader (QImage::fromData), as the X11 and Wayland clipboards do.
class ForeignImageData : public QMimeData
{
public:
    void offer(const QString &type, const QByteArray &bytes)
    {
        mTypes.append(type);
        mBytes.append(bytes);
    }
    QStringList formats() const override { return mTypes + QStringList { QStringLiteral("application/x-qt-image") }; }
    bool hasFormat(const QString &type) const override { return formats().contains(type); }

protected:
    QVariant retrieveData(const QString &type, QMetaType) const override
    {
        if (type == QLatin1String("application/x-qt-image"))
            return mBytes.isEmpty() ? QVariant() : QVariant(QImage::fromData(mBytes.first()));
        const qsizetype at = mTypes.indexOf(type);
        return at < 0 ? QVariant() : QVariant(mBytes.at(at));
    }

private:
    QStringList mTypes;
    QList<QByteArray> mBytes;
};

QByteArray pngBytes(const QColor &color, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QRgb drawnCentre(const ModelObject *object)
{
    QImage image(qCeil(object->w().pt()), qCeil(object->h().pt()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    object->drawObject(&painter, false, quorvel::merge::Record(), Variables());
    painter.end();
    return image.pixel(image.width() / 2, image.height() / 2);
}

} // namespace

class TstClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void imageFilesFanOut();
    void imageFilesWrapAround();
    void unsupportedUrls();
    void pastedImageAndText();
    void pastedImageDataIsReadByContent();
    void pasteTakesTheFirstKindOnTheClipboard();
    void copyAndCutWithNothingSelected();
    void objectRoundTrips();
    void everyKindKeepsItsProperties();
    void damagedStreamPastesNothing();

private:
    QString imageFile(const QString &name, int w, int h);

    QTemporaryDir mHome;
    QTemporaryDir mFiles;
};

void TstClipboard::initTestCase()
{
    QVERIFY(mHome.isValid() && mFiles.isValid());
    qputenv("XDG_CONFIG_HOME", mHome.filePath(QStringLiteral("config")).toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    QCoreApplication::setApplicationName(QStringLiteral("talv-clipboard-test"));
    Settings::init();
    quorvel::merge::Factory::init();
    quorvel::barcode::Backends::init();
    QVERIFY(QGuiApplication::clipboard());
}

void TstClipboard::init()
{
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

QString TstClipboard::imageFile(const QString &name, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = mFiles.filePath(name);
    if (!image.save(path, "PNG"))
        return QString();
    return path;
}

void TstClipboard::imageFilesFanOut()
{
    Model model;
    model.setTmplate(labelTemplate(100, 50));
    model.addObject(box(70, 30));
    model.selectAll();
    const QString a = imageFile(QStringLiteral("a.png"), 8, 4);
    const QString c = imageFile(QStringLiteral("c.png"), 6, 6);
    const QString d = imageFile(QStringLiteral("d.png"), 5, 5);
    const QString missing = mFiles.filePath(QStringLiteral("b.png"));

    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(
            QStringLiteral("^Cannot paste \".*b\\.png\" : does not exist or currently unsupported "
                           "file type\\.$")));
    std::unique_ptr<QMimeData> data(urlData({ QUrl::fromLocalFile(a), QUrl::fromLocalFile(missing),
        QUrl::fromLocalFile(c), QUrl::fromLocalFile(d) }));
    model.pasteAsUrls(data.get(), at(0, 0));

    const QList<ModelObject *> objects = model.objectList();
    QCOMPARE(objects.size(), 4);
    const QList<ModelObject *> pasted = objects.mid(1);
    QCOMPARE(model.getSelection(), pasted);
    // The missing file takes no step: the next image lands where it would have.
    QCOMPARE(positions(pasted), QList<Point>({ at(0, 0), at(10, 10), at(20, 20) }));
    QCOMPARE(pasted.at(0)->filenameNode(), TextNode(false, a));
    QCOMPARE(pasted.at(0)->size(), Size(pt(8), pt(4)));
    QCOMPARE(pasted.at(2)->size(), Size(pt(5), pt(5)));
    QVERIFY(model.isModified());
}

void TstClipboard::imageFilesWrapAround()
{
    const QString a = imageFile(QStringLiteral("w1.png"), 4, 4);
    const QString b = imageFile(QStringLiteral("w2.png"), 4, 4);
    std::unique_ptr<QMimeData> data(urlData({ QUrl::fromLocalFile(a), QUrl::fromLocalFile(b) }));

    Model model;
    model.setTmplate(labelTemplate(100, 50));
    model.pasteAsUrls(data.get(), at(95, 45));
    QCOMPARE(positions(model.objectList()), QList<Point>({ at(95, 45), at(5, 5) }));

    // A label without size has nothing to wrap into: the images just step on.
    Model noFrame;
    noFrame.pasteAsUrls(data.get(), at(95, 45));
    QCOMPARE(positions(noFrame.objectList()), QList<Point>({ at(95, 45), at(105, 55) }));
}

void TstClipboard::unsupportedUrls()
{
    Model model;
    model.setTmplate(labelTemplate(100, 50));
    const QString fifo = mFiles.filePath(QStringLiteral("pipe.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    QTest::ignoreMessage(
        QtWarningMsg, "Cannot paste \"https://example.org/logo.png\" : currently unsupported file location.");
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("^Cannot paste \".*pipe\\.png\" : does not exist or currently "
                                          "unsupported file type\\.$")));
    std::unique_ptr<QMimeData> data(
        urlData({ QUrl(QStringLiteral("https://user:Pa55w0rd@example.org/logo.png?token=T0k")),
            QUrl::fromLocalFile(fifo) }));
    QSignalSpy selection(&model, &Model::selectionChanged);
    model.pasteAsUrls(data.get(), at(0, 0));
    QVERIFY(model.objectList().isEmpty());
    QCOMPARE(selection.count(), 1); // the selection is cleared all the same
}

void TstClipboard::pastedImageAndText()
{
    Model model;
    model.setTmplate(labelTemplate(100, 50));
    model.addObject(box(0, 0));
    model.selectAll();

    QImage image(12, 7, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QMimeData imageData;
    imageData.setImageData(image);
    model.pasteAsImage(&imageData, at(4, 6));
    auto *pastedImage = qobject_cast<ModelImageObject *>(model.objectList().last());
    QVERIFY(pastedImage);
    QCOMPARE(model.getSelection(), QList<ModelObject *>({ pastedImage }));
    QCOMPARE(Point(pastedImage->x0(), pastedImage->y0()), at(4, 6));
    QCOMPARE(pastedImage->size(), Size(pt(12), pt(7)));
    QCOMPARE(pastedImage->filenameNode().data(), ModelImageObject::imageName(image));

    QMimeData textData;
    textData.setText(QStringLiteral("Best before\n2030-01-01"));
    model.pasteAsText(&textData, at(1, 2));
    auto *pastedText = qobject_cast<ModelTextObject *>(model.objectList().last());
    QVERIFY(pastedText);
    QCOMPARE(model.getSelection(), QList<ModelObject *>({ pastedText }));
    QCOMPARE(pastedText->text(), QStringLiteral("Best before\n2030-01-01"));
    QCOMPARE(Point(pastedText->x0(), pastedText->y0()), at(1, 2));
    QCOMPARE(pastedText->size(), pastedText->naturalSize());
    QCOMPARE(model.objectList().size(), 3);
}

// Another program's image data is read from its bytes as every road reads them: SVG stays
// vector and is drawn only when it names nothing outside itself; Qt's own conversion of the
// data would draw what the SVG names.
void TstClipboard::pastedImageDataIsReadByContent()
{
    const QString blue = mFiles.filePath(QStringLiteral("outside.png"));
    {
        QFile file(blue);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pngBytes(Qt::blue, 4, 4)) > 0);
    }
    const QByteArray head = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                            "width='30mm' height='10mm' viewBox='0 0 30 10'>";
    const QByteArray green = head + "<rect width='30' height='10' fill='#00ff00'/></svg>";
    const QByteArray outside = head + "<image width='30' height='10' xlink:href='" + blue.toUtf8() + "'/></svg>";

    Model model;
    model.setTmplate(labelTemplate(200, 100));
    ForeignImageData artwork;
    artwork.offer(QStringLiteral("image/svg+xml"), green);
    model.pasteAsImage(&artwork, at(4, 6));
    auto *pasted = qobject_cast<ModelImageObject *>(model.objectList().last());
    QVERIFY(pasted);
    QCOMPARE(pasted->svg(), green);
    QCOMPARE(pasted->filenameNode().data(), ModelImageObject::svgName(green));
    QVERIFY(qAbs(pasted->w().mm() - 30) < 1e-6 && qAbs(pasted->h().mm() - 10) < 1e-6);
    QCOMPARE(drawnCentre(pasted), qRgb(0, 255, 0));

    // Refused with its reason; the program's own rendering offered beside it is taken instead.
    ForeignImageData refused;
    refused.offer(QStringLiteral("image/svg+xml"), outside);
    QTest::ignoreMessage(QtWarningMsg,
        qPrintable("Cannot paste: SVG image \"image/svg+xml\" refers to \"" + blue
            + "\" outside it in <image>; embed what it names in the drawing"));
    model.pasteAsImage(&refused, at(0, 0));
    QCOMPARE(model.objectList().size(), 1);
    refused.offer(QStringLiteral("image/png"), pngBytes(Qt::red, 6, 3));
    model.pasteAsImage(&refused, at(0, 0));
    QCOMPARE(model.objectList().size(), 2);
    QCOMPARE(model.objectList().last()->size(), Size(pt(6), pt(3)));
    QCOMPARE(drawnCentre(model.objectList().last()), qRgb(255, 0, 0));
}

void TstClipboard::pasteTakesTheFirstKindOnTheClipboard()
{
    Model model;
    model.setTmplate(labelTemplate(100, 50));
    QVERIFY(!model.canPaste());
    model.paste(at(0, 0));
    QVERIFY(model.objectList().isEmpty());

    // URLs come before an image, an image before text.
    auto *data = urlData({ QUrl::fromLocalFile(imageFile(QStringLiteral("p.png"), 3, 3)) });
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    data->setImageData(image);
    data->setText(QStringLiteral("ignored"));
    putOnClipboard(data);
    QVERIFY(model.canPaste());
    model.paste(at(3, 3));
    QCOMPARE(model.objectList().size(), 1);
    QCOMPARE(model.objectList().last()->filenameNode().data(), mFiles.filePath(QStringLiteral("p.png")));

    data = new QMimeData;
    data->setImageData(image);
    data->setText(QStringLiteral("ignored"));
    putOnClipboard(data);
    model.paste(at(3, 3));
    QVERIFY(qobject_cast<ModelImageObject *>(model.objectList().last()));

    data = new QMimeData;
    data->setText(QStringLiteral("plain"));
    putOnClipboard(data);
    model.paste(at(3, 3));
    QCOMPARE(model.objectList().last()->text(), QStringLiteral("plain"));
}

void TstClipboard::copyAndCutWithNothingSelected()
{
    auto *previous = new QMimeData;
    previous->setText(QStringLiteral("kept"));
    putOnClipboard(previous);

    Model model;
    model.addObject(box(1, 1));
    model.clearModified();
    model.copySelection();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

    QSignalSpy modified(&model, &Model::modifiedChanged);
    model.cutSelection();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QVERIFY(model.isModified());
    QCOMPARE(modified.count(), 1);
    QCOMPARE(model.objectList().size(), 1);
}

void TstClipboard::objectRoundTrips()
{
    Model source;
    source.setTmplate(labelTemplate(100, 50));
    source.addObject(box(10, 10));
    source.addObject(box(50, 10));
    source.addObject(box(80, 40));
    source.selectObjects({ source.objectList().at(0), source.objectList().at(1) });
    source.copySelection();
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(Model::MIME_TYPE));
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats(), QStringList({ Model::MIME_TYPE }));

    Model target;
    target.setTmplate(labelTemplate(100, 50));
    target.addObject(box(0, 0));
    target.selectAll();
    target.paste(at(0, 0));
    QCOMPARE(target.objectList().size(), 3);
    QCOMPARE(target.getSelection(), target.objectList().mid(1));
    QCOMPARE(positions(target.getSelection()), QList<Point>({ at(10, 10), at(50, 10) }));
    target.paste(at(5, 5));
    QCOMPARE(positions(target.getSelection()), QList<Point>({ at(15, 15), at(55, 15) }));

    // In the same document: an identical second set with new ids, on top.
    source.paste(at(0, 0));
    QCOMPARE(source.objectList().size(), 5);
    for (int i = 0; i < 2; ++i) {
        const ModelObject *original = source.objectList().at(i);
        const ModelObject *copy = source.objectList().at(3 + i);
        QVERIFY(copy->id() != original->id());
        QCOMPARE(copy->size(), original->size());
        QVERIFY(copy->fillColorNode() == original->fillColorNode());
    }

    // The native objects win over text offered beside them.
    auto *both = new QMimeData;
    both->setData(Model::MIME_TYPE, QGuiApplication::clipboard()->mimeData()->data(Model::MIME_TYPE));
    both->setText(QStringLiteral("text"));
    putOnClipboard(both);
    Model third;
    third.paste(at(0, 0));
    QCOMPARE(third.objectList().size(), 2);
    QVERIFY(qobject_cast<ModelBoxObject *>(third.objectList().first()));

    // Cut takes the objects away and leaves them on the clipboard.
    third.selectAll();
    third.cutSelection();
    QVERIFY(third.objectList().isEmpty());
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(Model::MIME_TYPE));
}

void TstClipboard::everyKindKeepsItsProperties()
{
    Model source;
    source.setTmplate(labelTemplate(100, 50));
    auto *text = new ModelTextObject;
    text->setText(QStringLiteral("Lot ${lot}\nline two"));
    text->setFontSize(7.5);
    text->setTextHAlign(Qt::AlignRight);
    source.addObject(text);
    auto *code = new ModelBarcodeObject;
    code->setBcStyle(ModelBarcodeObject::lookupStyle(QStringLiteral("zint"), QStringLiteral("code128")));
    code->setBcData(QStringLiteral("${sku}"));
    code->setPosition(pt(30), pt(5));
    source.addObject(code);
    QImage pixels(5, 3, QImage::Format_ARGB32);
    pixels.fill(QColor(10, 20, 30));
    QMimeData imageData;
    imageData.setImageData(pixels);
    source.pasteAsImage(&imageData, at(60, 20));
    source.selectAll();
    source.copySelection();

    Model target;
    target.setTmplate(labelTemplate(100, 50));
    target.paste(at(0, 0));
    const QList<ModelObject *> pasted = target.objectList();
    QCOMPARE(pasted.size(), 3);
    QCOMPARE(pasted.at(0)->text(), text->text());
    QCOMPARE(pasted.at(0)->fontSize(), 7.5);
    QCOMPARE(pasted.at(0)->textHAlign(), Qt::AlignRight);
    QCOMPARE(pasted.at(1)->bcStyle().fullId(), QStringLiteral("zint::code128"));
    QCOMPARE(pasted.at(1)->bcData(), QStringLiteral("${sku}"));
    // Lengths travel with six significant digits.
    QVERIFY2(qAbs(pasted.at(1)->w().pt() - code->w().pt()) < 1e-3
            && qAbs(pasted.at(1)->h().pt() - code->h().pt()) < 1e-3,
        qPrintable(QStringLiteral("%1 x %2 against %3 x %4")
                       .arg(pasted.at(1)->w().pt(), 0, 'g', 12)
                       .arg(pasted.at(1)->h().pt(), 0, 'g', 12)
                       .arg(code->w().pt(), 0, 'g', 12)
                       .arg(code->h().pt(), 0, 'g', 12)));
    QCOMPARE(pasted.at(2)->image().convertToFormat(QImage::Format_ARGB32), pixels);
    QCOMPARE(pasted.at(2)->filenameNode(), source.objectList().at(2)->filenameNode());
    QCOMPARE(positions(pasted), positions(source.objectList()));
}

void TstClipboard::damagedStreamPastesNothing()
{
    Model model;
    model.addObject(box(1, 1));
    model.selectAll();
    auto *damaged = new QMimeData;
    damaged->setData(Model::MIME_TYPE, QByteArrayLiteral("<Quorvel-objects version='4.0'><Objects"));
    putOnClipboard(damaged);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error: Parse error at line")));
    model.paste(at(0, 0));
    QCOMPARE(model.objectList().size(), 1);
    QVERIFY(model.isSelectionEmpty());
}

QTEST_MAIN(TstClipboard)
#include "tst_clipboard.moc"
