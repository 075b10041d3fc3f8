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
// for; empty when the profile names neither. The existence tests look at the disk now, and
// "outputColorSpace" is "ICC-CMYK" only for a destination that passes the destination rule below
// ("unusable" for one that does not).
QJsonObject buildMediaColorManagementJson(const std::optional<talv::plugins::MediaProfile> &mediaProfile);

// The one destination-profile rule of a run, the export roads' own: why the media profile's
// "destinationIccPath" cannot be the CMYK destination of its output (not a file, not an ICC
// profile, not a CMYK output profile), naming the profile; empty without a destination path or
// for a usable one. Readiness blocks on it, so the preflight and every queueing follow.
QString mediaDestinationProfileProblem(const std::optional<talv::plugins::MediaProfile> &mediaProfile);

// "oki-media" in the application's writable data folder, where the OKI printer-profile plug-in
// reads external sheet media; empty when the platform gives no such folder. Creates nothing.
QString okiMediaProfilesFolder();

} // namespace quorvel::production
