#pragma once

#include "library/LibraryHost.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace quorvel::library {

// "Project Snapshot Comparison": the report in a read-only view with "Copy Report" and "Close".
class SnapshotComparisonDialog : public QDialog
{
    Q_OBJECT

public:
    SnapshotComparisonDialog(const LibraryHost &host, const QString &report, QWidget *parent = nullptr);
    ~SnapshotComparisonDialog() override;

    QPlainTextEdit *reportView() const { return mView; }
    QPushButton *copyButton() const { return mCopy; }

public slots:
    void copyReport();

private:
    LibraryHost mHost;
    QPlainTextEdit *mView = nullptr;
    QPushButton *mCopy = nullptr;
};

} // namespace quorvel::library
