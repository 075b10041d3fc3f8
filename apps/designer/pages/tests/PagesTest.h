#pragma once

// Shared start-up of the pages' test programs: settings and user data in a temporary home,
// the barcode registry and the merge kinds registered as the designer does at start-up.

#include "barcode/Backends.h"
#include "merge/Factory.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace pagestest {

// Runs `action` on the next modal dialog of type T once it is shown (a modal dialog blocks the
// caller, so the answer has to be queued before the call that opens it).
template<typename T> void answerNextDialog(std::function<void(T *)> action)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action]() {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        action(dialog);
    });
    timer->start();
}

} // namespace pagestest

#define PAGES_TEST_MAIN(TestClass)                                                                           \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        QTemporaryDir home;                                                                                  \
        qputenv("HOME", home.path().toLocal8Bit());                                                          \
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());                 \
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());                     \
        QApplication app(argc, argv);                                                                        \
        QCoreApplication::setOrganizationName(QStringLiteral("TALV"));                                       \
        QCoreApplication::setApplicationName(QStringLiteral("talv-quillmark-pages-test"));                   \
        quorvel::barcode::Backends::init();                                                                  \
        quorvel::merge::Factory::init();                                                                     \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
