/*
 * Supplies the names and version texts that identify the program and builds a plain-text report of
 * version, system and locale. The constants are set up at program start, with the build date
 * worked out once for the long version text, while details() gathers the system values anew at
 * each call.
 */
#include "model/Version.h"

#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QSysInfo>

// The build may pass the commit and date in; otherwise the compiler's date is used.
#ifndef TALV_BUILD_COMMIT
#define TALV_BUILD_COMMIT "unknown"
#endif

namespace quorvel::model::Version {

namespace {

QString buildDate()
{
#ifdef TALV_BUILD_DATE
    return QStringLiteral(TALV_BUILD_DATE);
#else
    // __DATE__ is "Mmm dd yyyy" with a space-padded day.
    const QString text = QString::fromLatin1(__DATE__).simplified();
    // The C locale reads English month names whatever the user's language, and simplified() has
    // cut the padding, so "Jan  5" has become "Jan 5" and matches a single d.
    const QDate date = QLocale::c().toDate(text, QStringLiteral("MMM d yyyy"));
    return date.isValid() ? date.toString(Qt::ISODate) : text;
#endif
}

} // namespace

const QString ORGANIZATION_NAME = QStringLiteral("TALV");
const QString ORGANIZATION_DOMAIN = QStringLiteral("talv.example.org");
const QString APPLICATION_NAME = QStringLiteral("talv-quillmark");
const QString DESKTOP_FILE_NAME = QStringLiteral("com.talv.quillmark");
const QString WEBSITE = QStringLiteral("https://talv.example.org/quillmark");
const QString BUG_WEBSITE = QStringLiteral("https://talv.example.org/quillmark/issues");
const QString STRING = QStringLiteral("0.1-master969");
// Must stay below STRING: constants in one source file are initialised from top to bottom, and
// this one reads it.
const QString LONG_STRING = STRING + QStringLiteral(" (") + QStringLiteral(TALV_BUILD_COMMIT)
    + QLatin1Char(' ') + buildDate() + QLatin1Char(')');

QString details()
{
    // The locale of the system, which may differ from a default set inside the program.
    const QString locale = QLocale::system().name();
    QStringList lines;
    lines << QStringLiteral("> TALV QUILLMARK") << QStringLiteral(">     Version: ") + STRING
          << QStringLiteral("> ") << QStringLiteral("> SYSTEM INFO")
          << QStringLiteral(">     OS: ") + QSysInfo::prettyProductName()
          << QStringLiteral(">     Kernel: ") + QSysInfo::kernelType() + QLatin1Char(' ')
            + QSysInfo::kernelVersion()
          << QStringLiteral(">     Build CPU Architecture: ") + QSysInfo::buildCpuArchitecture()
          << QStringLiteral(">     Current CPU Architecture: ") + QSysInfo::currentCpuArchitecture()
          << QStringLiteral(">     Qt Version: ") + QString::fromLatin1(qVersion())
          << QStringLiteral(">     QPA Platform: ") + QGuiApplication::platformName() << QStringLiteral("> ")
          << QStringLiteral("> LOCALE") << QStringLiteral(">     Name: ") + locale;
    // The separator goes between lines, so the report ends without a line break and the caller
    // adds its own.
    return lines.join(QLatin1Char('\n'));
}

} // namespace quorvel::model::Version
