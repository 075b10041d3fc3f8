#pragma once

#include "production/ProductionTicketForm.h"

#include <QString>

namespace quorvel::model {
class Model;
}

namespace quorvel::production {

struct TicketActionContext;

// The plain-text readiness report of a run, lines joined with LF, without a final line break.
QString productionReadinessText(const ProductionTicketForm &form);

// The document's short name (the fallback when it is blank) with every run outside
// [A-Za-z0-9._-] made one "-".
QString sanitizeFileStem(model::Model *document, const QString &fallbackStem);

// The four save buttons of the ticket dialog: ask for a file in the home folder, write the
// record built at that moment, and report in the status bar; a file that cannot be written is
// reported in a warning and nothing else changes.
void saveProductionTicketJson(const TicketActionContext &context);
void saveReadinessReport(const TicketActionContext &context);
void savePreflightJson(const TicketActionContext &context);
void saveVersionSnapshot(const TicketActionContext &context);

} // namespace quorvel::production
