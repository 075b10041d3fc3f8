// The durable writer, move and log appender of the tree: what they leave in place, what they
// never replace, and what a killed writer's leftovers become.
#include <talv/plugins/DurableFile.h>
#include <talv/plugins/LogFile.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace talv::plugins;

namespace {

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestDurableFile : public QObject
{
    Q_OBJECT

private slots:
    void replacingKeepsPermissionsAndWritesThroughLinks();
    void newNameNeverReplaces();
    void leftoversOfKilledWritersGo();
    void movesNeverReplace();
    void logLinesStartAfterAnUnfinishedOne();
};

void TestDurableFile::replacingKeepsPermissionsAndWritesThroughLinks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    QVERIFY(writeFileDurably(path, "one"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(writeFileDurably(path, "two"));
    QCOMPARE(read(path), QByteArray("two"));
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0600u);
    // A link keeps being one; the file it names gets the content.
    const QString link = dir.filePath(QStringLiteral("current.json"));
    QVERIFY(QFile::link(path, link));
    QVERIFY(writeFileDurably(link, "three"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(read(path), QByteArray("three"));
    // A folder in the file's place fails where the file would be made.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("taken.json"))));
    DurableStep failedAt = DurableStep::Place;
    QVERIFY(!writeFileDurably(dir.filePath(QStringLiteral("taken.json")), "x", nullptr,
        DurablePlacement::Replace, nullptr, &failedAt));
    QCOMPARE(failedAt, DurableStep::Create);
    QCOMPARE(entries(dir.path()), (QStringList { "current.json", "state.json" }));
}

void TestDurableFile::newNameNeverReplaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.json"));
    write(path, "theirs");
    bool taken = false;
    QString reason;
    QVERIFY(!writeFileDurably(path, "mine", &reason, DurablePlacement::NewName, &taken));
    QVERIFY(taken);
    QCOMPARE(read(path), QByteArray("theirs"));
    QVERIFY(writeFileDurably(
        dir.filePath(QStringLiteral("job-1.json")), "mine", &reason, DurablePlacement::NewName, &taken));
    QVERIFY(!taken);
    QVERIFY(
        copyFileDurably(path, dir.filePath(QStringLiteral("copy.json")), nullptr, DurablePlacement::NewName));
    QCOMPARE(read(dir.filePath(QStringLiteral("copy.json"))), QByteArray("theirs"));
    QCOMPARE(entries(dir.path()), (QStringList { "copy.json", "job-1.json", "job.json" }));
}

void TestDurableFile::leftoversOfKilledWritersGo()
{
    QTemporaryDir dir;
    // What a writer killed between its link and its rename leaves: taken over by the next write.
    write(dir.filePath(QStringLiteral(".state.json.tmp")), "half");
    QVERIFY(writeFileDurably(dir.filePath(QStringLiteral("state.json")), "whole"));
    QCOMPARE(entries(dir.path()), QStringList { "state.json" });

    // Temporary siblings: one of a living writer (held here), one a killed writer left, and
    // files of the user's that only look alike.
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    QString living;
    int fd = -1;
    QVERIFY(createTemporarySibling(out, false, &living, &fd));
    write(dir.filePath(QStringLiteral("out.pdf.0123456789.tmp")), "left by a kill");
    write(dir.filePath(QStringLiteral("out.pdf.tmp")), "the user's");
    write(dir.filePath(QStringLiteral("other.pdf.abcdefghij.tmp")), "another output's");
    QVERIFY(QFile::link(
        dir.filePath(QStringLiteral("out.pdf.tmp")), dir.filePath(QStringLiteral("out.pdf.zzzzzzzzzz.tmp"))));
    QCOMPARE(removeLeftoverTemporaries(dir.path(), QStringLiteral("out.pdf"), false), 1);
    QVERIFY(QFileInfo::exists(living));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("out.pdf.0123456789.tmp"))));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("out.pdf.zzzzzzzzzz.tmp"))).isSymLink());
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("other.pdf.abcdefghij.tmp"))));
    // Once its writer is gone, the living one is a leftover too; any name when none is given.
    ::close(fd);
    QCOMPARE(removeLeftoverTemporaries(dir.path(), QString(), false), 2);
    QCOMPARE(entries(dir.path()), (QStringList { "out.pdf.tmp", "out.pdf.zzzzzzzzzz.tmp", "state.json" }));
}

void TestDurableFile::movesNeverReplace()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("done"))));
    write(dir.filePath(QStringLiteral("job.json")), "job");
    write(dir.filePath(QStringLiteral("done/job.json")), "earlier");
    QVERIFY(!moveFileDurably(
        dir.filePath(QStringLiteral("job.json")), dir.filePath(QStringLiteral("done/job.json"))));
    QCOMPARE(read(dir.filePath(QStringLiteral("done/job.json"))), QByteArray("earlier"));
    QVERIFY(moveFileDurably(
        dir.filePath(QStringLiteral("job.json")), dir.filePath(QStringLiteral("done/job-1.json"))));
    QCOMPARE(read(dir.filePath(QStringLiteral("done/job-1.json"))), QByteArray("job"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("job.json"))));
}

void TestDurableFile::logLinesStartAfterAnUnfinishedOne()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("jobs.jsonl"));
    QVERIFY(appendLogLine(log, "{\"a\":1}"));
    write(log, read(log) + "{\"cut");
    QVERIFY(appendLogLine(log, "{\"b\":2}"));
    QCOMPARE(read(log), QByteArray("{\"a\":1}\n{\"cut\n{\"b\":2}\n"));
    // Nothing but a regular file is written: a FIFO in the log's place would block or swallow it.
    const QString fifo = dir.filePath(QStringLiteral("fifo.jsonl"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    bool opened = true;
    QString reason;
    QVERIFY(!appendLogLine(fifo, "{}", &reason, &opened));
    QVERIFY(!opened);
    QCOMPARE(reason, QStringLiteral("not a regular file"));
}

QTEST_GUILESS_MAIN(TestDurableFile)
#include "tst_durable_file.moc"
