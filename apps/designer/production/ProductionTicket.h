#pragma once

#include "production/ProductionTicketForm.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace quorvel::production {

// The portable hand-off record of one short run (format TALV_PRODUCTION_TICKET): document,
// production facts, colour and prepress, operator checks, readiness and the preflight. Every
// call makes a new "jobId" and "createdAt". Never fails; problems appear in "readiness".
QJsonObject buildProductionTicket(const ProductionTicketForm &form);

// The selected media profile's facts and properties, the custom media text and the sheet feed;
// an empty object when there is none of them.
QJsonObject buildMediaProfileJson(const ProductionTicketForm &form);

// Feed source and page format of a sheet-fed printer (by kind or "sheetFed" flag); empty for
// any other printer.
QJsonObject buildSheetFeedJson(const ProductionTicketForm &form);

// The "Not before" time in UTC with milliseconds while the schedule is on, else empty.
QString scheduledAtText(bool scheduleEnabled, const QDateTime &scheduleTime);

// The route list's entry text of a ProductionRoute, untranslated; null for any other index.
const char *productionRouteSourceText(int routeIndex);

// The route as the ticket and package files name it: the entry's untranslated text, so that a
// file says the same in every interface language; empty when no route is chosen.
QString productionRouteName(int routeIndex);

// The Target printer entry for a printer no profile plug-in serves. Files carry this word in
// every language; the list and the reports show it translated.
inline constexpr char kOtherPrinter[] = QT_TRANSLATE_NOOP("quorvel::MainWindow", "Other");

// A Target printer value as a person reads it: the printer model, or "Other" translated.
QString targetPrinterText(const QString &targetPrinter);

// A new random UUID in lower-case hexadecimal with hyphens, without braces.
QString newRecordId();

} // namespace quorvel::production
