// Image bytes reach a renderer by many roads: embedded in a project, a file the project names, a
// file a merge field names, a file URL pasted or dropped on the canvas, the SVG import. Every road
// decides by the bytes what they are, whatever the file is called, and draws the artwork or
// refuses it with the same reason; none opens what an SVG names outside itself, none waits on a
// pipe.
//
// The batch roads run the real talv-label-batch. The designer roads run in a child of this test
// (a real main window, its canvas, its import command and the real SVG import plug-in), one
// case after the other; a case that gives no answer within its bound fails, and the child is
// started again for the rest, so nothing here can hang.

#include "TestSupport.h"

#include "editor/LabelEditor.h"
#include "pages/ObjectEditor.h"
#include "merge/Record.h"
#include "model/ModelImageObject.h"
#include "model/Variables.h"

#include <QBuffer>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>
#include <QUrl>

#include <sys/stat.h>

#include <cstdio>

using namespace quorvel;

namespace {

// A generous bound for one case: they take well under a second.
constexpr int CaseLimitMs = 60000;

const QList<QString> Names = { QStringLiteral("art.svg"), QStringLiteral("art.svgz"), QStringLiteral("art.png"),
    QStringLiteral("art") };

QByteArray gzipped(const QByteArray &bytes)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), { QStringLiteral("-c"), QStringLiteral("-n") });
    gzip.write(bytes);
    gzip.closeWriteChannel();
    gzip.waitForFinished(30000);
    return gzip.readAllStandardOutput();
}

QByteArray png(const QColor &color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// 20 mm square artwork; body draws it.
QByteArray svg(const QByteArray &body)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "width='20mm' height='20mm' viewBox='0 0 20 20'>"
        + body + "</svg>";
}

QByteArray imageOf(const QString &href)
{
    return svg("<image x='0' y='0' width='20' height='20' xlink:href='" + href.toUtf8() + "'/>");
}

const QByteArray GreenSquare = "<rect width='20' height='20' fill='#00ff00'/>";

struct Content
{
    QString id;
    QByteArray bytes;
    // Empty: the artwork (green) is drawn. Else what every road's refusal says.
    QString refusal;
};

// Every kind of content of the table. The artwork is green wherever it draws; the local file
// that an SVG may name is blue, so a road that follows the reference shows it.
QList<Content> contents(const QString &blue, const QString &fifo)
{
    const QString outside = QStringLiteral("refers to \"%1\" outside it in <image>");
    return {
        { QStringLiteral("SVG"), svg(GreenSquare), QString() },
        { QStringLiteral("gzipped SVG"), gzipped(svg(GreenSquare)), QString() },
        { QStringLiteral("PNG"), png(QColor(0, 255, 0)), QString() },
        { QStringLiteral("SVG with an image of a local file"), imageOf(blue), outside.arg(blue) },
        { QStringLiteral("SVG with an image of a FIFO"), imageOf(fifo), outside.arg(fifo) },
        { QStringLiteral("SVG with a raster data: image"),
            imageOf(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png(QColor(0, 255, 0)).toBase64())),
            QString() },
        { QStringLiteral("SVG with a data: SVG that names a local file"),
            imageOf(QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(imageOf(blue).toBase64())),
            outside.arg(blue) + QStringLiteral(" of an SVG inside a data: URI") },
        // A link is never followed by drawing: not even one that names a pipe.
        { QStringLiteral("SVG with a link"),
            svg("<a xlink:href='" + fifo.toUtf8() + "'>" + GreenSquare + "</a>"), QString() },
    };
}

QString caseId(const Content &content, const QString &name)
{
    return content.id + QStringLiteral(" as ") + name;
}

// "green" for the artwork, "blue" for the outside file, else the colour seen.
QString colourOf(QRgb pixel)
{
    const QColor colour(pixel);
    if (colour.green() > 200 && colour.red() < 60 && colour.blue() < 60)
        return QStringLiteral("green");
    if (colour.blue() > 200 && colour.red() < 60 && colour.green() < 60)
        return QStringLiteral("blue");
    return QStringLiteral("colour ") + colour.name();
}

// --- The designer roads, in the child ---

QStringList gWarnings;

void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        gWarnings << message;
}

// What the document holds after a road: the colour its image draws at its centre, or "none"
// and what the designer said.
QString outcome(model::Model *model, const QStringList &said)
{
    model::ModelImageObject *image = nullptr;
    for (model::ModelObject *object : model->objectList()) {
        if (auto *found = qobject_cast<model::ModelImageObject *>(object))
            image = found;
    }
    if (!image)
        return QStringLiteral("none\t") + said.join(QLatin1Char(' '));
    QImage drawn(qMax(1, qCeil(image->w().pt())), qMax(1, qCeil(image->h().pt())), QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    image->drawObject(&painter, false, merge::Record(), model::Variables());
    painter.end();
    return colourOf(drawn.pixel(drawn.width() / 2, drawn.height() / 2)) + QLatin1Char('\t')
        + said.join(QLatin1Char(' '));
}

QString runDesignerCase(const QString &road, const QString &path)
{
    testsupport::WindowFixture f(0);
    gWarnings.clear();
    QStringList said;
    if (road == QLatin1String("paste")) {
        auto *data = new QMimeData;
        data->setUrls({ QUrl::fromLocalFile(path) });
        QGuiApplication::clipboard()->setMimeData(data);
        f.window.editPaste();
    } else if (road == QLatin1String("drop")) {
        LabelEditor *editor = f.window.labelEditor();
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(path) });
        const QPointF at(editor->labelX0Pixels() + 5, editor->labelY0Pixels() + 5);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &drop);
    } else {
        auto script = testsupport::answerModals({
            [path](QWidget *modal) {
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                if (!dialog) {
                    modal->close();
                    return;
                }
                dialog->selectFile(path);
                QMetaObject::invokeMethod(dialog, "accept");
            },
            [&said](QWidget *modal) {
                if (auto *box = qobject_cast<QMessageBox *>(modal))
                    said << box->text();
                modal->close();
            },
        });
        f.window.fileImportSvg();
    }
    return outcome(f.model, said + gWarnings);
}

// The child: "--road ROAD CASES", the cases one "id<TAB>path" a line; one answer a line on
// standard output as each case ends.
int runDesignerRoad(int argc, char *argv[])
{
    testsupport::Environment environment;
    QApplication app(argc, argv);
    environment.initApplication(app);
    const QString road = QString::fromLocal8Bit(argv[2]);
    if (road == QLatin1String("import"))
        MainWindow::overridePluginFolders({ QStringLiteral(TALV_PLUGINS_DIR) });
    qInstallMessageHandler(keepWarnings);
    QFile cases(QString::fromLocal8Bit(argv[3]));
    if (!cases.open(QIODevice::ReadOnly | QIODevice::Text))
        return 2;
    QTextStream out(stdout);
    while (!cases.atEnd()) {
        const QStringList line = QString::fromUtf8(cases.readLine()).chopped(1).split(QLatin1Char('\t'));
        if (line.size() != 2)
            continue;
        out << line.at(0) << '\t'
            << runDesignerCase(road, line.at(1)).replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\n';
        out.flush();
    }
    return 0;
}

// --- The batch roads ---

// One 40 mm label on an A4 page whose image fills it; file names the image, field (when not
// empty) the merge field that names it, data an embedded file.
QByteArray project(const QString &file, const QString &field, const QByteArray &data)
{
    QByteArray text = "<?xml version=\"1.0\"?>\n<Quorvel-document version=\"4.0\">\n"
                      "  <Template brand=\"Test\" part=\"ONE\" size=\"A4\" description=\"One label\">\n"
                      "    <Label-rectangle id=\"0\" width=\"40mm\" height=\"40mm\" round=\"0pt\" x_waste=\"0pt\" "
                      "y_waste=\"0pt\">\n"
                      "      <Layout nx=\"1\" ny=\"1\" x0=\"20mm\" y0=\"20mm\" dx=\"40mm\" dy=\"40mm\"/>\n"
                      "    </Label-rectangle>\n  </Template>\n  <Objects id=\"0\" rotate=\"false\">\n"
                      "    <Object-image x=\"0pt\" y=\"0pt\" w=\"113.386pt\" h=\"113.386pt\" "
                      "lock_aspect_ratio=\"false\" ";
    text += field.isEmpty() ? QByteArray("src=\"" + file.toUtf8() + "\"")
                            : QByteArray("src_field=\"" + field.toUtf8() + "\"");
    text += "/>\n  </Objects>\n";
    if (!field.isEmpty())
        text += "  <Merge type=\"Text/Comma/Line1Keys\" src=\"records.csv\"/>\n";
    text += "  <Data>\n";
    if (!data.isEmpty()) {
        const bool named = file.endsWith(QLatin1String(".svg")) || file.endsWith(QLatin1String(".svgz"));
        text += "    <File name=\"" + file.toUtf8() + "\" mimetype=\""
            + (named ? "image/svg+xml" : "image/png") + "\" encoding=\"base64\">" + data.toBase64()
            + "</File>\n";
    }
    text += "  </Data>\n</Quorvel-document>\n";
    return text;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The batch renderer on the project: the colour at the label's centre, or "refused" and its
// errors, or "hung".
QString runBatch(const QString &projectPath)
{
    const QString folder = QFileInfo(projectPath).absolutePath();
    const QString pdf = QDir(folder).filePath(QStringLiteral("out.pdf"));
    QFile::remove(pdf);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QTemporaryDir home;
    for (const char *name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        environment.insert(QString::fromLatin1(name), home.filePath(QString::fromLatin1(name)));
    QProcess batch;
    batch.setProcessEnvironment(environment);
    batch.setWorkingDirectory(folder);
    batch.start(QStringLiteral(TALV_BIN_DIR "/talv-label-batch"), { QStringLiteral("-o"), pdf, projectPath });
    if (!batch.waitForFinished(CaseLimitMs)) {
        batch.kill();
        batch.waitForFinished();
        return QStringLiteral("hung");
    }
    const QString errors = QString::fromLocal8Bit(batch.readAllStandardError()).replace(QStringLiteral("\\\""),
        QStringLiteral("\""));
    if (batch.exitStatus() != QProcess::NormalExit || batch.exitCode() != 0) {
        QStringList lines;
        for (const QString &line : errors.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("Error:")))
                lines << line;
        }
        return QStringLiteral("none\t") + lines.join(QLatin1Char(' '));
    }
    const QString raster = QDir(folder).filePath(QStringLiteral("page"));
    QProcess toppm;
    toppm.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
            raster });
    toppm.waitForFinished(CaseLimitMs);
    const QImage page(raster + QStringLiteral(".png"));
    if (page.isNull())
        return QStringLiteral("no page");
    // The label's centre: 40 mm from the page's corner, at 36 dpi.
    const int centre = qRound(40 / 25.4 * 36);
    return colourOf(page.pixel(centre, centre)) + QLatin1Char('\t') + errors.simplified();
}

} // namespace

class TestImageRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRoadDecidesByContent();
    void oneSizeOnEveryRoad();

private:
    static QString expected(const Content &content, const QString &road);
    void check(const QString &road, const QString &id, const QString &expect, const QString &got);
    void runDesignerRoadCases(const QString &road, const QList<QPair<QString, QString>> &cases);

    QTemporaryDir mDir;
    QString mBlue;
    QString mFifo;
    QMap<QString, QString> mResults; // road + "|" + case id -> outcome
    QStringList mFailures;
};

void TestImageRoads::initTestCase()
{
    QVERIFY(mDir.isValid());
    mBlue = mDir.filePath(QStringLiteral("blue.png"));
    QVERIFY(writeFile(mBlue, png(QColor(0, 0, 255))));
    mFifo = mDir.filePath(QStringLiteral("pipe.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(mFifo).constData(), 0600), 0);
}

// What a road must give for the content under the name: the artwork, or the refusal.
QString TestImageRoads::expected(const Content &content, const QString &road)
{
    // The import takes SVG only.
    if (road == QLatin1String("import") && content.id == QLatin1String("PNG"))
        return QStringLiteral("none\tInvalid SVG file");
    return content.refusal.isEmpty() ? QStringLiteral("green") : QStringLiteral("none\t") + content.refusal;
}

void TestImageRoads::check(const QString &road, const QString &id, const QString &expect, const QString &got)
{
    const QString want = expect.section(QLatin1Char('\t'), 0, 0);
    const QString reason = expect.section(QLatin1Char('\t'), 1);
    if (got.section(QLatin1Char('\t'), 0, 0) == want && got.section(QLatin1Char('\t'), 1).contains(reason))
        return;
    mFailures << QStringLiteral("%1, %2: expected %3%4, got %5")
                     .arg(road, id, want, reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + ')', got);
}

void TestImageRoads::runDesignerRoadCases(const QString &road, const QList<QPair<QString, QString>> &cases)
{
    QList<QPair<QString, QString>> pending = cases;
    const QString list = mDir.filePath(road + QStringLiteral(".cases"));
    while (!pending.isEmpty()) {
        QByteArray lines;
        for (const auto &item : std::as_const(pending))
            lines += item.first.toUtf8() + '\t' + item.second.toUtf8() + '\n';
        QVERIFY(writeFile(list, lines));
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--road"), road, list });
        QVERIFY2(child.waitForStarted(CaseLimitMs), qPrintable(child.errorString()));
        while (!pending.isEmpty()) {
            if (!child.canReadLine() && !child.waitForReadyRead(CaseLimitMs))
                break;
            while (child.canReadLine()) {
                const QString line = QString::fromUtf8(child.readLine()).chopped(1);
                const QString id = line.section(QLatin1Char('\t'), 0, 0);
                mResults.insert(road + '|' + id, line.section(QLatin1Char('\t'), 1));
                if (!pending.isEmpty() && pending.first().first == id)
                    pending.removeFirst();
            }
        }
        if (pending.isEmpty())
            break;
        // The next case gave no answer in time, or the child ended: it fails, the rest go on.
        mResults.insert(road + '|' + pending.first().first,
            QStringLiteral("hung or crashed: ") + QString::fromLocal8Bit(child.readAllStandardError()).right(300));
        pending.removeFirst();
        child.kill();
        child.waitForFinished();
    }
}

void TestImageRoads::everyRoadDecidesByContent()
{
    const QList<Content> table = contents(mBlue, mFifo);
    QList<QPair<QString, QString>> designerCases;
    for (int c = 0; c < table.size(); ++c) {
        const Content &content = table.at(c);
        for (const QString &name : Names) {
            const QString id = caseId(content, name);
            const QString folder = mDir.filePath(QStringLiteral("case-%1-%2").arg(c).arg(Names.indexOf(name)));
            QVERIFY(QDir().mkpath(folder));
            const QString path = QDir(folder).filePath(name);
            QVERIFY(writeFile(path, content.bytes));
            designerCases.append({ id, path });

            // Embedded: the project holds the bytes under the name.
            const QString embedded = QDir(folder).filePath(QStringLiteral("embedded.talv"));
            QVERIFY(writeFile(embedded, project(name, QString(), content.bytes)));
            mResults.insert(QStringLiteral("embedded|") + id, runBatch(embedded));
            // The project names the file.
            const QString file = QDir(folder).filePath(QStringLiteral("file.talv"));
            QVERIFY(writeFile(file, project(name, QString(), QByteArray())));
            mResults.insert(QStringLiteral("file|") + id, runBatch(file));
            // A merge field names it, in the project's folder.
            const QString field = QDir(folder).filePath(QStringLiteral("field.talv"));
            QVERIFY(writeFile(field, project(QString(), QStringLiteral("img"), QByteArray())));
            QVERIFY(writeFile(QDir(folder).filePath(QStringLiteral("records.csv")), "img\n" + name.toUtf8() + "\n"));
            mResults.insert(QStringLiteral("field|") + id, runBatch(field));
        }
    }
    for (const QString &road : { QStringLiteral("paste"), QStringLiteral("drop"), QStringLiteral("import") })
        runDesignerRoadCases(road, designerCases);

    for (const Content &content : table) {
        for (const QString &name : Names) {
            const QString id = caseId(content, name);
            for (const QString &road : { QStringLiteral("embedded"), QStringLiteral("file"), QStringLiteral("field"),
                     QStringLiteral("paste"), QStringLiteral("drop"), QStringLiteral("import") })
                check(road, id, expected(content, road), mResults.value(road + '|' + id));
        }
    }
    // One line a failed case: the test's own message would be cut short.
    for (const QString &failure : std::as_const(mFailures))
        qWarning().noquote() << failure;
    QVERIFY2(mFailures.isEmpty(), qPrintable(QStringLiteral("%1 cases failed").arg(mFailures.size())));
}

// Artwork 50 mm wide by its own word is 50 mm wide wherever it comes from: imported, reset to
// its original size, pasted as a file.
void TestImageRoads::oneSizeOnEveryRoad()
{
    const QString art = mDir.filePath(QStringLiteral("sized/art.svg"));
    QVERIFY(QDir().mkpath(QFileInfo(art).absolutePath()));
    QVERIFY(writeFile(art,
        "<svg xmlns='http://www.w3.org/2000/svg' width='50mm' height='20mm' viewBox='0 0 100 40'>"
        "<rect width='100' height='40' fill='#00ff00'/></svg>"));
    const auto isArtSize = [](const model::ModelObject *object) {
        return object && qAbs(object->w().mm() - 50) < 1e-6 && qAbs(object->h().mm() - 20) < 1e-6;
    };
    const auto sizeOf = [](const model::ModelObject *object) {
        return object ? QStringLiteral("%1 x %2 mm").arg(object->w().mm()).arg(object->h().mm())
                      : QStringLiteral("no object");
    };

    MainWindow::overridePluginFolders({ QStringLiteral(TALV_PLUGINS_DIR) });
    MainWindow window;
    auto *document = new model::Model();
    document->setTmplate(testsupport::makeTemplate(400, 200)); // room for 50 mm without shrinking
    document->clearModified();
    window.setModel(document);
    {
        auto script = testsupport::answerModals({ [&art](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            dialog->selectFile(art);
            QMetaObject::invokeMethod(dialog, "accept");
        } });
        window.fileImportSvg();
    }
    MainWindow::overridePluginFolders({});
    QCOMPARE(document->objectList().size(), 1);
    model::ModelObject *imported = document->objectList().first();
    QVERIFY2(isArtSize(imported), qPrintable(sizeOf(imported)));

    // "Reset image size" gives the size the import gave.
    imported->setSize(model::Distance::mm(10), model::Distance::mm(4));
    document->unselectAll();
    document->selectObject(imported);
    auto *reset = window.objectEditor()->findChild<QPushButton *>(QStringLiteral("sizeResetImageButton"));
    QVERIFY(reset);
    reset->click();
    QVERIFY2(isArtSize(imported), qPrintable(sizeOf(imported)));

    // So does a paste of the file.
    auto *data = new QMimeData;
    data->setUrls({ QUrl::fromLocalFile(art) });
    QGuiApplication::clipboard()->setMimeData(data);
    window.editPaste();
    QCOMPARE(document->objectList().size(), 2);
    QVERIFY2(isArtSize(document->objectList().last()), qPrintable(sizeOf(document->objectList().last())));
}

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--road") == 0)
        return runDesignerRoad(argc, argv);
    testsupport::Environment environment;
    QApplication app(argc, argv);
    environment.initApplication(app);
    TestImageRoads test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_imageroads.moc"
