#pragma once

#include "production/ProductionTicketForm.h"

#include <QJsonObject>
#include <QString>

namespace quorvel::production {

// The standalone production checks of a run: the readiness verdict with the measurements behind
// it, the approved-proof check, which profiles are loaded, the OKI sheet media state (sheet-fed
// printers only) and the colour management the media profile asks for. Never fails.
QJsonObject buildProductionPreflight(const ProductionTicketForm &form);

// The colour management that the media profile's "sourceIccPath" and "destinationIccPath" ask
// for; empty when the profile names neither. The existence tests look at the disk now.
QJsonObject buildMediaColorManagementJson(const std::optional<talv::plugins::MediaProfile> &mediaProfile);

// "oki-media" in the application's writable data folder, where the OKI printer-profile plug-in
// reads external sheet media; empty when the platform gives no such folder. Creates nothing.
QString okiMediaProfilesFolder();

} // namespace quorvel::production
