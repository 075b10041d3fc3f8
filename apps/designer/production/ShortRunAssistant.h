#pragma once

#include "production/ProductionHost.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace quorvel::production {

// Guidance for a short personalised colour run of at most 5000 labels: the run quantity, a data
// file, a white-ink mode and a destination feed a checklist rebuilt on every change; buttons open
// the other tools such a run needs. Nothing of it is stored or handed on.
class ShortRunAssistant : public QDialog
{
    Q_OBJECT

public:
    explicit ShortRunAssistant(const ProductionHost &host, QWidget *parent = nullptr);
    ~ShortRunAssistant() override;

    // The 13 checklist lines for the current inputs, joined with line feeds.
    QString checklistText() const;
    void updateShortRunChecklist();

    QSpinBox *quantity() const { return mQuantity; }
    QLineEdit *dataFile() const { return mDataFile; }
    QComboBox *whiteMode() const { return mWhiteMode; }
    QComboBox *destination() const { return mDestination; }
    QPlainTextEdit *checklist() const { return mChecklist; }
    QPushButton *button(const QString &text) const;

private:
    bool labelIsOpen() const;
    void chooseShortRunDataFile();
    void openMergePreview();
    void openSeparationsPreview();

    ProductionHost mHost;
    QSpinBox *mQuantity = nullptr;
    QLineEdit *mDataFile = nullptr;
    QComboBox *mWhiteMode = nullptr;
    QComboBox *mDestination = nullptr;
    QPlainTextEdit *mChecklist = nullptr;
    QList<QPushButton *> mButtons;
};

} // namespace quorvel::production
