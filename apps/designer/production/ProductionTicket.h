#pragma once

#include "production/ProductionTicketForm.h"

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

// A new random UUID in lower-case hexadecimal with hyphens, without braces.
QString newRecordId();

} // namespace quorvel::production
