#pragma once

#include <talv/plugins/CalibrationMeasurement.h>
#include <talv/plugins/CalibrationResult.h>
#include <talv/plugins/CalibrationTarget.h>
#include <talv/plugins/MediaProfile.h>

#include <QDialog>
#include <QJsonObject>
#include <QList>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPainter;
class QPushButton;
class QTextEdit;

namespace talv::plugins {
class ICalibrationPlugin;
class PluginManager;
}

namespace quorvel {

class CommandUi;
struct OutputCommandContext;

// Tools > Printer Calibration: loads the calibration plug-in and runs the dialog on it.
void printerCalibrationCommand(const OutputCommandContext &context);

// The media a printer model takes, as its printer-profile plug-in lists them.
using PrinterMediaLookup = std::function<QList<talv::plugins::MediaProfile>(const QString &model)>;
// The media of the printer-profile plug-ins the manager has loaded; none for an unknown model.
PrinterMediaLookup printerMediaLookup(talv::plugins::PluginManager *manager);

// Printer calibration: pick a printer model, target and medium, print the target as a PDF,
// enter what was measured, let the plug-in compute the correction, and save or load it as a
// calibration profile. The dialog computes nothing itself.
class PrinterCalibrationDialog : public QDialog
{
    Q_OBJECT

public:
    // The plug-in is not owned and must outlive the dialog; ui null means the real dialogs. The
    // medium is chosen among the printer's media from the lookup, by id, so that a saved profile
    // names a medium the RIP export offers.
    PrinterCalibrationDialog(talv::plugins::ICalibrationPlugin *plugin, QWidget *parent = nullptr,
        CommandUi *ui = nullptr, PrinterMediaLookup media = PrinterMediaLookup());
    ~PrinterCalibrationDialog() override;

    // The target whose id is the selected one, asked afresh from the plug-in; empty when none.
    talv::plugins::CalibrationTarget currentTarget() const;
    QString currentTargetId() const;
    // The id of the chosen medium; empty for a printer without a media list.
    QString currentMediaId() const;

    // Profiles: beside the bundle, else "calibration-profiles" in the application data folder.
    QString localProfileDirectoryPath() const;
    // "<model>-<media>-<target>-calibration.json" of the last measurement.
    QString defaultProfileFileName() const;
    // The profile of the last measurement and result.
    QJsonObject profileJson() const;
    // Writes profileJson() whole or not at all; a critical box titled title when it fails.
    bool writeProfile(const QString &path, const QString &title);
    // Reads a profile into the controls and recomputes the correction.
    bool loadProfile(const QString &path, const QString &title);

    const talv::plugins::CalibrationMeasurement &lastMeasurement() const { return mLastMeasurement; }
    const talv::plugins::CalibrationResult &lastResult() const { return mLastResult; }

    void drawPositionTarget(QPainter &painter, const QRect &area) const;
    void drawWhiteDensityTarget(QPainter &painter, const QRect &area) const;
    void drawCmykDensityTarget(QPainter &painter, const QRect &area) const;

private slots:
    void updateTargets();
    void updateMedia();
    void calculateCorrection();
    void exportTargetPdf();
    void importProfile();
    void loadLocalProfile();
    void exportProfile();
    void saveLocalProfile();

private:
    QDoubleSpinBox *createMeasurementSpinBox(
        double minimum, double maximum, double value, int decimals, const QString &suffix);
    CommandUi &dialogs() const;
    void critical(const QString &title, const QString &text);

    talv::plugins::ICalibrationPlugin *mPlugin;
    CommandUi *mUi;
    QComboBox *mPrinterModel;
    QComboBox *mTarget;
    PrinterMediaLookup mMediaLookup;
    QComboBox *mMedia;
    QDoubleSpinBox *mOffsetX;
    QDoubleSpinBox *mOffsetY;
    QDoubleSpinBox *mScaleX;
    QDoubleSpinBox *mScaleY;
    QDoubleSpinBox *mWhiteSpread;
    QTextEdit *mResult;
    QPushButton *mImportButton;
    QPushButton *mLoadLocalButton;
    QPushButton *mExportTargetButton;
    QPushButton *mExportProfileButton;
    QPushButton *mSaveLocalButton;
    talv::plugins::CalibrationMeasurement mLastMeasurement;
    talv::plugins::CalibrationResult mLastResult;
};

} // namespace quorvel
