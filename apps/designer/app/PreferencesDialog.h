#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class PreferencesDialog;
}

namespace quorvel {

// The application preferences: interface language, display units, grid origin, spacing and
// subdivisions. Every change is written to the settings at once; there is no OK or Apply.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesDialog(QWidget *parent = nullptr);
    ~PreferencesDialog() override;

public slots:
    void onLanguageComboChanged();
    void onUnitsRadiosChanged();
    void onGridOriginRadiosChanged();
    void onGridSpacingSpinChanged();
    void onGridSpacingResetButtonClicked();
    void onGridSubdivisionSpinChanged();
    void onGridSubdivisionResetButtonClicked();
    void onSettingsChanged();

private:
    void loadGridSpacing();

    std::unique_ptr<Ui::PreferencesDialog> mUi;
};

} // namespace quorvel
