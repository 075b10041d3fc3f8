#pragma once

#include "BatchCommandLine.h"

#include <QMap>
#include <QString>

namespace talv::batch {

// Renders the one project named on the command line to its destination and spools it when
// asked. Returns the exit status.
int runProjectMode(const BatchOptions &options, const QMap<QString, QString> &definitions);

// Reads a counting option ("--copies", "--sheets", "--first"): a whole number from minimum
// to maximum. Otherwise writes the error line, naming the option, and returns false.
bool readCountOption(const char *option, const QString &text, int minimum, int maximum, int *value);

} // namespace talv::batch
