#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvel::model {

// Files that take their places as one result. Each is written whole to a hidden temporary
// sibling of its target; commit() then puts every one of them in place, or none: a target it had
// already replaced gets its old file back and a new one is removed again. Until a commit, and
// after a failed one, every target is exactly as it was. Temporaries that were not committed
// are removed when the set goes.
//
// The folders of the targets must exist. Every error names the target.
class StagedFiles
{
public:
    StagedFiles() = default;
    ~StagedFiles();
    StagedFiles(const StagedFiles &) = delete;
    StagedFiles &operator=(const StagedFiles &) = delete;

    // Staging a target again replaces what was staged for it before, in its place in the order.
    bool stageData(const QString &target, const QByteArray &data, QString *error = nullptr);
    // compression below 0 leaves the writer's default.
    bool stageImage(const QString &target, const QImage &image, const char *format, int quality = -1,
        int compression = -1, QString *error = nullptr);
    bool stageCopy(const QString &target, const QString &source, QString *error = nullptr);
    // A file written elsewhere on the same file system stands for the target as its temporary
    // (it is moved, not copied, by the commit, and removed if the set goes uncommitted).
    bool stageMove(const QString &target, const QString &written, QString *error = nullptr);
    // Takes a staged target out of the set again; its temporary goes.
    void discard(const QString &target);

    // The staged targets, in staging order (the order of the commit).
    QStringList targets() const;
    // The targets where something is now that the commit would replace: a file of other
    // content, or anything that is not a file. A file that already holds the staged bytes is
    // not among them.
    QStringList replacedTargets() const;

    // Afterwards the set is empty, whatever the result.
    bool commit(QString *error = nullptr);

private:
    struct Entry
    {
        QString target;
        QString temporary;
    };

    bool stage(const QString &target, const QString &temporary);

    QList<Entry> mEntries;
};

// Whether the two paths name regular files of the same bytes.
bool haveSameContent(const QString &path, const QString &other);

} // namespace quorvel::model
