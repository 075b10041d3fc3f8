#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace talv::batch {

// "-" as the project or merge input, and as the output.
extern const QString STDIN_FILENAME; // "/dev/stdin"
extern const QString STDOUT_FILENAME; // "/dev/stdout"

// Declares the program's options, the standard help and version options, "-V", the
// positional argument and the description, in the order the help shows them.
void declareOptions(QCommandLineParser &parser);

// The command line after the parser has processed it.
struct BatchOptions
{
    bool detailedVersion = false;

    bool printerSet = false;
    QString printer;
    bool inputSet = false;
    QString input;
    bool outputSet = false;
    QString output; // with its default "output.pdf"
    bool spoolDirSet = false;
    QString spoolDir;

    bool sheetsSet = false;
    QString sheets;
    bool copiesSet = false;
    QString copies;
    bool firstSet = false;
    QString first;

    bool collate = false;
    bool group = false;
    bool outlines = false;
    bool cropMarks = false;
    bool reverse = false;

    QStringList defines;

    bool automationJobSet = false;
    QString automationJob;
    bool automationPreview = false;
    bool automationPreviewLimitSet = false;
    QString automationPreviewLimit;
    bool noUserPlugins = false;

    QStringList positional;
};

BatchOptions readOptions(const QCommandLineParser &parser);

// The command line as the process got it, program name first, decoded as Qt decodes it.
QStringList commandLineArguments(int argc, char **argv);

// Splits each "name=value" at every "="; only exactly two parts make a definition. A later
// definition of a name replaces an earlier one. On failure, *bad is the first bad value.
bool parseDefinitions(const QStringList &values, QMap<QString, QString> *definitions, QString *bad);

// A decimal whole number from minimum to maximum, or false.
bool parseWholeNumber(const QString &text, int minimum, int maximum, int *value);

// "-" as a file to read stands for standard input; "-" as the output for standard output.
QString inputFileName(const QString &name);
QString outputFileName(const QString &name);

} // namespace talv::batch
