#include "CommandSteps_p.h"

#include "model/Model.h"
#include "templates/Frame.h"

#include <QDir>
#include <QFileInfo>
#include <QSizeF>

namespace quorvel::steps {

const model::Frame *labelFrame(const OutputCommandContext &context, const QString &title, const QString &text)
{
    const model::Frame *frame = context.model ? context.model->frame(QStringLiteral("0")) : nullptr;
    if (!frame)
        warning(context, title, text);
    return frame;
}

QString defaultTarget(const OutputCommandContext &context, const QString &nameSuffix, const QString &fallback,
    const QString &fileSuffix)
{
    const QString shortName = context.model->shortName();
    const QString base = shortName.isEmpty() ? fallback : shortName + nameSuffix;
    QString folder = context.model->dirPath();
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(base + fileSuffix);
}

ProposedFolder::ProposedFolder(const QString &path)
    : mPath(path)
{
    const QFileInfo info(path);
    if (!info.exists() && info.dir().exists())
        mMade = info.dir().mkdir(info.fileName());
}

ProposedFolder::~ProposedFolder()
{
    // rmdir removes only an empty folder: whatever the export wrote there stays.
    if (mMade)
        QDir().rmdir(mPath);
}

QSizeF pageSizeMm(const OutputCommandContext &context)
{
    const model::Template *tmplate = context.model->tmplate();
    return QSizeF(tmplate->pageWidth().pt() / pointsPerMm, tmplate->pageHeight().pt() / pointsPerMm);
}

int resolutionValue(const QString &item)
{
    bool ok = false;
    const int value = item.toInt(&ok, 10);
    return ok ? value : 0;
}

void reportOutcome(const OutputCommandContext &context, bool ok, const QString &title, const QString &success,
    const QStringList &lines, const QString &failure)
{
    if (ok)
        context.showStatus(success);
    else
        critical(context, title, lines.isEmpty() ? failure : lines.join(QLatin1Char('\n')));
}

void critical(const OutputCommandContext &context, const QString &title, const QString &text)
{
    context.dialogs().message(QMessageBox::Critical, context.parent, title, text);
}

void warning(const OutputCommandContext &context, const QString &title, const QString &text)
{
    context.dialogs().message(QMessageBox::Warning, context.parent, title, text);
}

void information(const OutputCommandContext &context, const QString &title, const QString &text)
{
    context.dialogs().message(QMessageBox::Information, context.parent, title, text);
}

} // namespace quorvel::steps
