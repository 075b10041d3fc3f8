/*
 * Turns a constant table of option rows into parser options, then answers lookups by long name
 * from the parsed arguments. Construction walks the table once, works out the defaults that depend
 * on the machine, and adds the caller's extra options last. The arguments have to be parsed
 * through process() before a lookup means anything, because the parser holds no values until then.
 * Values stay text except where intValue() converts them.
 */
#include "ServerCommandLine.h"

#include "ProcessingWorkers.h"

#include <QCoreApplication>
#include <QDir>

namespace talv {
namespace server {

namespace {

// Defaults that depend on the machine are computed when the options are declared.
enum class DefaultValue { None, Fixed, WorkspaceFolder, BatchExecutable };

// Plain character pointers let the table be constant data made of literals; the constructor
// converts them to QString when it declares the options.
struct OptionRow
{
    // nullptr when the option has a long name only; here just "workspace" has a short form.
    const char *shortName;
    const char *longName;
    const char *valueName;  // nullptr for a flag
    DefaultValue defaultKind;
    // Read only when defaultKind is Fixed, so the other rows leave it nullptr.
    const char *fixedDefault;
    const char *help;
};

// A new row is enough to declare an option, but the code that reads it repeats the long name as a
// string. If a name is changed here alone, everything still compiles, and the lookup then finds no
// such option: Qt warns and returns false or empty text.
const OptionRow kOptions[] = {
    {"w", "workspace", "dir", DefaultValue::WorkspaceFolder, nullptr, "Server workspace directory."},
    {nullptr, "check", nullptr, DefaultValue::None, nullptr, "Prepare workspace and write state, then exit."},
    {nullptr, "scan", nullptr, DefaultValue::None, nullptr,
     "Prepare workspace, scan incoming queues, write state, then exit."},
    {nullptr, "claim-incoming", nullptr, DefaultValue::None, nullptr,
     "Move incoming queue files to processing, write state, then exit."},
    {nullptr, "complete-processing", nullptr, DefaultValue::None, nullptr,
     "Move processing queue files to done, write state, then exit."},
    {nullptr, "fail-processing", nullptr, DefaultValue::None, nullptr,
     "Move processing queue files to error, write state, then exit."},
    {nullptr, "retry-error", nullptr, DefaultValue::None, nullptr,
     "Move error queue files back to incoming, write state, then exit."},
    {nullptr, "retry-job-id", "jobId", DefaultValue::None, nullptr, "Only retry the error job with this jobId."},
    {nullptr, "reprint-job-id", "jobId", DefaultValue::None, nullptr,
     "Copy the archived automation job with this jobId from done to reprint."},
    {nullptr, "cancel-job-id", "jobId", DefaultValue::None, nullptr,
     "Cancel the job with this jobId and every copy of it not yet sent to a printer (moved to error), write "
     "state, then exit."},
    {nullptr, "cancel-reason", "reason", DefaultValue::None, nullptr, "Optional reason stored with a canceled job."},
    {nullptr, "process-processing", nullptr, DefaultValue::None, nullptr,
     "Validate processing queue files and archive them to done or error, then exit."},
    {nullptr, "render-processing", nullptr, DefaultValue::None, nullptr,
     "Render automation processing jobs with talv-label-batch and spool rendered output."},
    {nullptr, "dispatch-print-spool", nullptr, DefaultValue::None, nullptr,
     "Dispatch print-spool processing jobs to their configured output route."},
    {nullptr, "batch-executable", "path", DefaultValue::BatchExecutable, nullptr,
     "Batch executable used by --render-processing. Defaults to talv-label-batch next to this executable."},
    {nullptr, "process-ms", "milliseconds", DefaultValue::Fixed, "1000",
     "Processing worker polling interval in milliseconds."},
    {nullptr, "render-ms", "milliseconds", DefaultValue::Fixed, "1000",
     "Rendering worker polling interval in milliseconds."},
    {nullptr, "dispatch-ms", "milliseconds", DefaultValue::Fixed, "1000",
     "Print-spool dispatch worker polling interval in milliseconds."},
    {nullptr, "serve", nullptr, DefaultValue::None, nullptr, "Run the local REST API until the process is stopped."},
    {nullptr, "watch-hotfolders", nullptr, DefaultValue::None, nullptr,
     "Watch incoming hot folders and claim jobs into processing until stopped."},
    {nullptr, "poll-ms", "milliseconds", DefaultValue::Fixed, "1000", "Hot folder polling interval in milliseconds."},
    {nullptr, "min-age-ms", "milliseconds", DefaultValue::Fixed, "1000",
     "Minimum incoming file age before hot folder claim."},
    {nullptr, "host", "address", DefaultValue::Fixed, "127.0.0.1", "REST API bind address."},
    {nullptr, "port", "port", DefaultValue::Fixed, "8765", "REST API bind port."},
    {nullptr, "take-over-lock", nullptr, DefaultValue::None, nullptr,
     "Take over the workspace lock of a label server on another host that no running process holds (a "
     "workspace copied or restored from there)."},
};

// Runs once for each option that takes a value, while the parser is being built. The workspace
// default therefore comes from the current directory at that moment, and being absolute it does
// not move if the directory changes later.
QString defaultFor(const OptionRow &row)
{
    switch (row.defaultKind) {
    case DefaultValue::WorkspaceFolder:
        return QDir::current().absoluteFilePath(QStringLiteral("talv-label-server-workspace"));
    case DefaultValue::BatchExecutable:
        return defaultBatchExecutablePath();
    case DefaultValue::Fixed:
        return QString::fromLatin1(row.fixedDefault);
    case DefaultValue::None:
        break;
    }
    // An empty default means none: value() then gives empty text when the option is absent, and
    // only isSet() can tell that from an option given with an empty value.
    return QString();
}

} // namespace

ServerCommandLine::ServerCommandLine(const QList<QCommandLineOption> &extraOptions)
{
    m_parser.setApplicationDescription(QStringLiteral("TALV Label Server headless automation front-end"));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    for (const OptionRow &row : kOptions) {
        QStringList names;
        // A null pointer would become an empty option name, which Qt does not accept.
        if (row.shortName)
            names.append(QString::fromLatin1(row.shortName));
        names.append(QString::fromLatin1(row.longName));
        const QString help = QString::fromLatin1(row.help);
        // Without a value name the parser treats the option as a switch and does not consume the
        // next argument.
        if (!row.valueName) {
            m_parser.addOption(QCommandLineOption(names, help));
            continue;
        }
        m_parser.addOption(QCommandLineOption(names, help, QString::fromLatin1(row.valueName), defaultFor(row)));
    }
    // addOption() refuses a name that is already declared, so if an extra option clashes with a
    // table row, the row stays in force.
    for (const QCommandLineOption &option : extraOptions)
        m_parser.addOption(option);
}

void ServerCommandLine::process(const QCoreApplication &application)
{
    m_parser.process(application);
}

bool ServerCommandLine::isSet(const QString &name) const
{
    return m_parser.isSet(name);
}

QString ServerCommandLine::value(const QString &name) const
{
    return m_parser.value(name);
}

// With base 10 fixed, "250" gives 250 and "-5" gives -5, while "0x10", "1s" and "3000000000" (too
// large for int) all give 0. A caller cannot tell a typed 0 from text that failed to convert.
int ServerCommandLine::intValue(const QString &name) const
{
    bool ok = false;
    const int number = m_parser.value(name).toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace server
} // namespace talv
