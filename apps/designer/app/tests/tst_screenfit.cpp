// Every window of the designer fits a laptop screen of 1366 × 768 pixels: the main window with the
// sample project open and a text, a barcode or an image selected, and every dialog and tool
// window the designer opens, reached the way a user reaches them (menu actions, buttons of other
// dialogs, pages), with the real plug-ins of the build. The list cannot silently fall behind: the
// test reads the sources for every dialog class and every dialog built in place, and fails for
// one that it never saw open.
//
// To see what makes a window too large, run with TALV_SCREENFIT_DUMP set to its class name (or to
// "page1" .. "page5" for a page of the main window): the test prints its widget tree with each
// widget's minimum size.

#include "TestSupport.h"

#include "app/File.h"
#include "app/ModernStyle.h"

#include "automation/LabelServerWorkspace.h"

#include "library/ProjectVersionSnapshotDialog.h"
#include "library/SnapshotComparisonDialog.h"
#include "library/SnapshotHistoryBrowser.h"
#include "output/CommandUi.h"
#include "output/ExportColorOptions.h"
#include "pages/ColorButton.h"
#include "pages/ObjectEditor.h"
#include "pages/VariablesView.h"
#include "templates/Db.h"
#include "templatesui/PropertiesView.h"
#include "widgets/DecimalSpinBox.h"

#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QWizard>

using namespace quorvel;

namespace {

const QSize kScreen(1366, 768);

QSize minimumOf(QWidget *window)
{
    if (window->layout())
        window->layout()->activate();
    return window->minimumSizeHint().expandedTo(window->minimumSize());
}

bool fits(const QSize &size)
{
    return size.width() <= kScreen.width() && size.height() <= kScreen.height();
}

QString describe(const QSize &size)
{
    return QStringLiteral("%1×%2").arg(size.width()).arg(size.height());
}

void dumpTree(QWidget *widget, int depth = 0)
{
    if (depth > 7 || !widget->isVisibleTo(widget->window()))
        return;
    qInfo().noquote() << QString(depth * 2, QLatin1Char(' '))
            + QString::fromLatin1(widget->metaObject()->className())
                      << widget->objectName() << widget->minimumSizeHint() << widget->minimumSize()
                      << widget->size();
    for (QObject *child : widget->children()) {
        if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow())
            dumpTree(w, depth + 1);
    }
}

// One window as it was seen open.
struct Seen
{
    QString className;
    QString title;
    QSize minimum;
    QSize opened;
};

// Measures every window that opens while it lives, and closes it; for a window whose class has
// buttons to press, presses them one after the other first, so that the windows they open are
// measured too.
class Walker : public QObject
{
public:
    Walker()
    {
        mTimer.setInterval(5);
        connect(&mTimer, &QTimer::timeout, this, &Walker::tick);
        mTimer.start();
    }

    // Button texts to press, in order, in windows of the class (or of the window title).
    QHash<QString, QStringList> presses;
    // Run once on a window of the class when it opens, before its buttons are pressed.
    QHash<QString, std::function<void(QWidget *)>> prepare;
    // File dialogs of these titles are answered with the path; all others are cancelled.
    QHash<QString, QString> fileAnswers;
    QList<Seen> seen;

    void measure(QWidget *window, const QString &suffix = QString())
    {
        QApplication::processEvents();
        if (qEnvironmentVariable("TALV_SCREENFIT_DUMP") == QLatin1String(window->metaObject()->className()))
            dumpTree(window);
        seen.append({ QString::fromLatin1(window->metaObject()->className()) + suffix, window->windowTitle(),
            minimumOf(window), window->size() });
        // A number box that reads only the language's decimal mark turns 2.5 into 25.
        for (const QDoubleSpinBox *box : window->findChildren<QDoubleSpinBox *>()) {
            if (!acceptsEitherDecimalMark(box))
                plainNumberBoxes.append(QStringLiteral("%1 \"%2\": %3")
                                            .arg(QString::fromLatin1(window->metaObject()->className()) + suffix,
                                                window->windowTitle(), box->objectName()));
        }
        // At the size it opens at, every button shows whole: a layout squeezed below its
        // buttons' minimum cuts their text. Qt's own file dialog sizes its icon buttons itself.
        const QList<QAbstractButton *> buttons = qobject_cast<QFileDialog *>(window)
            ? QList<QAbstractButton *>()
            : window->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (!button->isVisibleTo(window) || button->window() != window)
                continue;
            const QSize need = button->minimumSizeHint();
            if (button->height() < need.height() || button->width() < need.width())
                clipped.append(QStringLiteral("%1 \"%2\": button \"%3\" is %4×%5, needs %6×%7")
                                   .arg(QString::fromLatin1(window->metaObject()->className()) + suffix,
                                       window->windowTitle(), button->text())
                                   .arg(button->width())
                                   .arg(button->height())
                                   .arg(need.width())
                                   .arg(need.height()));
        }
    }

    QStringList clipped;
    QStringList plainNumberBoxes;

private:
    void tick()
    {
        QWidget *modal = QApplication::activeModalWidget();
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (!window->isVisible() || qobject_cast<MainWindow *>(window) || qobject_cast<QMenu *>(window)
                || window->windowType() == Qt::ToolTip || window->windowType() == Qt::Popup)
                continue;
            if (!mMeasured.contains(window)) {
                mMeasured.insert(window);
                // A later window may live at the same address.
                connect(window, &QObject::destroyed, this, [this, window] {
                    mMeasured.remove(window);
                    mPressed.remove(window);
                    mPressing.remove(window);
                });
                measure(window);
                if (auto *wizard = qobject_cast<QWizard *>(window))
                    measurePages(wizard);
                if (const auto first = prepare.value(QString::fromLatin1(window->metaObject()->className())))
                    first(window);
            }
            // A window waiting on one it opened acts again when it is the innermost one.
            if (modal && window != modal)
                continue;
            if (pressNext(window))
                continue;
            close(window);
        }
    }

    void measurePages(QWizard *wizard)
    {
        for (int id : wizard->pageIds()) {
            wizard->setStartId(id);
            wizard->restart();
            measure(wizard,
                QStringLiteral("/") + QString::fromLatin1(wizard->page(id)->metaObject()->className()));
        }
        wizard->setStartId(wizard->pageIds().value(0));
        wizard->restart();
    }

    bool pressNext(QWidget *window)
    {
        if (mPressing.contains(window))
            return true;
        QStringList texts = presses.value(QString::fromLatin1(window->metaObject()->className()));
        texts += presses.value(window->windowTitle());
        const int next = mPressed.value(window);
        if (next >= texts.size())
            return false;
        mPressed.insert(window, next + 1);
        QAbstractButton *target = nullptr;
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->text() == texts.at(next))
                target = button;
        }
        if (!target || !target->isEnabled()) {
            missing.append(window->windowTitle() + QStringLiteral(": no enabled button \"") + texts.at(next)
                + QLatin1Char('"'));
            return false;
        }
        // The press may open a modal window; it runs after this tick, in its own event loop.
        mPressing.insert(window);
        QPointer<QWidget> guard(window);
        QTimer::singleShot(0, target, [this, target, guard] {
            target->click();
            if (guard)
                mPressing.remove(guard.data());
        });
        return true;
    }

    void close(QWidget *window)
    {
        auto *files = qobject_cast<QFileDialog *>(window);
        if (files && fileAnswers.contains(files->windowTitle())) {
            const QString path = fileAnswers.value(files->windowTitle());
            if (files->fileMode() == QFileDialog::Directory)
                files->setDirectory(path);
            else
                files->selectFile(path);
            // done() takes the answer as it stands, where accept() might only open a folder.
            QMetaObject::invokeMethod(files, "done", Q_ARG(int, QDialog::Accepted));
        } else if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    }

    QTimer mTimer;
    QSet<QWidget *> mMeasured;
    QSet<QWidget *> mPressing;
    QHash<QWidget *, int> mPressed;

public:
    QStringList missing;
};

// The dialog classes of the designer's sources, and the dialogs built in place (a QDialog, or the
// operators' FormDialog, made inside a function), each named by its function.
struct SourceDialogs
{
    QSet<QString> classes;
    QSet<QString> builtIn;
};

SourceDialogs scanSources()
{
    SourceDialogs found;
    static const QRegularExpression classPattern(
        QStringLiteral("class\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+(?:QDialog|QWizard)\\b"));
    static const QRegularExpression builtPattern(
        QStringLiteral("\\b(?:QDialog|FormDialog)\\s+\\w+\\s*\\(|new\\s+QDialog\\s*\\("));
    static const QRegularExpression functionPattern(
        QStringLiteral("^(?:[\\w:<>,*& ]+\\s)?[*&]?(?:\\w+::)*(\\w+)\\s*\\([^;]*$"));
    for (const QString &root : { QStringLiteral("apps/designer"), QStringLiteral("plugins") }) {
        QDirIterator it(QStringLiteral(TALV_SOURCE_DIR "/") + root,
            { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1String("/tests/")))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            QString function;
            for (const QString &line : lines) {
                const QRegularExpressionMatch declared = classPattern.match(line);
                if (declared.hasMatch())
                    found.classes.insert(declared.captured(1));
                // A function definition starts in the first column.
                if (!line.isEmpty() && !line.at(0).isSpace() && !line.startsWith(QLatin1Char('#'))
                    && !line.startsWith(QLatin1String("//"))) {
                    const QRegularExpressionMatch definition = functionPattern.match(line);
                    if (definition.hasMatch())
                        function = definition.captured(1);
                }
                if (line.at(0).isSpace() && builtPattern.match(line).hasMatch())
                    found.builtIn.insert(QFileInfo(path).fileName() + QLatin1Char(':') + function);
            }
        }
    }
    return found;
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindowFits_data();
    void mainWindowFits();
    void everyDialogFits();

private:
    MainWindow *openSample();

    QTemporaryDir mFolder;
    QString mSample;
    std::unique_ptr<testsupport::Operator> mOperator;
};

void TestScreenFit::initTestCase()
{
    ModernStyle::apply(*qApp);
    model::Db::init();
    MainWindow::overridePluginFolders({ QStringLiteral(TALV_PLUGINS_DIR) });
    // A copy, so that a Save reached on the way writes into the test's folder.
    mSample = QDir(mFolder.path()).filePath(QStringLiteral("shipping-labels.talv"));
    QVERIFY(QFile::copy(QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.talv"), mSample));
    QVERIFY(QFile::copy(QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.csv"),
        QDir(mFolder.path()).filePath(QStringLiteral("shipping-labels.csv"))));
    File::setCurrentFolder(mFolder.path());
    mOperator = std::make_unique<testsupport::Operator>(quorvel::operators::allPermissionNames());
}

void TestScreenFit::cleanupTestCase()
{
    mOperator.reset();
    MainWindow::overridePluginFolders({});
}

MainWindow *TestScreenFit::openSample()
{
    auto *window = new MainWindow();
    File::open(mSample, window);
    window->show();
    return window;
}

void TestScreenFit::mainWindowFits_data()
{
    QTest::addColumn<QString>("selected");
    QTest::newRow("nothing selected") << QString();
    QTest::newRow("image") << QStringLiteral("quorvel::model::ModelImageObject");
    QTest::newRow("text") << QStringLiteral("quorvel::model::ModelTextObject");
    QTest::newRow("barcode") << QStringLiteral("quorvel::model::ModelBarcodeObject");
}

void TestScreenFit::mainWindowFits()
{
    QFETCH(QString, selected);
    std::unique_ptr<MainWindow> window(openSample());
    QVERIFY(window->model());
    if (!selected.isEmpty()) {
        for (model::ModelObject *object : window->model()->objectList()) {
            if (QLatin1String(object->metaObject()->className()) == selected) {
                window->model()->selectObject(object);
                break;
            }
        }
        QVERIFY(!window->model()->isSelectionEmpty());
    }
    QStringList problems;
    for (int page = MainWindow::EditPage; page < MainWindow::PageCount; ++page) {
        window->pageButton(MainWindow::Page(page))->setChecked(true);
        QApplication::processEvents();
        const QSize minimum = minimumOf(window.get());
        if (qEnvironmentVariable("TALV_SCREENFIT_DUMP") == QStringLiteral("page%1").arg(page))
            dumpTree(window->pageStack()->currentWidget());
        if (!fits(minimum))
            problems << QStringLiteral("page %1 needs %2").arg(page).arg(describe(minimum));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    // On the screen the object list still shows several rows beside the open property editor.
    window->pageButton(MainWindow::EditPage)->setChecked(true);
    window->resize(kScreen);
    QApplication::processEvents();
    window->layout()->activate();
    QApplication::processEvents();
    const int rowHeight = 44;
    QVERIFY2(window->objectList()->viewport()->height() >= 3 * rowHeight,
        qPrintable(QStringLiteral("object list %1 px high").arg(window->objectList()->viewport()->height())));
    QVERIFY(window->objectEditor()->isVisibleTo(window.get()));
}

void TestScreenFit::everyDialogFits()
{
    std::unique_ptr<MainWindow> window(openSample());
    QVERIFY(window->model());
    window->model()->selectObject(window->model()->objectList().at(1));

    Walker walker;
    walker.presses = {
        { QStringLiteral("quorvel::UsersRolesDialog"), { QStringLiteral("Add...") } },
        { QStringLiteral("quorvel::MediaInventoryDialog"),
            { QStringLiteral("Add Media"), QStringLiteral("Add Roll"),
                QStringLiteral("Create Consumption Movement") } },
        { QStringLiteral("quorvel::EcommerceConnectorsDialog"),
            { QStringLiteral("Create Manual Order"), QStringLiteral("Add SKU Mapping") } },
        { QStringLiteral("quorvel::production::ProofApprovalDialog"),
            { QStringLiteral("Create Proof"), QStringLiteral("Approve") } },
    };
    // A draft proof to approve, selected when the proof tool opens.
    {
        const QJsonObject draft { { "format", "TALV_PROOF_APPROVAL" }, { "proofId", "fit-1" },
            { "customerEmail", "shop@example.com" }, { "customerName", "Shop" }, { "orderId", "o-1" },
            { "assetPath", "proofs/assets/a.pdf" }, { "status", "draft" } };
        const QString drafts = QDir(defaultLabelServerWorkspace()).filePath(QStringLiteral("proofs/draft"));
        QVERIFY(QDir().mkpath(drafts));
        QFile file(QDir(drafts).filePath(QStringLiteral("fit-1.proof.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(draft).toJson());
    }
    // Two operators, so that Switch Operator has someone to offer.
    {
        QJsonObject store;
        store.insert(QStringLiteral("activeOperator"), QStringLiteral("fit-admin"));
        store.insert(QStringLiteral("users"),
            QJsonArray { QJsonObject { { "name", "fit-admin" }, { "role", "admin" }, { "enabled", true } },
                QJsonObject { { "name", "fit-viewer" }, { "role", "viewer" }, { "permissions", QJsonArray() } } });
        QVERIFY(QDir().mkpath(operators::usersStoreFolder()));
        QVERIFY(operators::saveUsersStore(operators::usersStorePath(), store));
        operators::setActiveOperatorSetting(QStringLiteral("fit-admin"));
    }
    walker.prepare.insert(QStringLiteral("quorvel::production::ProofApprovalDialog"), [](QWidget *window) {
        if (auto *table = window->findChild<QTableWidget *>())
            table->setCurrentCell(0, 0);
    });

    const QString workspace = QDir(mFolder.path()).filePath(QStringLiteral("workspace"));
    QVERIFY(QDir().mkpath(workspace));
    walker.fileAnswers = {
        { QStringLiteral("Production Queue Audit"), workspace },
        { QStringLiteral("Export Cut Contour"), QDir(mFolder.path()).filePath(QStringLiteral("cut.svg")) },
    };

    // Every command of the window that may open a window. Toggles open none; Close and Exit
    // would end the test.
    for (int id = 0; id < MainWindow::ActionCount; ++id) {
        QAction *action = window->action(MainWindow::ActionId(id));
        if (action->isCheckable() || id == MainWindow::FileClose || id == MainWindow::FileExit)
            continue;
        if (!action->isEnabled())
            continue;
        action->trigger();
        QTRY_VERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(action->text()));
        // The commands may have changed the sample: start each from the file again.
        if (!window->model()) {
            File::open(mSample, window.get());
            window->model()->selectObject(window->model()->objectList().at(1));
        }
    }

    // Windows opened from the pages.
    window->action(MainWindow::FileShowVariablesPage)->trigger();
    window->variablesView()->findChild<QPushButton *>(QStringLiteral("addButton"))->click();
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    window->action(MainWindow::FileShowPropertiesPage)->trigger();
    for (QAbstractButton *button : window->propertiesView()->findChildren<QAbstractButton *>()) {
        if (button->objectName() == QLatin1String("changeProductButton"))
            button->click();
    }
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    window->action(MainWindow::FileShowEditorPage)->trigger();
    ColorButton *colors = nullptr;
    for (ColorButton *button : window->objectEditor()->findChildren<ColorButton *>()) {
        if (!colors && button->isEnabled())
            colors = button;
    }
    QVERIFY(colors);
    {
        colors->click();
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        for (QWidget *popup : QApplication::topLevelWidgets()) {
            if (popup->isVisible() && popup->inherits("quorvel::ColorPaletteDialog")) {
                walker.measure(popup);
                popup->close();
            }
        }
    }

    // Windows that other windows open after a file or a history exists.
    {
        library::LibraryHost host;
        host.window = window.get();
        host.model = [&window] { return window->model(); };
        library::ProjectVersionSnapshotDialog snapshots(host, window.get());
        library::SnapshotComparisonDialog comparison(
            host, QStringLiteral("- Total objects: 3.000 -> 4.000"), window.get());
        comparison.show();
        walker.measure(&comparison);
        comparison.close();
        library::SnapshotHistoryBrowser browser(&snapshots, mFolder.path());
        browser.show();
        walker.measure(&browser);
        browser.close();
    }
    {
        // The ICC options of the CMYK exports come after a folder and two questions.
        QVariantMap options;
        struct MeasuringUi : CommandUi
        {
            Walker *walker;
            int exec(QDialog *dialog) override
            {
                dialog->show();
                walker->measure(dialog);
                return QDialog::Rejected;
            }
        } ui;
        ui.walker = &walker;
        editColorManagementOptions(window.get(), options, ui);
    }
    QVERIFY2(walker.missing.isEmpty(), qPrintable(walker.missing.join(QLatin1Char('\n'))));
    QVERIFY2(walker.plainNumberBoxes.isEmpty(), qPrintable(walker.plainNumberBoxes.join(QLatin1Char('\n'))));

    QStringList tooLarge;
    QSet<QString> classes;
    QSet<QString> titles;
    for (const Seen &seen : walker.seen) {
        classes.insert(seen.className.section(QLatin1Char(':'), -1).section(QLatin1Char('/'), 0, 0));
        titles.insert(seen.title);
        if (!fits(seen.minimum) || !fits(seen.opened))
            tooLarge << QStringLiteral("%1 \"%2\": needs at least %3, opens at %4")
                            .arg(seen.className, seen.title, describe(seen.minimum), describe(seen.opened));
        // The platform adds the application's name to titles that do not end with it.
        const QString name = QGuiApplication::applicationDisplayName();
        if (seen.title.contains(name) && (!seen.title.endsWith(name) || seen.title.count(name) != 1))
            tooLarge << QStringLiteral("%1: title \"%2\" names the application twice on screen")
                            .arg(seen.className, seen.title);
    }

    // Every dialog class and every dialog built in place was opened on the way.
    const SourceDialogs sources = scanSources();
    QVERIFY(sources.classes.size() > 20);
    QStringList forgotten;
    for (const QString &name : sources.classes) {
        if (!classes.contains(name))
            forgotten << QStringLiteral("class ") + name;
    }
    // Dialogs built in place, by the function that builds them, and the title they show.
    const QHash<QString, QString> builtIn = {
        { QStringLiteral("MainWindowCommands.cpp:viewConfigurePrepressZones"),
            QStringLiteral("Configure Prepress Zones") },
        { QStringLiteral("MainWindowCommands.cpp:viewConfigureSoftProof"),
            QStringLiteral("Configure Soft Proof") },
        { QStringLiteral("UserEditor.cpp:editUserDialog"), QStringLiteral("Add User") },
        { QStringLiteral("CutContourCommand.cpp:exportCutContourCommand"),
            QStringLiteral("Cut Contour Export Options") },
        { QStringLiteral("ValidationCommands.cpp:showReport"), QStringLiteral("Prepress Validation") },
        { QStringLiteral("ExportColorOptions.cpp:editColorManagementOptions"),
            QStringLiteral("ICC Color Management") },
        { QStringLiteral("ProofWorkspace.cpp:createProofDraft"), QStringLiteral("Create Proof") },
        { QStringLiteral("ProofApproval.cpp:askHowApproved"), QStringLiteral("Approve Proof") },
        { QStringLiteral("MediaInventoryDialog.cpp:addMediaProfile"), QStringLiteral("Add Media") },
        { QStringLiteral("MediaInventoryDialog.cpp:addRollStock"), QStringLiteral("Add Roll") },
        { QStringLiteral("MediaInventoryDialog.cpp:createConsumptionMovement"),
            QStringLiteral("Create Consumption Movement") },
        { QStringLiteral("EcommerceConnectorsDialog.cpp:createManualEcommerceOrder"),
            QStringLiteral("Create Manual E-commerce Order") },
        { QStringLiteral("EcommerceConnectorsDialog.cpp:addSkuMapping"), QStringLiteral("Add SKU Mapping") },
        { QStringLiteral("OperatorTools.cpp:runSwitchOperatorTool"), QStringLiteral("Switch Operator") },
    };
    for (const QString &site : sources.builtIn) {
        if (!builtIn.contains(site))
            forgotten << QStringLiteral("dialog built in ") + site;
    }
    for (auto it = builtIn.cbegin(); it != builtIn.cend(); ++it) {
        if (!titles.contains(it.value()))
            forgotten << QStringLiteral("dialog \"%1\" of %2").arg(it.value(), it.key());
    }
    QVERIFY2(tooLarge.isEmpty(), qPrintable(tooLarge.join(QLatin1Char('\n'))));
    walker.clipped.removeDuplicates();
    QVERIFY2(walker.clipped.isEmpty(), qPrintable(walker.clipped.join(QLatin1Char('\n'))));
    QVERIFY2(forgotten.isEmpty(),
        qPrintable(QStringLiteral("never opened by this test:\n") + forgotten.join(QLatin1Char('\n'))));
}

DESIGNER_TEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
