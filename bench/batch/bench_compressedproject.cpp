// Peak memory of a whole talv-label-batch process reading a gzipped project that inflates to
// about 200 MB, most of it one embedded file: the reader should stay near twice the inflated
// size. Reports the inflated size, the peak resident size and their ratio.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

#include <sys/resource.h>
#include <zlib.h>

namespace {

constexpr qint64 kPayload = 200 * 1000 * 1000;

// The sample project with an image object naming an embedded file of kPayload base64 bytes.
bool writeProject(const QString &path, qint64 *inflated)
{
    QFile sample(QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.talv"));
    if (!sample.open(QIODevice::ReadOnly))
        return false;
    QByteArray xml = sample.readAll();
    const qsizetype data = xml.indexOf("<Data>");
    if (data < 0)
        return false;
    const QByteArray head = xml.left(data + 6) + "\n    <File name=\"large.png\" mimetype=\"image/png\">";
    const QByteArray tail = "</File>" + xml.mid(data + 6);

    gzFile out = gzopen(QFile::encodeName(path).constData(), "wb6");
    if (!out)
        return false;
    bool ok = gzwrite(out, head.constData(), unsigned(head.size())) == int(head.size());
    const QByteArray chunk = QByteArray("QUJD").repeated(1 << 18);
    for (qint64 written = 0; ok && written < kPayload; written += chunk.size())
        ok = gzwrite(out, chunk.constData(), unsigned(chunk.size())) == int(chunk.size());
    ok = ok && gzwrite(out, tail.constData(), unsigned(tail.size())) == int(tail.size());
    ok = gzclose(out) == Z_OK && ok;
    *inflated = head.size() + kPayload + tail.size();
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("large.talv"));
    qint64 inflated = 0;
    if (!writeProject(project, &inflated)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(project));
        return 1;
    }
    QFile::copy(QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.csv"),
        dir.filePath(QStringLiteral("shipping-labels.csv")));

    QProcess batch;
    batch.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    batch.start(QStringLiteral(TALV_BIN_DIR "/talv-label-batch"),
        { QStringLiteral("--output"), dir.filePath(QStringLiteral("out.pdf")), project });
    if (!batch.waitForFinished(-1) || batch.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "talv-label-batch did not finish\n");
        return 1;
    }
    // The largest resident size of the children waited for: only this one.
    struct rusage usage
    {
    };
    getrusage(RUSAGE_CHILDREN, &usage);
    const double peakMb = usage.ru_maxrss / 1024.0;
    const double inflatedMb = inflated / (1024.0 * 1024.0);
    std::printf("inflated %.0f MiB, peak resident %.0f MiB, %.2f times the inflated size (exit %d)\n",
        inflatedMb, peakMb, peakMb / inflatedMb, batch.exitCode());
    return 0;
}
