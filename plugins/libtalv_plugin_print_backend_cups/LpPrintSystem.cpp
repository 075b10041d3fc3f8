#include "LpPrintSystem.h"

#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>

using talv::plugins::PrintBackendDestination;
using talv::plugins::PrintJob;
using talv::plugins::PrintResult;

namespace lpprint {

namespace {

const int defaultLpTimeoutMs = 60000;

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
    const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return parts.size() >= 2 ? parts.at(1) : QString();
}

// lp splits one "-o" argument into several options at blanks and reads quotes and
// backslashes, so a value that has any is quoted: it stays the value of its own option.
QString optionValue(const QString &value)
{
    static const QRegularExpression special(QStringLiteral("[\\s'\"\\\\]|^\\{"));
    if (!special.match(value).hasMatch())
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A name with blanks, "=" or quotes inside would turn into other options.
bool isOptionName(const QString &key)
{
    static const QRegularExpression special(QStringLiteral("[\\s='\"\\\\]"));
    const QString name = key.trimmed();
    return !name.isEmpty() && !special.match(name).hasMatch();
}

QString localText(const QByteArray &bytes)
{
    return QString::fromLocal8Bit(bytes).trimmed();
}

} // namespace

CommandRun runCommand(const QString &program, const QStringList &arguments, int timeoutMs)
{
    CommandRun run;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(1000);
        return run;
    }
    run.normalExit = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.standardOutput = process.readAllStandardOutput();
    run.standardError = process.readAllStandardError();
    return run;
}

QString parseDefaultDestination(const QString &output)
{
    static const QRegularExpression expression(QStringLiteral("system default destination:\\s*(\\S+)"));
    const QRegularExpressionMatch match = expression.match(output.trimmed());
    return match.hasMatch() ? match.captured(1) : QString();
}

QString defaultDestination()
{
    const CommandRun run = runCommand(QStringLiteral("lpstat"), { QStringLiteral("-d") }, lpstatTimeoutMs);
    if (!run.finished || run.exitCode != 0)
        return QString();
    return parseDefaultDestination(QString::fromLocal8Bit(run.standardOutput));
}

QList<PrintBackendDestination> parseDestinations(const QString &output, const QString &defaultName)
{
    static const QRegularExpression deviceLine(QStringLiteral("^device for ([^:]+):\\s*(.+)$"));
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

bool readDestinationList(const QStringList &arguments, QString *output)
{
    const CommandRun run = runCommand(QStringLiteral("lpstat"), arguments, lpstatTimeoutMs);
    if (!run.finished || run.exitCode != 0)
        return false;
    *output = QString::fromUtf8(run.standardOutput);
    return true;
}

void appendOption(QStringList &arguments, const QString &key, const QVariant &value)
{
    const QString text = value.toString().trimmed();
    if (!isOptionName(key) || text.isEmpty())
        return;
    arguments << QStringLiteral("-o") << key + QLatin1Char('=') + optionValue(text);
}

void appendOptionMap(QStringList &arguments, const QVariant &map)
{
    const QVariantMap entries = map.toMap();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        appendOption(arguments, it.key(), it.value());
}

QStringList untrimmedOptionMap(const QVariant &map)
{
    QStringList arguments;
    const QVariantMap entries = map.toMap();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        if (isOptionName(it.key()))
            arguments << QStringLiteral("-o")
                      << it.key() + QLatin1Char('=') + optionValue(it.value().toString());
    }
    return arguments;
}

QStringList optionArguments(const QVariantMap &options, const QStringList &keys, const QStringList &mapKeys)
{
    QStringList arguments;
    for (const QString &key : keys)
        appendOption(arguments, key, options.value(key));
    if (options.value(QStringLiteral("fit-to-page")).toBool())
        arguments << QStringLiteral("-o") << QStringLiteral("fit-to-page");
    for (const QString &key : mapKeys)
        appendOptionMap(arguments, options.value(key));
    return arguments;
}

PrintResult printWithLp(const PrintJob &job, const QStringList &optionArguments, const QString &backendName)
{
    PrintResult result;
    const QFileInfo file(job.filePath);
    if (!file.isFile()) {
        result.errors.append(QStringLiteral("Input file does not exist: %1").arg(job.filePath));
        return result;
    }

    QStringList arguments;
    const QString printer = job.printerName.trimmed();
    if (!printer.isEmpty())
        arguments << QStringLiteral("-d") << printer;
    arguments << QStringLiteral("-n") << QString::number(job.copies > 1 ? job.copies : 1);
    const QString titleKey = QStringLiteral("title");
    const QString title
        = job.options.contains(titleKey) ? job.options.value(titleKey).toString() : file.completeBaseName();
    if (!title.isEmpty())
        arguments << QStringLiteral("-t") << title;
    arguments << optionArguments;
    // Absolute, so that a file name can never be read as an option.
    arguments << file.absoluteFilePath();

    const int timeoutMs = job.options.value(QStringLiteral("timeoutMs"), defaultLpTimeoutMs).toInt();
    const CommandRun run = runCommand(QStringLiteral("lp"), arguments, timeoutMs);
    if (!run.finished) {
        result.errors.append(QStringLiteral("lp did not finish before timeout."));
        return result;
    }

    const QString standardOutput = localText(run.standardOutput);
    const QString standardError = localText(run.standardError);
    result.metadata.insert(QStringLiteral("stdout"), standardOutput);
    result.metadata.insert(QStringLiteral("stderr"), standardError);
    if (!backendName.isEmpty())
        result.metadata.insert(QStringLiteral("backend"), backendName);
    result.success = run.normalExit && run.exitCode == 0;
    if (result.success)
        result.requestId = parseRequestId(standardOutput);
    else
        result.errors.append(standardError.isEmpty() ? standardOutput : standardError);
    return result;
}

QString parseRequestId(const QString &output)
{
    static const QRegularExpression expression(
        QStringLiteral("(request id is|request-id is|request is)\\s+([^\\s]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = expression.match(output);
    return match.hasMatch() ? match.captured(2) : QString();
}

} // namespace lpprint
