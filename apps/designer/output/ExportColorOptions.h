#pragma once

#include <QString>
#include <QVariantMap>

class QWidget;

namespace talv::plugins {
class PluginManager;
}

namespace quorvel {

class CommandUi;

// Offers the ICC profiles of a printer media profile and writes the chosen ones into the colour
// map, never over keys it already holds. False only when the user cancelled; missing or invalid
// files end the choice with a warning but let the export go on.
bool chooseMediaProfileIcc(QWidget *parent, const QString &title, talv::plugins::PluginManager *manager,
    QVariantMap &colorOptions, CommandUi &ui);

// True for an empty (blank) path or a valid ICC profile; otherwise warns, naming the role.
bool checkIccProfilePath(QWidget *parent, const QString &path, const QString &role, CommandUi &ui);

// An ICC file from an open-file dialog in the home folder; empty when cancelled.
QString chooseIccProfileFile(QWidget *parent, const QString &caption, CommandUi &ui);

// The "ICC Color Management" page: writes the colour-management keys of an export colour map and,
// on a confirmed run with ICC on, remembers the profiles in the soft-proof settings. False when
// cancelled or when a chosen profile is not valid, or the destination is no CMYK output profile.
bool editColorManagementOptions(QWidget *parent, QVariantMap &colorOptions, CommandUi &ui);

// Adds at most one user-named spot or Pantone colour ("spotColors", "pantone"). False when a
// prompt was cancelled.
bool editSpotColorOptions(QWidget *parent, QVariantMap &colorOptions, CommandUi &ui);

} // namespace quorvel
