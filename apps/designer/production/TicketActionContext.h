#pragma once

#include "production/ProductionTicketForm.h"

#include <functional>

class QWidget;

namespace talv::plugins {
class PluginManager;
}

namespace quorvel::production {

struct ProductionHost;

// What a button action of the ticket dialog works with: the dialog (parent of its message
// boxes and file choosers), the main window's services, the dialog's plug-in manager, the form
// as it stands at the moment of asking, and the dialog's ticket refresh.
struct TicketActionContext
{
    QWidget *dialog = nullptr;
    const ProductionHost *host = nullptr;
    talv::plugins::PluginManager *pluginManager = nullptr;
    std::function<ProductionTicketForm()> form;
    std::function<void()> refreshTicket;
};

} // namespace quorvel::production
