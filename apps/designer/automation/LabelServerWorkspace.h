#pragma once

#include <QString>

namespace quorvel {

// The workspace that the automation dialog, the queue audit and the hot folder manager start
// from: "labelserver" below the shared per-user data folder (talv::plugins::userDataPath).
// Creates nothing.
QString defaultLabelServerWorkspace();

} // namespace quorvel
