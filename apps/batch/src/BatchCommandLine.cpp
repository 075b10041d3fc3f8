/*
 * Declares the batch program's options on a Qt parser and copies what was parsed into a plain
 * BatchOptions. declareOptions has to run before the arguments are parsed and readOptions after,
 * since the latter asks for options by the long names declared here. Numbers and definitions stay
 * text in BatchOptions; parseWholeNumber and parseDefinitions turn such text into checked values.
 * The two file name helpers map "-" to the standard streams.
 */
#include "BatchCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QPrinterInfo>

namespace talv::batch {

// Device paths let standard input and output be opened by name like ordinary files.
const QString STDIN_FILENAME = QStringLiteral("/dev/stdin");
const QString STDOUT_FILENAME = QStringLiteral("/dev/stdout");

namespace {

// One row per option, in the order the parser is given them. A null value name is a flag;
// value names other than "n" are translated. "%1" in the printer's help is its default.
struct OptionRow
{
    // Null when the option has only its long name.
    const char *shortName;
    const char *longName;
    const char *valueName;
    // Null and "" have the same effect: the parser then returns an empty value for an option that
    // was not given.
    const char *defaultValue;
    const char *help;
};

// The long names are repeated as literals in readOptions, so a renamed row must be changed there
// too. QT_TRANSLATE_NOOP only marks a text for extraction; the lookup happens in tr().
const OptionRow OPTIONS[] = {
    { "p", "printer", QT_TRANSLATE_NOOP("main", "printer"), nullptr,
        QT_TRANSLATE_NOOP("main", "Send output to <printer>. (Default=\"%1\")") },
    { "i", "input", QT_TRANSLATE_NOOP("main", "source"), "",
        QT_TRANSLATE_NOOP(
            "main", "Set merge input to <source> (typically a filename). Set to \"-\" for stdin.") },
    { "o", "output", QT_TRANSLATE_NOOP("main", "filename"), "output.pdf",
        QT_TRANSLATE_NOOP(
            "main", "Set output filename to <filename>. Set to \"-\" for stdout. (Default=\"output.pdf\")") },
    { nullptr, "file-spool-dir", QT_TRANSLATE_NOOP("main", "dir"), nullptr,
        QT_TRANSLATE_NOOP("main", "Copy rendered output into TALV file print spool directory <dir>.") },
    { "s", "sheets", "n", "1", QT_TRANSLATE_NOOP("main", "Set number of sheets to <n>. (Default=1)") },
    { "c", "copies", "n", "1", QT_TRANSLATE_NOOP("main", "Set number of copies to <n>. (Default=1)") },
    { "a", "collate", nullptr, nullptr, QT_TRANSLATE_NOOP("main", "Collate merge copies.") },
    { "g", "group", nullptr, nullptr, QT_TRANSLATE_NOOP("main", "Start each merge group on a new page.") },
    { "f", "first", "n", "1", QT_TRANSLATE_NOOP("main", "Set starting position to <n>. (Default=1)") },
    { "l", "outlines", nullptr, nullptr, QT_TRANSLATE_NOOP("main", "Print label outlines.") },
    { "m", "crop-marks", nullptr, nullptr, QT_TRANSLATE_NOOP("main", "Print crop marks.") },
    { "r", "reverse", nullptr, nullptr, QT_TRANSLATE_NOOP("main", "Print in reverse (mirror image).") },
    { "D", "define", QT_TRANSLATE_NOOP("main", "var>=<value"), nullptr,
        QT_TRANSLATE_NOOP("main", "Set user variable <var> to <value>") },
    { nullptr, "automation-job", QT_TRANSLATE_NOOP("main", "file"), nullptr,
        QT_TRANSLATE_NOOP("main", "Render a TALV automation job JSON file.") },
    { nullptr, "automation-preview", nullptr, nullptr,
        QT_TRANSLATE_NOOP("main", "Print automation job record preview JSON without rendering.") },
    { nullptr, "automation-preview-limit", "n", "10",
        QT_TRANSLATE_NOOP("main", "Limit automation preview to <n> expanded records. (Default=10)") },
    { nullptr, "no-user-plugins", nullptr, nullptr,
        QT_TRANSLATE_NOOP("main", "Run without the plugins of the user plugins folder.") },
};

// The context has to be the "main" used in the table, or the lookup misses and the source text
// comes back.
QString tr(const char *text)
{
    return QCoreApplication::translate("main", text);
}

} // namespace

// Texts are translated during this call, so a translator installed later does not change the help.
void declareOptions(QCommandLineParser &parser)
{
    const QString defaultPrinter = QPrinterInfo::defaultPrinterName();
    for (const OptionRow &row : OPTIONS) {
        QStringList names;
        if (row.shortName) {
            names << QString::fromLatin1(row.shortName);
        }
        names << QString::fromLatin1(row.longName);
        QString help = tr(row.help);
        QString valueName;
        QString defaultValue;
        // A value name left empty makes the Qt option a flag that takes no value.
        if (row.valueName) {
            valueName = qstrcmp(row.valueName, "n") == 0 ? QStringLiteral("n") : tr(row.valueName);
        }
        // The default printer is known only at run time, so its row holds no default. Only this
        // help text has a "%1"; calling arg() on the others would log a warning.
        if (qstrcmp(row.longName, "printer") == 0) {
            help = help.arg(defaultPrinter);
            defaultValue = defaultPrinter;
        } else if (row.defaultValue) {
            defaultValue = QString::fromLatin1(row.defaultValue);
        }
        QCommandLineOption option(names, help, valueName, defaultValue);
        parser.addOption(option);
    }
    // Qt's help option would also offer "--help-all", "including Qt specific options", which the
    // program does not take (its application object gets none): that word stays as --help, unlisted.
    parser.addOption(QCommandLineOption({ QStringLiteral("h"), QStringLiteral("help") },
        QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options.")));
    // Declaring the word keeps the parser from rejecting it as unknown. Neither this nor help is
    // Qt's built-in help option, so the parser does not act on them itself: the caller has to test
    // for them.
    QCommandLineOption helpAll(QStringLiteral("help-all"), QString());
    helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(helpAll);
    // Takes -v and --version. Option names are case-sensitive, so the -V and --Version declared
    // next are separate options.
    parser.addVersionOption();
    parser.addOption(QCommandLineOption({ QStringLiteral("V"), QStringLiteral("Version") },
        QStringLiteral("More detailed version information.")));
    // This only feeds the usage text; the parser does not enforce that a file is given, or just
    // one.
    parser.addPositionalArgument(QStringLiteral("file"),
        QCoreApplication::translate("main", "Label project file to print."), QStringLiteral("file"));
    parser.setApplicationDescription(QCoreApplication::translate("main", "TALV Quillmark batch front-end"));
}

// value() falls back to the declared default while isSet() does not, so the Set fields tell a
// typed value from a default. Without -s, sheets is "1" and sheetsSet is false.
BatchOptions readOptions(const QCommandLineParser &parser)
{
    BatchOptions o;
    o.detailedVersion = parser.isSet(QStringLiteral("Version"));
    o.printerSet = parser.isSet(QStringLiteral("printer"));
    o.printer = parser.value(QStringLiteral("printer"));
    o.inputSet = parser.isSet(QStringLiteral("input"));
    o.input = parser.value(QStringLiteral("input"));
    o.outputSet = parser.isSet(QStringLiteral("output"));
    o.output = parser.value(QStringLiteral("output"));
    o.spoolDirSet = parser.isSet(QStringLiteral("file-spool-dir"));
    o.spoolDir = parser.value(QStringLiteral("file-spool-dir"));
    o.sheetsSet = parser.isSet(QStringLiteral("sheets"));
    o.sheets = parser.value(QStringLiteral("sheets"));
    o.copiesSet = parser.isSet(QStringLiteral("copies"));
    o.copies = parser.value(QStringLiteral("copies"));
    o.firstSet = parser.isSet(QStringLiteral("first"));
    o.first = parser.value(QStringLiteral("first"));
    o.collate = parser.isSet(QStringLiteral("collate"));
    o.group = parser.isSet(QStringLiteral("group"));
    o.outlines = parser.isSet(QStringLiteral("outlines"));
    o.cropMarks = parser.isSet(QStringLiteral("crop-marks"));
    o.reverse = parser.isSet(QStringLiteral("reverse"));
    // values() keeps each -D in the order given, where value() would return only the last.
    o.defines = parser.values(QStringLiteral("define"));
    o.automationJobSet = parser.isSet(QStringLiteral("automation-job"));
    o.automationJob = parser.value(QStringLiteral("automation-job"));
    o.automationPreview = parser.isSet(QStringLiteral("automation-preview"));
    o.automationPreviewLimitSet = parser.isSet(QStringLiteral("automation-preview-limit"));
    o.automationPreviewLimit = parser.value(QStringLiteral("automation-preview-limit"));
    o.noUserPlugins = parser.isSet(QStringLiteral("no-user-plugins"));
    o.positional = parser.positionalArguments();
    return o;
}

// The program name at index 0 is kept, because QCommandLineParser skips the first entry of the
// list it is given.
QStringList commandLineArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Stops at the first value that doesn't split into exactly two parts and reports it through bad.
// Definitions inserted before it stay in the map, so the caller should not use the map after a
// false return.
bool parseDefinitions(const QStringList &values, QMap<QString, QString> *definitions, QString *bad)
{
    for (const QString &value : values) {
        // Keeping empty parts lets "a=" set a to an empty text. "a" gives one part and "a=b=c"
        // three, so both are refused.
        const QStringList parts = value.split(QLatin1Char('='), Qt::KeepEmptyParts);
        if (parts.size() != 2) {
            *bad = value;
            return false;
        }
        // A repeated name replaces the earlier value.
        definitions->insert(parts[0], parts[1]);
    }
    return true;
}

// Both bounds are inclusive, and value is left untouched on failure.
bool parseWholeNumber(const QString &text, int minimum, int maximum, int *value)
{
    bool ok = false;
    // Reading 64 bits and checking the range before narrowing keeps 4294967297 from passing as 1.
    // Base 10 is fixed, so "010" is ten. Empty text fails through ok.
    const qlonglong n = text.toLongLong(&ok, 10);
    if (!ok || n < minimum || n > maximum) {
        return false;
    }
    *value = int(n);
    return true;
}

// Only an exact "-" is replaced; an empty name passes through unchanged.
QString inputFileName(const QString &name)
{
    return name == QStringLiteral("-") ? STDIN_FILENAME : name;
}

QString outputFileName(const QString &name)
{
    return name == QStringLiteral("-") ? STDOUT_FILENAME : name;
}

} // namespace talv::batch
