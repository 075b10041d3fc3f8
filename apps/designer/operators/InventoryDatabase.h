#pragma once

#include <QString>
#include <QStringList>

namespace quorvel::operators {

// Rebuilds the SQLite mirror <workspace>/inventory/inventory.sqlite (tables media, rolls,
// movements and alerts) from the inventory's record files. Returns the error texts, empty on
// success; every statement that fails adds one and the run goes on. Every value is bound,
// never spliced into the SQL. The record files are never changed. A record file that cannot be
// read is mirrored with its id and file only, its other values NULL (a roll's or a movement's
// status "unreadable"), and named in *notes (when given), one text each.
QStringList syncInventoryDatabase(const QString &workspaceField, QStringList *notes = nullptr);

} // namespace quorvel::operators
