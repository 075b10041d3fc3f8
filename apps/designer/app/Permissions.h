#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace quorvel {

// The operator permission gate of the designer's commands. The local operator register answers
// the two questions through hooks that it installs once at start-up; until one is installed the
// designer has no register, so it holds no users and every permission is granted.
//
// Permission words: "design", "export", "print", "rip-output", "production", "approve-proof",
// "manage-inventory", "configure-hotfolders", "manage-plugins", "manage-users".
struct PermissionHooks
{
    // Whether the active operator may do the work the word names; no message, no audit entry.
    std::function<bool(const QString &permission)> hasPermission;
    // The gate a command asks before it acts: true when allowed; otherwise it records the refusal,
    // warns the user over parent and answers false.
    std::function<bool(QWidget *parent, const QString &permission, const QString &actionLabel)> require;
};

// Replaces the hooks; a hook left empty falls back to the built-in answer.
void installPermissionHooks(const PermissionHooks &hooks);
// Back to the built-in answers (every permission granted).
void resetPermissionHooks();

bool operatorHasPermission(const QString &permission);
bool requirePermission(QWidget *parent, const QString &permission, const QString &actionLabel);

} // namespace quorvel
