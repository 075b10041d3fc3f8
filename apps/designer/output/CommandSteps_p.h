#pragma once

#include "output/OutputCommandContext.h"

#include <QString>
#include <QStringList>

namespace quorvel {

class MainWindowExportLogger;

namespace model {
class Frame;
}

// Steps that the output commands share.
namespace steps {

// Points per millimetre, as the label core converts lengths.
constexpr double pointsPerMm = 2.83464566929;

// The document's label frame; without a document or frame, a warning box titled with the
// command's title and null.
const model::Frame *labelFrame(
    const OutputCommandContext &context, const QString &title, const QString &text);

// The document's folder (home when empty) joined with the name: the short name followed by
// nameSuffix, or fallback when the short name is empty, then fileSuffix.
QString defaultTarget(const OutputCommandContext &context, const QString &nameSuffix, const QString &fallback,
    const QString &fileSuffix);

// A folder proposed to a folder dialog, which accepts only folders that exist: made (one level)
// for as long as the object lives, and taken away again if it is still empty then, so that a
// cancelled or redirected export leaves nothing behind.
class ProposedFolder
{
public:
    explicit ProposedFolder(const QString &path);
    ~ProposedFolder();
    ProposedFolder(const ProposedFolder &) = delete;
    ProposedFolder &operator=(const ProposedFolder &) = delete;

    const QString &path() const { return mPath; }

private:
    QString mPath;
    bool mMade = false;
};

// The template page in millimetres.
QSizeF pageSizeMm(const OutputCommandContext &context);

// A resolution item in base 10; 0 when it is no int.
int resolutionValue(const QString &item);

// Success in the status bar, failure as a critical box with the lines or the fallback text.
void reportOutcome(const OutputCommandContext &context, bool ok, const QString &title, const QString &success,
    const QStringList &lines, const QString &failure);

void critical(const OutputCommandContext &context, const QString &title, const QString &text);
void warning(const OutputCommandContext &context, const QString &title, const QString &text);
void information(const OutputCommandContext &context, const QString &title, const QString &text);

} // namespace steps
} // namespace quorvel
