#pragma once

#include <QString>

namespace quorvel::model::Version {

extern const QString ORGANIZATION_NAME;
extern const QString ORGANIZATION_DOMAIN;
// The designer's application name; the batch program uses its own.
extern const QString APPLICATION_NAME;
extern const QString DESKTOP_FILE_NAME;
extern const QString WEBSITE;
extern const QString BUG_WEBSITE;
extern const QString STRING;
// STRING followed by "(<short commit> <build date yyyy-MM-dd>)".
extern const QString LONG_STRING;

// The version and system report the programs print.
QString details();

} // namespace quorvel::model::Version
