#pragma once

#include <QCoreApplication>

namespace quorvel {

// The queue audit tools speak in the queue audit dialog's translation context, so their texts
// sit in one catalogue with the dialog's own.
class QueueAuditTexts
{
    Q_DECLARE_TR_FUNCTIONS(quorvel::ProductionQueueAuditDialog)
};

} // namespace quorvel
