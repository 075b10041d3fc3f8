#pragma once

#include <QJsonObject>
#include <QList>

class QCheckBox;
class QComboBox;
class QWidget;

namespace quorvel::operators {

// The "Add User" / "Edit User" form. Returns the entry with "name", "role", "enabled",
// "permissions", "notes", "updatedAt" (and "createdAt" for a new user) set and every other
// key kept; an empty object when cancelled or when the name is left empty.
QJsonObject editUserDialog(QWidget *parent, const QJsonObject &user, bool isNewUser);

// Checks exactly the boxes whose label is among the role's default permissions.
void resetPermissionsFromRole(const QComboBox *roleBox, const QList<QCheckBox *> &permissionBoxes);

} // namespace quorvel::operators
