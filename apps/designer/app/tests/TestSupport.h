#pragma once

// Shared set-up of the application-shell tests: a private settings store and data folder, the
// application's identity, the label core registries, documents to work on, and a driver for
// modal dialogs.

#include "app/DesignerStartup.h"
#include "app/MainWindow.h"

#include "operators/ToolPrompter.h"
#include "operators/UsersStore.h"

#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Settings.h"
#include "templates/Db.h"
#include "templates/Distance.h"
#include "templates/FrameRect.h"
#include "templates/Template.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace testsupport {

inline quorvel::model::Template makeTemplate(
    double wPts, double hPts, const QString &part = QStringLiteral("T-1"))
{
    using quorvel::model::Distance;
    quorvel::model::Template tmplate(QStringLiteral("Test"), part, QStringLiteral("Test labels"),
        QStringLiteral("other"), Distance::pt(wPts + 20), Distance::pt(hPts + 20), Distance());
    tmplate.addFrame(quorvel::model::FrameRect(
        Distance::pt(wPts), Distance::pt(hPts), Distance(), Distance(), Distance(), QStringLiteral("0")));
    return tmplate;
}

inline quorvel::model::ModelBoxObject *makeBox(double x = 10, double y = 10, double w = 20, double h = 10)
{
    using quorvel::model::Distance;
    return new quorvel::model::ModelBoxObject(Distance::pt(x), Distance::pt(y), Distance::pt(w),
        Distance::pt(h), false, Distance::pt(1), quorvel::model::ColorNode(), quorvel::model::ColorNode(),
        QTransform(), false, Distance(), Distance(), 0.5, quorvel::model::ColorNode());
}

// XDG folders of a temporary home, so settings, autosave copies and user plug-ins of a test run
// never meet the user's own.
class Environment
{
public:
    Environment()
    {
        qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", QDir(m_home.path()).filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", QDir(m_home.path()).filePath(QStringLiteral("cache")).toLocal8Bit());
        qputenv("HOME", m_home.path().toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    void initApplication(QApplication &app)
    {
        quorvel::DesignerStartup::setApplicationIdentity(app);
        quorvel::model::Settings::init();
        quorvel::merge::Factory::init();
        quorvel::barcode::Backends::init();
        // Windows of these tests scan no plug-in folder unless a test asks for one.
        quorvel::MainWindow::overridePluginFolders({});
        // A prompt on a timer could open inside a dialog that a test is answering.
        quorvel::MainWindow::setRecoveryPromptOnOpen(false);
        // The template of the test documents, known to the database like any product.
        quorvel::model::Db::registerTemplate(makeTemplate(200, 100));
    }

    QString home() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
};

// A document on a 200 × 100 pt label with n boxes, not modified.
inline quorvel::model::Model *makeModel(int boxes = 0)
{
    auto *model = new quorvel::model::Model();
    model->setTmplate(makeTemplate(200, 100));
    for (int i = 0; i < boxes; ++i)
        model->addObject(makeBox(10 + 20 * i, 10));
    model->clearModified();
    return model;
}

// A window showing a document of n boxes, which the window owns.
struct WindowFixture
{
    quorvel::MainWindow window;
    quorvel::model::Model *model;

    explicit WindowFixture(int boxes)
        : model(makeModel(boxes))
    {
        window.setModel(model);
    }
    quorvel::model::ModelObject *object(int i) const { return model->objectList().at(i); }
    // Runs what the last change left for the event loop: the object list is rebuilt once per
    // change, when the loop is free.
    void settle() const { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }
};

// Runs the handlers on the modal widgets that open next, one handler per widget, in order, for
// as long as the script lives. Each handler must close its widget.
class ModalScript
{
public:
    explicit ModalScript(const QList<std::function<void(QWidget *)>> &handlers)
        : m_timer(std::make_unique<QTimer>())
    {
        m_timer->setInterval(5);
        QTimer *timer = m_timer.get();
        QObject::connect(timer, &QTimer::timeout, [this, handlers, timer]() {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal == m_last.data())
                return;
            m_last = modal;
            const int index = m_next++;
            if (m_next >= handlers.size())
                timer->stop();
            handlers.at(index)(modal);
        });
        if (!handlers.isEmpty())
            m_timer->start();
    }
    ModalScript(ModalScript &&) = default;
    // Handlers whose widgets never came.
    int pending(int total) const { return total - m_next; }

private:
    std::unique_ptr<QTimer> m_timer;
    QPointer<QWidget> m_last;
    int m_next = 0;
};

[[nodiscard]] inline std::unique_ptr<ModalScript> answerModals(
    const QList<std::function<void(QWidget *)>> &handlers)
{
    return std::make_unique<ModalScript>(handlers);
}

// An active operator who holds only the given permissions, through the real operator store,
// for as long as the object lives. The gate's refusal boxes are recorded, not shown.
class Operator : public quorvel::ToolPrompter
{
public:
    explicit Operator(const QStringList &permissions)
    {
        QJsonObject user;
        user.insert(QStringLiteral("name"), QStringLiteral("tester"));
        user.insert(QStringLiteral("role"), QStringLiteral("designer"));
        user.insert(QStringLiteral("enabled"), true);
        user.insert(QStringLiteral("permissions"), QJsonArray::fromStringList(permissions));
        QJsonObject store;
        store.insert(QStringLiteral("activeOperator"), QStringLiteral("tester"));
        store.insert(QStringLiteral("users"), QJsonArray { user });
        QDir().mkpath(quorvel::operators::usersStoreFolder());
        quorvel::operators::saveUsersStore(quorvel::operators::usersStorePath(), store);
        quorvel::operators::setActiveOperatorSetting(QStringLiteral("tester"));
        quorvel::ToolPrompter::setCurrent(this);
    }
    ~Operator() override
    {
        quorvel::ToolPrompter::setCurrent(nullptr);
        QFile::remove(quorvel::operators::usersStorePath());
        quorvel::operators::setActiveOperatorSetting(QString());
    }

    void message(QWidget *, QMessageBox::Icon, const QString &title, const QString &text) override
    {
        messages.append(title + QLatin1Char('|') + text);
    }

    // "Permission required|The active operator 'tester' is not allowed to use <label>.\n..."
    QStringList messages;
};

// Every permission but the listed ones.
inline QStringList allPermissionsBut(const QStringList &denied)
{
    QStringList granted = quorvel::operators::allPermissionNames();
    for (const QString &word : denied)
        granted.removeAll(word);
    return granted;
}

} // namespace testsupport

#define DESIGNER_TEST_MAIN(TestObject)                                                                       \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        testsupport::Environment environment;                                                                \
        QApplication app(argc, argv);                                                                        \
        environment.initApplication(app);                                                                    \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
