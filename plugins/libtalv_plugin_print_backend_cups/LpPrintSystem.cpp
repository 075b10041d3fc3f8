/*
 * Runs lpstat and lp and turns their text output into destinations and print results. For a list,
 * readDestinationList() fetches the raw text and one of the two parsers reads it, with the default
 * name looked up beforehand by the caller. For a job, the option functions build the "-o"
 * arguments and note the first refusal, and printWithLp() must be given both, since it does not
 * check the arguments again. Nothing is kept between calls except compiled patterns.
 */
#include "LpPrintSystem.h"

#include "process/LpOptions.h"
#include "process/ProcessRunner.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

using talv::plugins::PrintBackendDestination;
using talv::plugins::PrintJob;
using talv::plugins::PrintResult;
using talv::process::hasControlCharacter;
using talv::process::ProcessResult;
using talv::process::runProcess;

namespace lpprint {

namespace {

// One minute, used as the default when the job's "timeoutMs" is read.
const int defaultLpTimeoutMs = 60000;

// Status lines and replies are read for their words, which the print system would translate.
constexpr auto untranslated = talv::process::ProcessMessages::Untranslated;

// Trimming also removes a carriage return and any indentation, so the parsers can test how a line
// starts. Blank lines stay in the list and are passed over there because they match no prefix.
QStringList trimmedLines(const QString &text)
{
    QStringList lines;
    const QStringList raw = text.split(QLatin1Char('\n'));
    for (const QString &line : raw)
        lines.append(line.trimmed());
    return lines;
}

// The queue name of a status line ("printer <name> is idle. ..."), or empty.
QString statusLineName(const QString &line)
{
    if (!line.startsWith(QLatin1String("printer ")))
        return QString();
    // "printer Office is idle." splits into "printer", "Office", "is", "idle.", and the second
    // part is the name.
    const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return parts.size() >= 2 ? parts.at(1) : QString();
}

// Appends "-o key=value" for an option lp reads as that one option; otherwise describes the
// first refusal. A blank name is passed over without a word.
void appendChecked(QStringList &arguments, const QString &key, const QString &value, QString *refused)
{
    // The trimmed key serves only this test. The key goes on as it is, so " media" is refused for
    // its blank rather than quietly corrected.
    if (key.trimmed().isEmpty())
        return;
    QString argument;
    QString reason;
    if (talv::process::lpOptionArgument(key, value, &argument, &reason)) {
        arguments << QStringLiteral("-o") << argument;
        return;
    }
    // Later refusals do not replace the first, and callers go on with their remaining options, so
    // *refused has to be looked at before the arguments are used.
    if (refused && refused->isEmpty())
        *refused = reason;
}

PrintResult failedJob(const QString &reason)
{
    PrintResult result;
    result.errors.append(reason);
    return result;
}

QString localText(const QByteArray &bytes)
{
    return QString::fromLocal8Bit(bytes).trimmed();
}

} // namespace

QString parseDefaultDestination(const QString &output)
{
    // "system default destination: Office" gives "Office". Text without the colon, such as "no
    // system default destination", does not match and gives an empty name.
    static const QRegularExpression expression(QStringLiteral("system default destination:\\s*(\\S+)"));
    const QRegularExpressionMatch match = expression.match(output.trimmed());
    return match.hasMatch() ? match.captured(1) : QString();
}

QString defaultDestination()
{
    const ProcessResult run
        = runProcess(QStringLiteral("lpstat"), { QStringLiteral("-d") }, lpstatTimeoutMs, untranslated);
    if (!run.succeeded())
        return QString();
    return parseDefaultDestination(QString::fromLocal8Bit(run.standardOutput));
}

QList<PrintBackendDestination> parseDestinations(const QString &output, const QString &defaultName)
{
    // The name ends at the first colon, so colons in the device address stay in the second
    // capture: "device for Office: usb:/dev/lp0" gives "Office" and "usb:/dev/lp0".
    static const QRegularExpression deviceLine(QStringLiteral("^device for ([^:]+):\\s*(.+)$"));
    // operator[] creates an entry on first sight and finds it again later, so status and device
    // lines may come in either order. The map also provides the sorting by name.
    QMap<QString, PrintBackendDestination> byName;
    const QStringList lines = trimmedLines(output);
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("printer "))) {
            const QString name = statusLineName(line);
            if (name.isEmpty())
                continue;
            PrintBackendDestination &destination = byName[name];
            destination.name = name;
            destination.displayName = name;
            destination.description = line;
            destination.isDefault = name == defaultName;
        } else if (line.startsWith(QLatin1String("device for "))) {
            const QRegularExpressionMatch match = deviceLine.match(line);
            if (!match.hasMatch())
                continue;
            const QString name = match.captured(1);
            // Sets the names and the default mark again because a device line may be the only one
            // for its queue; the description then stays empty.
            PrintBackendDestination &destination = byName[name];
            destination.name = name;
            destination.displayName = name;
            destination.properties.insert(QStringLiteral("deviceUri"), match.captured(2));
            destination.isDefault = name == defaultName;
        }
    }
    return byName.values();
}

QList<PrintBackendDestination> parseStatusLines(const QString &output, const QString &defaultName)
{
    // A list rather than a map, to keep the printed order; a name printed twice appears twice.
    QList<PrintBackendDestination> list;
    const QStringList lines = trimmedLines(output);
    for (const QString &line : lines) {
        const QString name = statusLineName(line);
        if (name.isEmpty())
            continue;
        PrintBackendDestination destination;
        destination.name = name;
        destination.displayName = name;
        destination.description = line;
        destination.isDefault = name == defaultName;
        list.append(destination);
    }
    return list;
}

bool readDestinationList(const QStringList &arguments, QString *output, QString *failure)
{
    const ProcessResult run = runProcess(QStringLiteral("lpstat"), arguments, lpstatTimeoutMs, untranslated);
    // On failure *output is left untouched, so callers must test the return value before parsing.
    if (!run.succeeded()) {
        if (failure) {
            // lpstat's first line says why ("lpstat: Scheduler is not running.").
            const QString said = localText(run.standardError).section(QLatin1Char('\n'), 0, 0).trimmed();
            *failure = said.isEmpty() ? run.failureText() : run.failureText() + QStringLiteral(": ") + said;
        }
        return false;
    }
    *output = QString::fromUtf8(run.standardOutput);
    return true;
}

QString listWarning(const QString &sentence, const QString &failure)
{
    // Both texts go in through a single arg() call, so a "%2" that happens to be in the sentence
    // is not replaced. "No list." with "timed out" becomes "No list. (timed out)".
    return failure.isEmpty() ? sentence : QStringLiteral("%1 (%2)").arg(sentence, failure);
}

void appendOption(QStringList &arguments, const QString &key, const QVariant &value, QString *refused)
{
    // An option the job does not have arrives as an invalid QVariant, reads as empty text and adds
    // nothing, which lets optionArguments() ask for its keys without checking that they exist.
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return;
    appendChecked(arguments, key, text, refused);
}

void appendOptionMap(QStringList &arguments, const QVariant &map, QString *refused)
{
    const QVariantMap entries = map.toMap();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        appendOption(arguments, it.key(), it.value(), refused);
}

QStringList untrimmedOptionMap(const QVariant &map, QString *refused)
{
    QStringList arguments;
    const QVariantMap entries = map.toMap();
    // Goes straight to appendChecked(), because appendOption() would trim the value and drop an
    // empty one.
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        appendChecked(arguments, it.key(), it.value().toString(), refused);
    return arguments;
}

QStringList optionArguments(
    const QVariantMap &options, const QStringList &keys, const QStringList &mapKeys, QString *refused)
{
    QStringList arguments;
    // The order of keys decides the order of the arguments. A key that also occurs in one of the
    // maps is added twice, the fixed one first.
    for (const QString &key : keys)
        appendOption(arguments, key, options.value(key), refused);
    // Sent as a bare name without "=value". For text, toBool() is false for "", "0" and "false"
    // and true for anything else, so "no" also switches it on.
    if (options.value(QStringLiteral("fit-to-page")).toBool())
        arguments << QStringLiteral("-o") << QStringLiteral("fit-to-page");
    for (const QString &key : mapKeys)
        appendOptionMap(arguments, options.value(key), refused);
    return arguments;
}

PrintResult printWithLp(const PrintJob &job, const QStringList &optionArguments, const QString &refusedOption,
    const QString &backendName)
{
    // The checks from here to the title run before lp is started, and the first that fails decides
    // the error: file, option, time-out, printer name, title.
    const QFileInfo file(job.filePath);
    if (!file.isFile())
        return failedJob(QStringLiteral("Input file does not exist: %1").arg(job.filePath));
    if (!refusedOption.isEmpty())
        return failedJob(refusedOption);
    int timeoutMs = 0;
    QString timeoutError;
    if (!talv::process::readTimeoutMs(job.options.value(QStringLiteral("timeoutMs")),
            QStringLiteral("timeoutMs"), defaultLpTimeoutMs, &timeoutMs, &timeoutError))
        return failedJob(timeoutError);

    PrintResult result;
    QStringList arguments;
    const QString printer = job.printerName.trimmed();
    if (hasControlCharacter(printer))
        return failedJob(QStringLiteral("Printer name is refused: it holds a control character."));
    // Without "-d" the choice of destination is left to lp.
    if (!printer.isEmpty())
        arguments << QStringLiteral("-d") << printer;
    // Zero and negative counts are sent as 1.
    arguments << QStringLiteral("-n") << QString::number(job.copies > 1 ? job.copies : 1);
    const QString titleKey = QStringLiteral("title");
    // A "title" that is present but empty leaves out "-t", while a missing one falls back to the
    // file name without its last suffix: "label.v2.pdf" gives "label.v2".
    const QString title
        = job.options.contains(titleKey) ? job.options.value(titleKey).toString() : file.completeBaseName();
    if (hasControlCharacter(title))
        return failedJob(QStringLiteral("lp title is refused: it holds a control character."));
    if (!title.isEmpty())
        arguments << QStringLiteral("-t") << title;
    arguments << optionArguments;
    // Absolute, so that a file name can never be read as an option.
    arguments << file.absoluteFilePath();

    const ProcessResult run = runProcess(QStringLiteral("lp"), arguments, timeoutMs, untranslated);
    // These two outcomes return a fresh result, so it carries no metadata and whatever lp printed
    // before a time-out is dropped.
    if (run.outcome == ProcessResult::Outcome::FailedToStart)
        return failedJob(run.failureText());
    if (run.outcome == ProcessResult::Outcome::TimedOut)
        return failedJob(QStringLiteral("lp did not finish before timeout."));

    const QString standardOutput = localText(run.standardOutput);
    const QString standardError = localText(run.standardError);
    // Stored before success is decided, so a failed job carries lp's output as well.
    result.metadata.insert(QStringLiteral("stdout"), standardOutput);
    result.metadata.insert(QStringLiteral("stderr"), standardError);
    if (!backendName.isEmpty())
        result.metadata.insert(QStringLiteral("backend"), backendName);
    result.success = run.succeeded();
    if (result.success) {
        // The id may be empty when the reply has another wording; the job still counts as printed.
        result.requestId = parseRequestId(standardOutput);
        return result;
    }
    // lp's own words when it has any; a crash or a silent failure still says what happened.
    const QString said = standardError.isEmpty() ? standardOutput : standardError;
    // After a crash the failure text comes first and lp's words follow it, since those alone would
    // not show that lp crashed. After an ordinary failure lp's words stand alone.
    if (run.outcome == ProcessResult::Outcome::Crashed)
        result.errors.append(
            said.isEmpty() ? run.failureText() : run.failureText() + QStringLiteral(": ") + said);
    else
        result.errors.append(
            said.isEmpty() ? run.failureText() + QStringLiteral(" and gave no reason.") : said);
    return result;
}

QString parseRequestId(const QString &output)
{
    // "request id is Office-42 (1 file(s))" gives "Office-42": the first group is the wording, the
    // second runs up to the next blank.
    static const QRegularExpression expression(
        QStringLiteral("(request id is|request-id is|request is)\\s+([^\\s]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = expression.match(output);
    return match.hasMatch() ? match.captured(2) : QString();
}

} // namespace lpprint
