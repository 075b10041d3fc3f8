/*
 * Looks for a printer's resolution in the job's own options, then in the queue's options, then in
 * the driver's starred choice. The three parsers work on plain text, while the lookup by name gets
 * that text by running lpoptions up to twice, waiting for each run. The QPrinter overload only
 * gathers a name and job options for that lookup. Zero stands for "not known" throughout.
 */
#include "print/PrinterResolution.h"

#include "process/ProcessRunner.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QRegularExpression>

namespace talv::print {

namespace {

const QString resolutionOption = QStringLiteral("Resolution");
constexpr int lpoptionsTimeoutMs = 5000;
// Where Qt's CUPS print engine keeps the driver options chosen in the print dialog.
const auto cupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

} // namespace

int resolutionOfChoice(const QString &choice)
{
    // At most five digits per number keep toInt() within range; "203dpi" leaves the second group
    // uncaptured.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})(?:x(\\d{1,5}))?dpi$"));
    const QRegularExpressionMatch match = pattern.match(choice.trimmed());
    if (!match.hasMatch())
        return 0;
    const int x = match.captured(1).toInt();
    if (match.hasCaptured(2) && match.captured(2).toInt() != x)
        return 0; // dots that are not square have no one grid
    return x;
}

int resolutionOfQueueOptions(const QString &listing)
{
    const QString key = resolutionOption + QLatin1Char('=');
    for (const QString &word :
        listing.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        // The key includes "=", so a longer option name that merely begins with "Resolution" does
        // not match.
        if (word.startsWith(key))
            return resolutionOfChoice(word.mid(key.size()));
    }
    return 0;
}

int resolutionOfDriverOptions(const QString &listing)
{
    for (const QString &line : listing.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // For "Resolution/Output Resolution: 203dpi *300dpi", the part before the colon and then
        // before the slash is "Resolution".
        if (colon < 0 || line.left(colon).section(QLatin1Char('/'), 0, 0) != resolutionOption)
            continue;
        for (const QString &word : line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (word.startsWith(QLatin1Char('*')))
                return resolutionOfChoice(word.mid(1));
        }
        return 0;
    }
    return 0;
}

int printerDotsPerInch(const QString &printerName, const QStringList &jobOptions)
{
    for (qsizetype i = 0; i + 1 < jobOptions.size(); i += 2) {
        // The job's choice is final: "draft" gives 0 here and the queue is not asked.
        if (jobOptions.at(i) == resolutionOption)
            return resolutionOfChoice(jobOptions.at(i + 1));
    }
    if (printerName.isEmpty())
        return 0;
    auto lpoptions = [&printerName](const QStringList &more) {
        const talv::process::ProcessResult run = talv::process::runProcess(QStringLiteral("lpoptions"),
            QStringList { QStringLiteral("-p"), printerName } + more, lpoptionsTimeoutMs,
            talv::process::ProcessMessages::Untranslated);
        // A failed run becomes empty text, which both parsers turn into 0.
        return run.succeeded() ? QString::fromLocal8Bit(run.standardOutput) : QString();
    };
    // A resolution set for the queue (lpadmin, lpoptions), else the choice its driver marks.
    const int queue = resolutionOfQueueOptions(lpoptions({}));
    // An unusable queue value such as "300x600dpi" also counts as 0, so the driver's listing is
    // read then too.
    return queue > 0 ? queue : resolutionOfDriverOptions(lpoptions({ QStringLiteral("-l") }));
}

int printerDotsPerInch(QPrinter *printer)
{
    if (!printer || printer->outputFormat() != QPrinter::NativeFormat || !printer->outputFileName().isEmpty())
        return 0;
    QStringList jobOptions;
    if (QPrintEngine *engine = printer->printEngine())
        jobOptions = engine->property(cupsOptionsKey).toStringList();
    return printerDotsPerInch(printer->printerName(), jobOptions);
}

} // namespace talv::print
