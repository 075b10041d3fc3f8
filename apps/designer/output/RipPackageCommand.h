#pragma once

#include <QString>

namespace quorvel {

struct OutputCommandContext;

// File > Export RIP Package: asks for printer, route, colour, spot colour, media, white mode and
// calibration, renders a PDF payload through the PDF export plug-in and hands it with the answers
// to the RIP package plug-in, which writes the job file and its side files.
void exportRipPackageCommand(const OutputCommandContext &context);

// The job id of a chosen job file: its complete base name without a trailing ".job".
QString ripJobId(const QString &jobFilePath);

} // namespace quorvel
