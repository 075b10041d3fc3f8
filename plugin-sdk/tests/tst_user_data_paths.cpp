#include <talv/plugins/UserDataPaths.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <QtTest>

// The designer, its plug-ins, the batch renderer and the server must agree on one user folder
// whatever application name the running process carries.
class TestUserDataPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void sameFolderForEveryProgram()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
        QCoreApplication::setApplicationName(QStringLiteral("talv-quillmark"));
        const QString designer = talv::plugins::userDataFolder();
        QCOMPARE(designer, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

        for (const char *name : { "talv-label-batch", "talv-label-server", "some-test" }) {
            QCoreApplication::setApplicationName(QLatin1String(name));
            QCOMPARE(talv::plugins::userDataFolder(), designer);
        }
        QCOMPARE(talv::plugins::userDataPath(QStringLiteral("labelserver")),
            designer + QStringLiteral("/labelserver"));
    }
};

QTEST_GUILESS_MAIN(TestUserDataPaths)
#include "tst_user_data_paths.moc"
