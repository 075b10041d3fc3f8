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
// Runs lpstat with the arguments; false when the list could not be read, with what went wrong
// (lpstat could not start, timed out, crashed or failed) in *failure.
bool readDestinationList(const QStringList &arguments, QString *output, QString *failure = nullptr);
// The warning of a backend whose list could not be read: its own sentence, then the reason.
QString listWarning(const QString &sentence, const QString &failure);

// An option that could turn into other options, or break the line lp or the scheduler reads it
// in, never reaches lp: a name with a blank, "=", a quote, a backslash or a control character, or
// a value with a control character (the rule of talv::process::lpOptionArgument, which the label
// server's dispatch applies too). Such an option adds nothing, and the first one refused is
// described in *refused (when given and still empty); the print job is then refused.
//
// "-o key=value" with the value's text trimmed; nothing for a blank key or value.
void appendOption(
    QStringList &arguments, const QString &key, const QVariant &value, QString *refused = nullptr);
// appendOption() for each entry of a map, in ascending order of key; nothing for a non-map.
void appendOptionMap(QStringList &arguments, const QVariant &map, QString *refused = nullptr);
// "-o key=value" for each entry of a map, in ascending order of key, the value's text as it is
// (untrimmed, also when empty); nothing for a blank key or a non-map.
QStringList untrimmedOptionMap(const QVariant &map, QString *refused = nullptr);
// The options of the fixed keys, then "fit-to-page" when asked for, then the maps, in order.
QStringList optionArguments(const QVariantMap &options, const QStringList &keys, const QStringList &mapKeys,
    QString *refused = nullptr);

// Prints one file with lp: "-d", "-n", "-t", the option arguments, then the file, and reads the
// request id. A job with a refused option (refusedOption not empty), a "timeoutMs" outside 1 to
// 86,400,000 ms, or a control character in its title or printer name runs nothing and fails with
// that reason. The metadata gets "backend" when the name is not empty.
talv::plugins::PrintResult printWithLp(const talv::plugins::PrintJob &job, const QStringList &optionArguments,
    const QString &refusedOption, const QString &backendName);
// The request id in lp's output, or empty.
QString parseRequestId(const QString &output);

} // namespace lpprint
