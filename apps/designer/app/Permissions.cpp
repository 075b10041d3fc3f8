/*
 * Answers permission questions through one process-wide set of hooks, replaced as a whole by
 * install and reset and read afresh on each question, with a built-in answer wherever a hook is
 * empty.
 */
#include "Permissions.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace quorvel {

namespace {

PermissionHooks &hooks()
{
    static PermissionHooks installed;
    return installed;
}

} // namespace

void installPermissionHooks(const PermissionHooks &newHooks)
{
    hooks() = newHooks;
}

void resetPermissionHooks()
{
    hooks() = PermissionHooks();
}

bool operatorHasPermission(const QString &permission)
{
    const PermissionHooks &h = hooks();
    return h.hasPermission ? h.hasPermission(permission) : true;
}

bool requirePermission(QWidget *parent, const QString &permission, const QString &actionLabel)
{
    const PermissionHooks &h = hooks();
    // An installed require hook decides alone: hasPermission is not asked and no box is shown
    // here.
    if (h.require)
        return h.require(parent, permission, actionLabel);
    // An installed hasPermission hook can still refuse here; with both hooks empty this returns
    // true.
    if (operatorHasPermission(permission))
        return true;
    // A test without a register for the refusal: warn as the gate does, naming no operator.
    QMessageBox::warning(parent, QCoreApplication::translate("quorvel::MainWindow", "Permission required"),
        QCoreApplication::translate("quorvel::MainWindow",
            "The active operator '%1' is not allowed to use %2.\nRequired permission: %3")
            .arg(QCoreApplication::translate("quorvel::MainWindow", "unknown"), actionLabel, permission));
    return false;
}

} // namespace quorvel
