#pragma once

// The PDF checkers of the test machine: pdfinfo, pdftotext, pdftoppm and zbarimg.

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace PdfTools {

inline bool available(QString *missing)
{
    for (const char *tool : { "pdfinfo", "pdftotext", "pdftoppm", "zbarimg" }) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            *missing = QString::fromLatin1(tool);
            return false;
        }
    }
    return true;
}

inline QByteArray run(const QString &program, const QStringList &args, int *status = nullptr)
{
    QProcess p;
    p.start(program, args);
    // A tool that did not start or did not finish has no exit code, certainly not 0.
    const bool finished = p.waitForFinished(120000);
    if (status) {
        *status = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    return p.readAllStandardOutput();
}

// "Pages", "Page size" and the other lines of pdfinfo, by key.
inline QMap<QString, QString> info(const QString &pdf)
{
    QMap<QString, QString> fields;
    const QString text = QString::fromUtf8(run(QStringLiteral("pdfinfo"), { pdf }));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0) {
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
        }
    }
    return fields;
}

inline int pages(const QString &pdf)
{
    return info(pdf).value(QStringLiteral("Pages"), QStringLiteral("-1")).toInt();
}

inline QString text(const QString &pdf)
{
    return QString::fromUtf8(
        run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") }));
}

// Every barcode zbarimg finds on the pages rendered at 200 dpi, as "TYPE:data".
inline QStringList barcodes(const QString &pdf)
{
    QTemporaryDir dir;
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), pdf,
            dir.filePath(QStringLiteral("page")) });
    QStringList pngs;
    for (const QString &name :
        QDir(dir.path()).entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name)) {
        pngs << dir.filePath(name);
    }
    if (pngs.isEmpty()) {
        return {};
    }
    const QString out
        = QString::fromUtf8(run(QStringLiteral("zbarimg"), QStringList { QStringLiteral("-q") } + pngs));
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace PdfTools
