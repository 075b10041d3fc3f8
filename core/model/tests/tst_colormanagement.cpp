#include "model/ColorManagement.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using quorvel::model::CmykColor;
using quorvel::model::ColorManagement;
using quorvel::model::ColorManagementOptions;

namespace {

const QString kCmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");
const QString kRgbProfile = QStringLiteral("/usr/share/color/icc/ghostscript/srgb.icc");
const QString kNotAProfile = QStringLiteral(TALV_TEST_DATA_DIR "/colormanagement/not-a-profile.icc");

ColorManagementOptions managed(
    const QString &intent = QStringLiteral("relative-colorimetric"), bool bpc = true)
{
    ColorManagementOptions o;
    o.destinationIccPath = kCmykProfile;
    o.renderingIntent = intent;
    o.blackPointCompensation = bpc;
    return o;
}

// Empty when every channel is within the tolerance, else what differs.
QString cmykDiff(const CmykColor &got, const CmykColor &want, double tolerance = 1e-9)
{
    const double g[5] = { got.cyan, got.magenta, got.yellow, got.black, got.alpha };
    const double w[5] = { want.cyan, want.magenta, want.yellow, want.black, want.alpha };
    for (int i = 0; i < 5; ++i) {
        if (std::abs(g[i] - w[i]) > tolerance)
            return QStringLiteral("channel %1 (CMYKA): got %2, want %3")
                .arg(i)
                .arg(g[i], 0, 'g', 10)
                .arg(w[i], 0, 'g', 10);
    }
    return QString();
}

#define COMPARE_CMYK(got, ...)                                                                               \
    do {                                                                                                     \
        const QString diff = cmykDiff(got, __VA_ARGS__);                                                     \
        QVERIFY2(diff.isEmpty(), qPrintable(diff));                                                          \
    } while (false)

// The preview's per-colour rule: convert, then show the inks as RGB.
QRgb previewOf(QRgb value, const ColorManagementOptions &options)
{
    const CmykColor c = ColorManagement::convertRgbToCmyk(QColor::fromRgba(value), options);
    auto channel = [](double ink, double k) { return std::clamp(1.0 - std::min(1.0, ink + k), 0.0, 1.0); };
    return QColor::fromRgbF(channel(c.cyan, c.black), channel(c.magenta, c.black), channel(c.yellow, c.black),
        std::clamp(c.alpha, 0.0, 1.0))
        .rgba();
}

// A small picture with gradients, flat areas, repeats and varied alpha.
QImage sampleImage()
{
    QImage image(24, 16, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = y < 8 ? 255 : 255 - 15 * y;
            image.setPixel(x, y, qRgba((x * 37) % 256, (y * 53) % 256, ((x / 4) * 91) % 256, alpha));
        }
    }
    return image;
}

} // namespace

class TestColorManagement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void engineFacts();
    void validProfile_data();
    void validProfile();
    void describeProfile_data();
    void describeProfile();
    void fallbackWithoutDestination_data();
    void fallbackWithoutDestination();
    void conversionFailures_data();
    void conversionFailures();
    void agreesWithTransicc_data();
    void agreesWithTransicc();
    void intentAndSourceSelection();
    void batchEqualsOneByOne();
    void previewMatchesPerColourRule();
    void previewKeepsAlphaAndResolution();
    void previewCountsUniqueColours();
    void previewWithFailingProfiles();
    void previewWithoutDestination();
};

void TestColorManagement::initTestCase()
{
    if (!QFile::exists(kCmykProfile) || !QFile::exists(kRgbProfile))
        QSKIP("The ghostscript ICC profiles (Debian package libgs-common) are not installed.");
}

void TestColorManagement::engineFacts()
{
    QVERIFY(ColorManagement::isAvailable());
    QCOMPARE(ColorManagement::engineName(), QStringLiteral("LittleCMS"));
    QCOMPARE(ColorManagement::supportedRenderingIntents(),
        QStringList({ "relative-colorimetric", "perceptual", "saturation", "absolute-colorimetric" }));
}

void TestColorManagement::validProfile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("message");

    const QString missing = QStringLiteral("ICC profile file does not exist.");
    const QString unreadable = QStringLiteral("LittleCMS could not open the ICC profile.");
    QTest::newRow("empty") << QString() << true << QString();
    QTest::newRow("blank") << QStringLiteral("   ") << true << QString();
    QTest::newRow("cmyk profile") << kCmykProfile << true << QString();
    QTest::newRow("rgb profile") << kRgbProfile << true << QString();
    QTest::newRow("folder") << QStringLiteral("/usr/share/color/icc") << false << missing;
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/profile.icc") << false << missing;
    // The path is taken as given: surrounding spaces name another file.
    QTest::newRow("padded path") << QStringLiteral(" ") + kCmykProfile << false << missing;
    QTest::newRow("text file") << kNotAProfile << false << unreadable;
}

void TestColorManagement::validProfile()
{
    QFETCH(QString, path);
    QFETCH(bool, valid);
    QFETCH(QString, message);

    QString error = QStringLiteral("stale");
    QCOMPARE(ColorManagement::isValidProfile(path, &error), valid);
    QCOMPARE(error, message);
    QCOMPARE(ColorManagement::isValidProfile(path, nullptr), valid);
}

void TestColorManagement::describeProfile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("deviceClass"); // empty: not a profile
    QTest::addColumn<QString>("space");
    QTest::addColumn<int>("channels");
    QTest::newRow("CMYK output") << kCmykProfile << "prtr"
                                 << "CMYK" << 4;
    QTest::newRow("RGB display") << kRgbProfile << "mntr"
                                 << "RGB" << 3;
    QTest::newRow("grey display") << QStringLiteral("/usr/share/color/icc/ghostscript/sgray.icc") << "mntr"
                                  << "GRAY" << 1;
    QTest::newRow("text") << kNotAProfile << QString() << QString() << 0;
}

void TestColorManagement::describeProfile()
{
    QFETCH(QString, path);
    QFETCH(QString, deviceClass);
    QFETCH(QString, space);
    QFETCH(int, channels);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    quorvel::model::IccProfileDescription description;
    QString error;
    QCOMPARE(ColorManagement::describeProfile(data, &description, &error), !deviceClass.isEmpty());
    QCOMPARE(description.deviceClass, deviceClass);
    QCOMPARE(description.colorSpace, space);
    QCOMPARE(description.channels, channels);
    QCOMPARE(error.isEmpty(), !deviceClass.isEmpty());
    // A profile cut short is none.
    if (!deviceClass.isEmpty())
        QVERIFY(!ColorManagement::describeProfile(data.left(data.size() - 1), nullptr, nullptr));
}

void TestColorManagement::fallbackWithoutDestination_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("k");

    QTest::newRow("red") << QColor(255, 0, 0) << QString() << 0.0 << 1.0 << 1.0 << 0.0;
    QTest::newRow("black") << QColor(0, 0, 0) << QString() << 0.0 << 0.0 << 0.0 << 1.0;
    QTest::newRow("white") << QColor(255, 255, 255) << QString() << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("translucent grey, blank path")
        << QColor(102, 102, 102, 51) << QStringLiteral("  \t") << 0.0 << 0.0 << 0.0 << 0.6;
    // k = 0.5; c = (1 - 0.2 - 0.5) / 0.5
    QTest::newRow("mixed") << QColor(51, 127, 51) << QString()
                           << (1 - 0.2 - (1 - 127 / 255.0)) / (127 / 255.0) << 0.0
                           << (1 - 0.2 - (1 - 127 / 255.0)) / (127 / 255.0) << 1 - 127 / 255.0;
}

void TestColorManagement::fallbackWithoutDestination()
{
    QFETCH(QColor, color);
    QFETCH(QString, destination);
    QFETCH(double, c);
    QFETCH(double, m);
    QFETCH(double, y);
    QFETCH(double, k);

    ColorManagementOptions options;
    options.destinationIccPath = destination;
    QString error;
    const CmykColor got = ColorManagement::convertRgbToCmyk(color, options, &error);
    QCOMPARE(error, QStringLiteral("No destination CMYK ICC profile was provided."));
    COMPARE_CMYK(got, { c, m, y, k, color.alphaF() }, 1e-6);
}

void TestColorManagement::conversionFailures_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("message");

    const QString noOpen = QStringLiteral("LittleCMS could not open the ICC transform profiles.");
    const QString noTransform = QStringLiteral("LittleCMS could not create the RGB to CMYK transform.");
    QTest::newRow("destination folder") << QString() << QStringLiteral("/usr/share/color/icc") << noOpen;
    QTest::newRow("destination missing") << QString() << QStringLiteral("/nonexistent.icc") << noOpen;
    QTest::newRow("destination not a profile") << QString() << kNotAProfile << noOpen;
    QTest::newRow("source not a profile") << kNotAProfile << kCmykProfile << noOpen;
    QTest::newRow("destination is RGB") << QString() << kRgbProfile << noTransform;
    QTest::newRow("source is CMYK") << kCmykProfile << kCmykProfile << noTransform;
}

void TestColorManagement::conversionFailures()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, message);

    ColorManagementOptions options;
    options.sourceIccPath = source;
    options.destinationIccPath = destination;
    QString error;
    const QColor orange(255, 128, 0, 200);
    const CmykColor got = ColorManagement::convertRgbToCmyk(orange, options, &error);
    QCOMPARE(error, message);
    // The arithmetic fallback: k = 0, c = 0, m = 1 - g, y = 1.
    COMPARE_CMYK(got, { 0.0, 1.0 - 128 / 255.0, 1.0, 0.0, 200 / 255.0 }, 1e-6);
}

void TestColorManagement::agreesWithTransicc_data()
{
    QTest::addColumn<QString>("intent");
    QTest::addColumn<int>("lcmsIntent");
    QTest::addColumn<bool>("bpc");

    const QStringList intents = ColorManagement::supportedRenderingIntents();
    const int lcms[] = { 1, 0, 2, 3 };
    for (int i = 0; i < intents.size(); ++i) {
        for (bool bpc : { true, false })
            QTest::newRow(qPrintable(intents[i] + (bpc ? " bpc" : " no-bpc")))
                << intents[i] << lcms[i] << bpc;
    }
}

void TestColorManagement::agreesWithTransicc()
{
    QFETCH(QString, intent);
    QFETCH(int, lcmsIntent);
    QFETCH(bool, bpc);

    const QString transicc = QStandardPaths::findExecutable(QStringLiteral("transicc"));
    if (transicc.isEmpty())
        QSKIP("transicc (Debian package liblcms2-utils) is not installed.");

    const QList<QColor> colors = { QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(0, 0, 0),
        QColor(255, 255, 255), QColor(128, 128, 128), QColor(12, 200, 77), QColor(250, 180, 30),
        QColor(30, 40, 60), QColor(0, 0, 64) };
    QByteArray input;
    for (const QColor &c : colors)
        input += QByteArray::number(c.red()) + ' ' + QByteArray::number(c.green()) + ' '
            + QByteArray::number(c.blue()) + '\n';

    QStringList args = { QStringLiteral("-n"), QStringLiteral("-t%1").arg(lcmsIntent),
        QStringLiteral("-o") + kCmykProfile };
    if (bpc)
        args << QStringLiteral("-b");
    QProcess process;
    process.start(transicc, args);
    QVERIFY(process.waitForStarted());
    process.write(input);
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);

    const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.size(), colors.size());
    for (int i = 0; i < colors.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        QCOMPARE(fields.size(), 4);
        const CmykColor want = { fields[0].toDouble() / 100, fields[1].toDouble() / 100,
            fields[2].toDouble() / 100, fields[3].toDouble() / 100, 1.0 };
        QString error = QStringLiteral("stale");
        const CmykColor got = ColorManagement::convertRgbToCmyk(colors[i], managed(intent, bpc), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString diff = cmykDiff(got, want, 0.001);
        QVERIFY2(diff.isEmpty(), qPrintable(colors[i].name() + QStringLiteral(": ") + diff));
    }
}

void TestColorManagement::intentAndSourceSelection()
{
    // A dark blue lands about 1.5 % apart under perceptual and relative colorimetric.
    const QColor blue(0, 0, 64);
    const CmykColor relative = ColorManagement::convertRgbToCmyk(blue, managed());
    const CmykColor perceptual = ColorManagement::convertRgbToCmyk(blue, managed("perceptual"));
    QVERIFY(std::abs(relative.cyan - perceptual.cyan) + std::abs(relative.magenta - perceptual.magenta)
            + std::abs(relative.yellow - perceptual.yellow) + std::abs(relative.black - perceptual.black)
        > 0.01);

    COMPARE_CMYK(ColorManagement::convertRgbToCmyk(blue, managed(" Perceptual")), perceptual);
    COMPARE_CMYK(ColorManagement::convertRgbToCmyk(blue, managed("vivid")), relative);
    COMPARE_CMYK(ColorManagement::convertRgbToCmyk(blue, managed("")), relative);

    ColorManagementOptions blankSource = managed();
    blankSource.sourceIccPath = QStringLiteral("   ");
    QString error = QStringLiteral("stale");
    COMPARE_CMYK(ColorManagement::convertRgbToCmyk(blue, blankSource, &error), relative);
    QCOMPARE(error, QString());

    // Alpha passes through a managed conversion.
    const QColor translucent(12, 200, 77, 64);
    QCOMPARE(ColorManagement::convertRgbToCmyk(translucent, managed()).alpha, double(translucent.alphaF()));
}

// The batch conversion is the single conversion for each colour, with the same error, whether the
// profiles work or not; an empty list gives an empty result.
void TestColorManagement::batchEqualsOneByOne()
{
    QVector<QRgb> colors;
    for (int i = 0; i < 3000; ++i)
        colors.append(qRgba((i * 37) % 256, (i * 91) % 256, (i * 53) % 256, (i * 11) % 256));
    ColorManagementOptions broken = managed();
    broken.destinationIccPath = kNotAProfile;
    ColorManagementOptions blank = managed();
    blank.destinationIccPath = QStringLiteral("  ");
    for (const ColorManagementOptions &options :
        { managed("perceptual", false), managed("saturation", true), broken, blank }) {
        QString batchError;
        const QVector<CmykColor> batch = ColorManagement::convertRgbToCmyk(colors, options, &batchError);
        QCOMPARE(batch.size(), colors.size());
        for (int i = 0; i < colors.size(); i += 7) {
            QString error;
            const CmykColor one
                = ColorManagement::convertRgbToCmyk(QColor::fromRgba(colors[i]), options, &error);
            QCOMPARE(batchError, error);
            COMPARE_CMYK(batch[i], one, 1e-12);
        }
    }
    QString error = QStringLiteral("stale");
    QVERIFY(ColorManagement::convertRgbToCmyk(QVector<QRgb>(), managed(), &error).isEmpty());
    QVERIFY(error.isEmpty());
}

void TestColorManagement::previewMatchesPerColourRule()
{
    const QImage image = sampleImage();
    for (const auto &[intent, bpc] :
        { std::pair { "relative-colorimetric", true }, std::pair { "perceptual", false } }) {
        const ColorManagementOptions options = managed(intent, bpc);
        QStringList messages;
        const QImage preview = ColorManagement::applyIccPreviewTransform(image, options, &messages);
        QCOMPARE(preview.format(), QImage::Format_ARGB32);
        QCOMPARE(preview.size(), image.size());
        QCOMPARE(messages.size(), 1);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (preview.pixel(x, y) != previewOf(image.pixel(x, y), options))
                    QFAIL(qPrintable(QStringLiteral("%1: pixel %2,%3 differs").arg(intent).arg(x).arg(y)));
            }
        }
    }
}

void TestColorManagement::previewKeepsAlphaAndResolution()
{
    // Premultiplied input must come out straight, with its alpha kept.
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 40, 40, 100));
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(5906);
    image.setDevicePixelRatio(2.0);

    const QImage preview = ColorManagement::applyIccPreviewTransform(image, managed());
    QCOMPARE(preview.format(), QImage::Format_ARGB32);
    QCOMPARE(preview.dotsPerMeterX(), 11811);
    QCOMPARE(preview.dotsPerMeterY(), 5906);
    QCOMPARE(preview.devicePixelRatio(), 2.0);
    const QRgb source = image.convertToFormat(QImage::Format_ARGB32).pixel(1, 1);
    QCOMPARE(qAlpha(preview.pixel(1, 1)), qAlpha(source));
    QCOMPARE(preview.pixel(1, 1), previewOf(source, managed()));
    // The ink of a red shows as a red again, darker or equal.
    QVERIFY(qRed(preview.pixel(1, 1)) > qGreen(preview.pixel(1, 1)));
}

void TestColorManagement::previewCountsUniqueColours()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 0; x < 300; ++x) {
        image.setPixel(x, 10, qRgb(255, 0, 0));
        image.setPixel(x, 150, qRgb(0, 0, 255));
    }
    QStringList messages = { QStringLiteral("earlier note") };
    ColorManagement::applyIccPreviewTransform(image, managed(), &messages);
    QCOMPARE(messages,
        QStringList(
            { "earlier note", "Applied ICC CMYK preview transform using 3 unique source color(s)." }));

    // Values differing only in alpha are distinct source values.
    QImage alphas(2, 1, QImage::Format_ARGB32);
    alphas.setPixel(0, 0, qRgba(10, 20, 30, 255));
    alphas.setPixel(1, 0, qRgba(10, 20, 30, 128));
    messages.clear();
    ColorManagement::applyIccPreviewTransform(alphas, managed(), &messages);
    QCOMPARE(messages, QStringList({ "Applied ICC CMYK preview transform using 2 unique source color(s)." }));
}

void TestColorManagement::previewWithFailingProfiles()
{
    const QImage image = sampleImage();
    ColorManagementOptions options;
    options.destinationIccPath = kNotAProfile;
    QStringList messages;
    const QImage preview = ColorManagement::applyIccPreviewTransform(image, options, &messages);
    QCOMPARE(preview.size(), image.size());
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[0].startsWith("Applied ICC CMYK preview transform using "));
    QCOMPARE(messages[1], QStringLiteral("LittleCMS could not open the ICC transform profiles."));
    // Every pixel comes from the arithmetic fallback.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(preview.pixel(x, y), previewOf(image.pixel(x, y), options));
    }

    options.destinationIccPath = kRgbProfile;
    messages.clear();
    ColorManagement::applyIccPreviewTransform(image, options, &messages);
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[1], QStringLiteral("LittleCMS could not create the RGB to CMYK transform."));
}

void TestColorManagement::previewWithoutDestination()
{
    const QImage image = sampleImage();
    QStringList messages;
    const QImage same = ColorManagement::applyIccPreviewTransform(image, ColorManagementOptions(), &messages);
    QCOMPARE(same, image);
    QCOMPARE(
        messages, QStringList({ "No destination CMYK ICC profile was provided; image was left unchanged." }));

    messages.clear();
    QVERIFY(ColorManagement::applyIccPreviewTransform(QImage(), managed(), &messages).isNull());
    QVERIFY(messages.isEmpty());
    // A null message list is allowed.
    QCOMPARE(ColorManagement::applyIccPreviewTransform(image, managed(), nullptr).size(), image.size());
}

QTEST_GUILESS_MAIN(TestColorManagement)
#include "tst_colormanagement.moc"
