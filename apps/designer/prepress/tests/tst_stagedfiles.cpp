// Files that take their places together: all of them or none, old files kept until then,
// nothing left behind.
#include "prepress/StagedFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using quorvel::model::StagedFiles;

namespace {

// An unopenable file reads as "<missing>", so that a comparison tells an absent file from an empty
// one.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The file is closed when this returns, so its bytes are on disk before anything is staged. A
// failed check leaves only this helper; the calling test records the failure but goes on.
void write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

// Hidden entries are listed because a staged temporary is a hidden sibling of its target: one left
// behind must show up here. Sorting by name lets the tests compare with a literal list.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class StagedFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void commitPlacesEveryFile();
    void failedCommitKeepsEveryOldFile();
    void uncommittedStagingLeavesNothing();
};

void StagedFilesTest::commitPlacesEveryFile()
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.json");
    const QString b = dir.filePath("b.png");
    const QString c = dir.filePath("c.icc");
    const QString same = dir.filePath("same.txt");
    write(a, "old a");
    write(same, "kept");
    // Group read access is set explicitly so that the check after the commit can tell whether the
    // new file took over the permissions of the one it replaced.
    QVERIFY(QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    write(dir.filePath("source.icc"), "profile bytes");

    StagedFiles staged;
    QString error;
    QVERIFY(staged.stageData(a, "first a", &error));
    QVERIFY(staged.stageData(a, "new a", &error)); // staged again: the later bytes count, in place
    QImage image(3, 2, QImage::Format_Grayscale8);
    image.fill(200);
    QVERIFY(staged.stageImage(b, image, "PNG", -1, -1, &error));
    QVERIFY(staged.stageCopy(c, dir.filePath("source.icc"), &error));
    // Staging the bytes a file already holds still makes it a target, but not a replaced one.
    QVERIFY(staged.stageData(same, "kept", &error));
    QCOMPARE(staged.targets(), QStringList({ a, b, c, same }));
    // Only a file of other content would be replaced; nothing has changed yet.
    QCOMPARE(staged.replacedTargets(), QStringList { a });
    QCOMPARE(read(a), QByteArray("old a"));
    QVERIFY(!QFile::exists(b));

    QVERIFY2(staged.commit(&error), qPrintable(error));
    QCOMPARE(read(a), QByteArray("new a"));
    QCOMPARE(QImage(b).pixelColor(1, 1).red(), 200);
    QCOMPARE(read(c), QByteArray("profile bytes"));
    // The user bits describe the access of whoever runs the test, not the file's own mode, so they
    // are masked out before comparing.
    QCOMPARE(QFile::permissions(a) & ~(QFile::ReadUser | QFile::WriteUser),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QCOMPARE(entries(dir.path()), QStringList({ "a.json", "b.png", "c.icc", "same.txt", "source.icc" }));

    QVERIFY(!staged.stageCopy(dir.filePath("d"), dir.filePath("missing"), &error));
    QVERIFY2(error.contains(dir.filePath("missing")), qPrintable(error));
}

void StagedFilesTest::failedCommitKeepsEveryOldFile()
{
    // The third target is a folder: the first two are put back as they were.
    QTemporaryDir dir;
    const QString first = dir.filePath("first.pdf");
    const QString second = dir.filePath("second.png");
    const QString blocked = dir.filePath("blocked.json");
    write(first, "old first");
    // A folder under the target's name does not hinder staging, as the temporary is only a
    // sibling; the conflict comes up at the commit.
    QVERIFY(QDir().mkpath(blocked));

    StagedFiles staged;
    QString error;
    QVERIFY(staged.stageData(first, "new first", &error));
    QVERIFY(staged.stageData(second, "new second", &error));
    QVERIFY(staged.stageData(blocked, "new job", &error));
    QCOMPARE(staged.replacedTargets(), QStringList({ first, blocked }));
    // The commit follows the staging order, so the blocked target comes last and both kinds of
    // undo are needed: the first target gets its old file back, the second, which is new, is
    // removed.
    QVERIFY(!staged.commit(&error));
    QVERIFY2(error.startsWith(blocked), qPrintable(error));
    QCOMPARE(read(first), QByteArray("old first"));
    QVERIFY(!QFile::exists(second));
    QVERIFY(QFileInfo(blocked).isDir());
    QCOMPARE(entries(dir.path()), QStringList({ "blocked.json", "first.pdf" }));
}

void StagedFilesTest::uncommittedStagingLeavesNothing()
{
    QTemporaryDir dir;
    write(dir.filePath("keep.txt"), "old");
    {
        StagedFiles staged;
        QVERIFY(staged.stageData(dir.filePath("keep.txt"), "new"));
        QVERIFY(staged.stageData(dir.filePath("other.txt"), "other"));
        // The three entries are keep.txt and two temporaries; other.txt itself does not exist yet.
        QCOMPARE(entries(dir.path()).size(), 3);
    }
    QCOMPARE(entries(dir.path()), QStringList { "keep.txt" });
    QCOMPARE(read(dir.filePath("keep.txt")), QByteArray("old"));

    // A target whose folder is missing cannot be staged, and the error names it.
    StagedFiles staged;
    QString error;
    QVERIFY(!staged.stageData(dir.filePath("none/x.txt"), "x", &error));
    QVERIFY2(error.startsWith(dir.filePath("none/x.txt")), qPrintable(error));
}

QTEST_MAIN(StagedFilesTest)
#include "tst_stagedfiles.moc"
