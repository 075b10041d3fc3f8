/*
 * Shows a finished comparison report as read-only text and lets the user copy it. The report
 * arrives as one string and is kept just in the text view, from which copyReport takes it for the
 * clipboard before it sends a status text to the host.
 */
#include "library/SnapshotComparisonDialog.h"

#include "library/LibraryTexts_p.h"

#include "widgets/PlainText.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel::library {

SnapshotComparisonDialog::SnapshotComparisonDialog(
    const LibraryHost &host, const QString &report, QWidget *parent)
    : QDialog(parent)
    , mHost(host)
{
    setWindowTitle(LibraryTexts::tr("Project Snapshot Comparison"));
    resize(820, 560);
    auto *layout = new QVBoxLayout(this);
    mView = new QPlainTextEdit(this);
    mView->setReadOnly(true);
    // Set as plain text, so a character such as < in a name is shown as it is and not read as
    // markup.
    mView->setPlainText(report);
    layout->addWidget(mView, 1);
    auto *row = new QHBoxLayout;
    mCopy = new QPushButton(LibraryTexts::tr("Copy Report"), this);
    auto *close = new QPushButton(LibraryTexts::tr("Close"), this);
    row->addWidget(mCopy);
    row->addStretch();
    row->addWidget(close);
    layout->addLayout(row);
    connect(mCopy, &QPushButton::clicked, this, &SnapshotComparisonDialog::copyReport);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

SnapshotComparisonDialog::~SnapshotComparisonDialog() = default;

void SnapshotComparisonDialog::copyReport()
{
    QGuiApplication::clipboard()->setText(mView->toPlainText());
    mHost.status(LibraryTexts::tr("Project snapshot comparison copied"));
}

} // namespace quorvel::library
