#pragma once

#include "production/ProductionHost.h"

// The Tools-menu commands of the production tools. Each asks the permission gate first (with
// the host's window as parent) and, when allowed, runs its modal dialog over the window; it
// returns when the dialog closes. Nothing of a dialog outlives it.
namespace quorvel::production {

// Tools > Production Job Ticket...: permission "production". Needs an open label with a frame;
// loads the plug-ins of every plug-in folder for the dialog's lifetime only.
void runProductionJobTicket(const ProductionHost &host);

// Tools > Proof Approval...: permission "approve-proof".
void runProofApproval(const ProductionHost &host);

// Tools > Short Run Assistant...: permission "production".
void runShortRunAssistant(const ProductionHost &host);

} // namespace quorvel::production
