#pragma once

#include <talv/plugins/PrintBackendDestination.h>
#include <talv/plugins/PrintJob.h>
#include <talv/plugins/PrintResult.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The print system as the lp/lpstat print backends reach it: the two commands, run with argument
// lists and never through a shell, and the reading of what they print. Shared by the CUPS,
// Epson ColorWorks and macOS print backends, which differ only in how they list destinations
// and which job options they turn into "-o" arguments.
namespace lpprint {

// One run of a command: in time or not, and what it printed.
struct CommandRun
{
    // False when the time-out passed or the command could not be started at all.
    bool finished = false;
    bool normalExit = false;
    int exitCode = 0;
    QByteArray standardOutput;
    QByteArray standardError;

    bool succeeded() const { return finished && normalExit && exitCode == 0; }
};

// Runs the program, found on the search path, for at most timeoutMs (-1: no limit), then kills it.
CommandRun runCommand(const QString &program, const QStringList &arguments, int timeoutMs);

// The wait for each lpstat run.
constexpr int lpstatTimeoutMs = 5000;

// The destination named by "lpstat -d" output, or empty.
QString parseDefaultDestination(const QString &output);
// Runs "lpstat -d"; empty when there is no default or the command fails.
QString defaultDestination();

// Destinations of "lpstat -p -v" output: status and device lines merged by name, in ascending
// order of name (case-sensitive).
QList<talv::plugins::PrintBackendDestination> parseDestinations(
    const QString &output, const QString &defaultName);
// Destinations of "lpstat -p" output: one per status line, in the order printed, no properties.
QList<talv::plugins::PrintBackendDestination> parseStatusLines(
    const QString &output, const QString &defaultName);
// Runs lpstat with the arguments; false when the list could not be read.
bool readDestinationList(const QStringList &arguments, QString *output);

// "-o key=value" with the value's text trimmed; nothing for a blank key or value.
void appendOption(QStringList &arguments, const QString &key, const QVariant &value);
// appendOption() for each entry of a map, in ascending order of key; nothing for a non-map.
void appendOptionMap(QStringList &arguments, const QVariant &map);
// "-o key=value" for each entry of a map, in ascending order of key, the value's text as it is
// (untrimmed, also when empty); nothing for a blank key or a non-map.
QStringList untrimmedOptionMap(const QVariant &map);
// The options of the fixed keys, then "fit-to-page" when asked for, then the maps, in order.
QStringList optionArguments(const QVariantMap &options, const QStringList &keys, const QStringList &mapKeys);

// Prints one file with lp: "-d", "-n", "-t", the option arguments, then the file, and reads the
// request id. The metadata gets "backend" when the name is not empty.
talv::plugins::PrintResult printWithLp(
    const talv::plugins::PrintJob &job, const QStringList &optionArguments, const QString &backendName);
// The request id in lp's output, or empty.
QString parseRequestId(const QString &output);

} // namespace lpprint
