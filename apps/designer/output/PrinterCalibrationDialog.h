#pragma once

#include <talv/plugins/CalibrationMeasurement.h>
#include <talv/plugins/CalibrationResult.h>
#include <talv/plugins/CalibrationTarget.h>

#include <QDialog>
#include <QJsonObject>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPainter;
class QPushButton;
class QTextEdit;

namespace talv::plugins {
class ICalibrationPlugin;
}

namespace quorvel {

class CommandUi;
struct OutputCommandContext;

// Tools > Printer Calibration: loads the calibration plug-in and runs the dialog on it.
void printerCalibrationCommand(const OutputCommandContext &context);

// Printer calibration: pick a printer model, target and media id, print the target as a PDF,
// enter what was measured, let the plug-in compute the correction, and save or load it as a
// calibration profile. The dialog computes nothing itself.
class PrinterCalibrationDialog : public QDialog
{
    Q_OBJECT

public:
    // The plug-in is not owned and must outlive the dialog; ui null means the real dialogs.
    PrinterCalibrationDialog(
        talv::plugins::ICalibrationPlugin *plugin, QWidget *parent = nullptr, CommandUi *ui = nullptr);
    ~PrinterCalibrationDialog() override;

    // The target whose id is the selected one, asked afresh from the plug-in; empty when none.
    talv::plugins::CalibrationTarget currentTarget() const;
    QString currentTargetId() const;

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
    QLineEdit *mMediaId;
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
