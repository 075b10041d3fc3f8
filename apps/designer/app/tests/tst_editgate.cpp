// Every road by which the designer changes a label document, each run by an operator who may
// print but not design, and by one who may: without "design" the document as it would be saved
// and the labels as they would print stay exactly as they were, whatever control the road
// starts from (a key, a click, a drag, a drop, a page, a panel, a dialog or a tool).

#include "TestSupport.h"

#include "editor/LabelEditor.h"
#include "editor/UndoRedoModel.h"
#include "format/XmlLabelVidavav.h"
#include "library/LibraryAssets.h"
#include "library/LibraryHost.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelTextObject.h"
#include "model/PageRenderer.h"
#include "pages/MergeView.h"
#include "pages/ObjectEditor.h"
#include "pages/VariablesView.h"
#include "templates/FrameContinuous.h"
#include "templates/Layout.h"
#include "templatesui/PropertiesView.h"
#include "templatesui/SelectProductDialog.h"
#include "templatesui/TemplatePicker.h"
#include "templatesui/TemplatePickerItem.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QJsonObject>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtMath>

#include <functional>

using namespace quorvel;
using model::Distance;
using model::ModelObject;

namespace {

// Pixels per point of the printed image: the 220 x 120 pt page becomes 880 x 480 pixels, on which
// zbarimg has to be able to read the bars.
constexpr double kScale = 4;
// decoded() splits its output at line ends, so this text has to stay on one line to be found
// again.
const QString kBarcodeData = QStringLiteral("TALV-1234");

// Chooses the document a road needs: three loose objects, the same with two of them grouped, or
// the same on a tape.
enum class Kind { Plain, Grouped, Tape };

// One label of 200 x 100 pt on a sheet, or on a tape whose length may change.
model::Template labelTemplate(const QString &part, bool tape = false)
{
    // The 200 x 100 pt label lies 10 pt inside the 220 x 120 pt page on each side. Two templates
    // made here differ in their part, which is how accept() tells T-2 from the T-1 of the fixture.
    model::Template tmplate(QStringLiteral("Test"), part, QStringLiteral("Test labels"), QStringLiteral("other"),
        Distance::pt(220), Distance::pt(120), tape ? Distance::pt(220) : Distance());
    const model::Layout one(1, 1, Distance::pt(10), Distance::pt(10), Distance(), Distance());
    if (tape) {
        // The length of 100 pt lies between 50 and 400, which leaves the tape length road room to
        // make it longer.
        model::FrameContinuous frame(
            Distance::pt(200), Distance::pt(50), Distance::pt(400), Distance::pt(100), QStringLiteral("0"));
        frame.addLayout(one);
        tmplate.addFrame(frame);
    } else {
        model::FrameRect frame(
            Distance::pt(200), Distance::pt(100), Distance(), Distance(), Distance(), QStringLiteral("0"));
        frame.addLayout(one);
        tmplate.addFrame(frame);
    }
    return tmplate;
}

// A window on a label with a Code 128 barcode, a box and a text, not modified. Grouped: the
// barcode and the text form group 2.
struct Fixture
{
    MainWindow window;
    // saved() and printed() read this pointer and not window.model(), so a road has to change this
    // document in place; one that put another model into the window would go unnoticed.
    model::Model *model;
    model::ModelBarcodeObject *barcode;
    model::ModelBoxObject *box;
    model::ModelTextObject *text;

    // The model is filled first, then marked unmodified, then given to the window, so the window
    // starts with a clean title. The window is resized and shown here because the canvas roads
    // turn label positions into pixels and need a real layout.
    explicit Fixture(Kind kind)
        : model(new model::Model())
    {
        model->setTmplate(labelTemplate(QStringLiteral("T-1"), kind == Kind::Tape));
        // The barcode covers x 10 to 140 and y 10 to 60. The box and the text start at x 150, so a
        // press at (60, 30) hits the barcode alone, and the area below it is free for the drop and
        // for drawing a new box.
        barcode = new model::ModelBarcodeObject(Distance::pt(10), Distance::pt(10), Distance::pt(130),
            Distance::pt(50), false, model::ModelBarcodeObject::lookupStyle(QStringLiteral("zint"), QStringLiteral("code128")),
            true, true, kBarcodeData, model::ColorNode(QColor(Qt::black)), QTransform());
        box = testsupport::makeBox(150, 10, 30, 20);
        text = new model::ModelTextObject();
        text->setPosition(Distance::pt(150), Distance::pt(60));
        text->setSize(Distance::pt(40), Distance::pt(20));
        text->setText(QStringLiteral("Lot 7"));
        // The casts give the braced list one element type, without which the loop does not
        // compile. The barcode goes in first.
        for (ModelObject *object : { static_cast<ModelObject *>(barcode), static_cast<ModelObject *>(box),
                 static_cast<ModelObject *>(text) })
            model->addObject(object);
        // Group 2 is the number groupCommand() looks for, so the two have to change together.
        if (kind == Kind::Grouped) {
            barcode->setGroupId(2);
            text->setGroupId(2);
        }
        model->clearModified();
        window.setModel(model);
        window.resize(1366, 768);
        window.show();
    }

    // The document as it would be written to disk, held in memory. Comparing the bytes catches a
    // change in whatever the format stores, with no need to know which property a road touches.
    QByteArray saved() const
    {
        QByteArray bytes;
        model::XmlLabelVidavav::writeBuffer(model, bytes);
        return bytes;
    }

    // Draws the first page of a single copy the way a print would. The painter is scaled, so the
    // renderer goes on working in points while the image gets kScale pixels for each.
    QImage printed() const
    {
        model::PageRenderer renderer(model);
        renderer.setNCopies(1);
        const model::Template *tmplate = model->tmplate();
        QImage page(qCeil(tmplate->pageWidth().pt() * kScale), qCeil(tmplate->pageHeight().pt() * kScale),
            QImage::Format_RGB32);
        // A new QImage holds undefined pixels; without the fill, two prints of the same label
        // could differ.
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.scale(kScale, kScale);
        renderer.printPage(&painter, 0);
        // The painter has to let go of the image before it is returned.
        painter.end();
        return page;
    }

    QListWidget *list() const { return window.objectList(); }
    // Gives null if the object has no row. Headers are passed over, and the id is checked for
    // validity because an unset one would read as 0.
    QListWidgetItem *rowOf(const ModelObject *object) const
    {
        for (int i = 0; i < list()->count(); ++i) {
            const QVariant id = list()->item(i)->data(Qt::UserRole);
            if (id.isValid() && id.toInt() == object->id() && !window.objectListItemIsGroupHeader(list()->item(i)))
                return list()->item(i);
        }
        return nullptr;
    }
    QListWidgetItem *headerOf(int groupId) const
    {
        for (int i = 0; i < list()->count(); ++i) {
            if (window.objectListItemIsGroupHeader(list()->item(i))
                && window.objectListItemGroupId(list()->item(i)) == groupId)
                return list()->item(i);
        }
        return nullptr;
    }
    void selectRow(const ModelObject *object) const
    {
        list()->setFocus();
        // Cleared first, so that the key pressed next acts on this row alone.
        list()->clearSelection();
        list()->setCurrentItem(rowOf(object));
        rowOf(object)->setSelected(true);
    }
    // A group command as its context menu runs it.
    void groupCommand(MainWindow::ActionId id)
    {
        // Asks for the menu at the middle of the group's header, as a right click there would. The
        // menu is then hidden and the action triggered directly, so that no popup stays open
        // during the checks.
        window.onObjectListContextMenuRequested(list()->visualItemRect(headerOf(2)).center());
        window.groupContextMenu()->hide();
        window.action(id)->trigger();
    }
    // A command of the window, also one that the window shows disabled to this operator.
    void command(MainWindow::ActionId id)
    {
        // Triggering a disabled action does nothing, so a greyed-out command would pass the test
        // without its code being run. Enabling it by force shows whether the command itself
        // refuses.
        window.action(id)->setEnabled(true);
        window.action(id)->trigger();
    }

    LabelEditor *canvas() const { return window.labelEditor(); }
    // Turns a position on the label, in points, into a pixel of the canvas. With the label's
    // corner at pixel 30 and a scale of 2, x = 60 gives 150.
    QPointF pixel(double x, double y) const
    {
        return QPointF(canvas()->labelX0Pixels() + x * canvas()->scale(), canvas()->labelY0Pixels() + y * canvas()->scale());
    }
    // Sent straight to the canvas and handled before the call returns. The last argument holds the
    // buttons still down after the event, so a release passes none.
    void mouse(QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons) const
    {
        QMouseEvent event(type, at, canvas()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas(), &event);
    }
    // Takes the barcode at (60, 30) and lets go at (70, 50), which is 10 pt to the right and 20 pt
    // down, with a stop halfway at (65, 40).
    void dragBarcode() const
    {
        const QPointF from = pixel(60, 30);
        const QPointF to = pixel(70, 50);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    void dropText() const
    {
        QMimeData data;
        data.setText(QStringLiteral("dropped"));
        // Below the barcode, which ends at y 60, so the text lands on a free part of the label.
        const QPointF at = pixel(20, 80);
        // A real drop is preceded by an enter event in which the target accepts or refuses the
        // data, so both are sent, in that order.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas(), &drop);
    }
    void key(QWidget *widget, int key) const
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
};

template<typename T>
T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    // Stops the whole run instead of handing back null: a renamed control must not turn into a
    // road that quietly does nothing.
    if (!found)
        qFatal("no %s", name);
    return found;
}

// The barcodes that zbarimg reads on the printed label.
QStringList decoded(const QImage &image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.png"));
    // An image that cannot be saved gives the same empty list as a label without a barcode.
    // everyRoadNeedsDesign() tells the two apart by expecting the barcode's text before the road
    // is used.
    if (!image.save(path))
        return {};
    QProcess zbar;
    // zbarimg has to be on the path. With --raw it prints the bare data, TALV-1234, without the
    // name of the symbology in front. If it does not start, the output is empty.
    zbar.start(QStringLiteral("zbarimg"), { QStringLiteral("-q"), QStringLiteral("--raw"), path });
    zbar.waitForFinished(30000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Accepts the modal widgets that open next (an input dialog gets `text` first).
std::unique_ptr<testsupport::ModalScript> accept(int count, const QString &text = QString())
{
    // One handler for each modal widget expected, used in turn. A caller has to set this up before
    // the command that opens the dialog, because that command does not return until the dialog is
    // closed, and has to hold the result in a variable until then.
    QList<std::function<void(QWidget *)>> handlers;
    for (int i = 0; i < count; ++i) {
        // The text is captured by value because the handlers run after this function has returned.
        handlers.append([text](QWidget *modal) {
            if (auto *input = qobject_cast<QInputDialog *>(modal))
                input->setTextValue(text);
            // The product dialog needs a choice first: the row whose part is T-2 is selected and
            // the dialog's own button clicked, so the plain accept below is skipped.
            if (auto *products = qobject_cast<SelectProductDialog *>(modal)) {
                auto *picker = products->findChild<TemplatePicker *>(QStringLiteral("templatePicker"));
                auto *items = qobject_cast<QStandardItemModel *>(picker->model());
                for (int row = 0; row < items->rowCount(); ++row) {
                    if (static_cast<TemplatePickerItem *>(items->item(row))->tmplate().part() == QLatin1String("T-2"))
                        picker->selectionModel()->select(items->index(row, 0), QItemSelectionModel::ClearAndSelect);
                }
                products->findChild<QPushButton *>(QStringLiteral("selectButton"))->click();
                return;
            }
            // The widget arrives as a QWidget, so the dialog's accept slot is called by its name.
            QMetaObject::invokeMethod(modal, "accept");
        });
    }
    return testsupport::answerModals(handlers);
}

struct Road
{
    const char *name;
    Kind kind;
    // Runs before the operator is chosen (by whoever may design).
    std::function<void(Fixture &)> prepare;
    // Has to change the saved document when the operator may design, or the road's own "with
    // design" row fails.
    std::function<void(Fixture &)> use;
};

const QList<Road> &roads()
{
    // Built once and read by index from both the data slot and the test, so the index in a row
    // means the same road in both.
    static const QList<Road> table = {
        // The object list.
        { "object list V", Kind::Plain, nullptr,
            [](Fixture &f) {
                f.selectRow(f.barcode);
                QTest::keyClick(f.list(), Qt::Key_V);
            } },
        { "object list L", Kind::Plain, nullptr,
            [](Fixture &f) {
                f.selectRow(f.barcode);
                QTest::keyClick(f.list(), Qt::Key_L);
            } },
        { "object list double-click", Kind::Plain, nullptr,
            [](Fixture &f) { emit f.list()->itemDoubleClicked(f.rowOf(f.barcode)); } },
        { "object list drag", Kind::Plain, nullptr,
            [](Fixture &f) {
                // Moves the first row in front of position 3, which with three rows is the end of
                // the list.
                f.list()->model()->moveRow(QModelIndex(), 0, QModelIndex(), 3);
                // Gives work that the move has queued or put on a short timer a chance to run.
                QTest::qWait(20);
            } },
        { "object list Hide Group", Kind::Grouped, nullptr,
            [](Fixture &f) { f.groupCommand(MainWindow::ObjectListHideGroup); } },
        { "object list Show Group", Kind::Grouped,
            [](Fixture &f) {
                // Show Group would change nothing on visible objects, so they are hidden
                // beforehand. The barcode is then missing from the first print, which the test
                // allows for.
                f.barcode->setVisible(false);
                f.text->setVisible(false);
            },
            [](Fixture &f) { f.groupCommand(MainWindow::ObjectListShowGroup); } },
        { "object list Lock Group", Kind::Grouped, nullptr,
            [](Fixture &f) { f.groupCommand(MainWindow::ObjectListLockGroup); } },
        { "object list Rename Group", Kind::Grouped, nullptr,
            [](Fixture &f) {
                // Declared before the command and alive until it returns, since the name is asked
                // for in a modal dialog.
                const auto script = accept(1, QStringLiteral("Front"));
                f.groupCommand(MainWindow::ObjectListRenameGroup);
            } },
        // The Properties page.
        { "Properties orientation", Kind::Plain, nullptr,
            [](Fixture &f) {
                auto *combo = child<QComboBox>(f.window.propertiesView(), "orientationCombo");
                // Switches between the entries 0 and 1. Setting the index from code does not emit
                // activated, which Qt keeps for a user's choice, so the signal is sent by hand.
                combo->setCurrentIndex(1 - combo->currentIndex());
                emit combo->activated(combo->currentIndex());
            } },
        { "Properties tape length", Kind::Tape, nullptr,
            [](Fixture &f) {
                auto *spin = child<QDoubleSpinBox>(f.window.propertiesView(), "lengthSpin");
                spin->setValue(spin->value() + 20);
            } },
        { "Properties Change product", Kind::Plain, nullptr,
            [](Fixture &f) {
                const auto script = accept(1);
                child<QPushButton>(f.window.propertiesView(), "changeProductButton")->click();
            } },
        // The property panel, reached even where it shows itself read-only.
        { "property panel position", Kind::Plain, nullptr,
            [](Fixture &f) {
                // The panel shows the selected object, so the selection has to come before its
                // spin box is looked up.
                f.model->selectObjects({ f.box });
                auto *spin = child<QDoubleSpinBox>(f.window.objectEditor(), "posXSpin");
                spin->setValue(spin->value() + 5);
            } },
        { "property panel text", Kind::Plain, nullptr,
            [](Fixture &f) {
                f.model->selectObjects({ f.text });
                child<QPlainTextEdit>(f.window.objectEditor(), "textEdit")->setPlainText(QStringLiteral("Lot 8"));
                QTest::qWait(20);
            } },
        // The canvas, as it shows itself to the operator, and as a canvas that has not yet
        // caught up with a change of operator (read-only state stale) would take them.
        { "canvas drag", Kind::Plain, nullptr, [](Fixture &f) { f.dragBarcode(); } },
        { "canvas drag, stale canvas", Kind::Plain, nullptr,
            [](Fixture &f) {
                f.model->selectObjects({ f.barcode });
                // Lets the canvas take the mouse as if the operator could still design, so that a
                // refusal has to come from behind the canvas and not from its read-only state.
                f.canvas()->setReadOnly(false);
                f.dragBarcode();
            } },
        { "canvas arrow key", Kind::Plain, nullptr,
            [](Fixture &f) {
                f.model->selectObjects({ f.box });
                f.key(f.canvas(), Qt::Key_Right);
            } },
        { "canvas arrow key, stale canvas", Kind::Plain, nullptr,
            [](Fixture &f) {
                f.model->selectObjects({ f.box });
                f.canvas()->setReadOnly(false);
                f.key(f.canvas(), Qt::Key_Right);
            } },
        { "canvas Delete key, stale canvas", Kind::Plain, nullptr,
            [](Fixture &f) {
                f.model->selectObjects({ f.barcode });
                f.canvas()->setReadOnly(false);
                f.key(f.canvas(), Qt::Key_Delete);
            } },
        { "canvas create, stale canvas", Kind::Plain, nullptr,
            [](Fixture &f) {
                // A creation mode chosen while the operator could design, in a window whose
                // canvas has not caught up with the change of operator.
                f.canvas()->setReadOnly(false);
                // Comes after the read-only state is lifted. The drag then spans (20, 70) to (60,
                // 90), a free area of 40 x 20 pt below the barcode.
                f.canvas()->createBoxMode();
                const QPointF from = f.pixel(20, 70);
                const QPointF to = f.pixel(60, 90);
                f.mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
                f.mouse(QEvent::MouseMove, to, Qt::LeftButton);
                f.mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
            } },
        { "canvas drop", Kind::Plain, nullptr, [](Fixture &f) { f.dropText(); } },
        { "canvas drop, stale canvas", Kind::Plain, nullptr,
            [](Fixture &f) {
                f.canvas()->setReadOnly(false);
                f.dropText();
            } },
        // Paste and the object commands.
        { "Edit > Paste", Kind::Plain, nullptr,
            [](Fixture &f) {
                QApplication::clipboard()->setText(QStringLiteral("pasted"));
                f.command(MainWindow::EditPaste);
            } },
        { "context Paste", Kind::Plain, nullptr,
            [](Fixture &f) {
                QApplication::clipboard()->setText(QStringLiteral("pasted"));
                f.command(MainWindow::ContextPaste);
            } },
        { "Edit > Undo", Kind::Plain,
            [](Fixture &f) {
                // The checkpoint is taken before the box moves from x 150 to 140, so Undo has a
                // state to go back to. This runs before the operator changes, since it is the undo
                // and not the move that is tested.
                QVERIFY(f.window.undoRedoModel()->checkpoint(QStringLiteral("Move")));
                f.box->setPosition(Distance::pt(140), Distance::pt(10));
            },
            [](Fixture &f) { f.command(MainWindow::EditUndo); } },
        { "Configure Prepress Zones", Kind::Plain, nullptr,
            [](Fixture &f) {
                const auto script = testsupport::answerModals({ [](QWidget *modal) {
                    child<QDoubleSpinBox>(modal, "bleedSpin")->setValue(3);
                    QMetaObject::invokeMethod(modal, "accept");
                } });
                f.command(MainWindow::ViewConfigurePrepressZones);
            } },
        // A library insert, from a tool that did not look at the operator itself.
        { "library insert", Kind::Plain, nullptr,
            [](Fixture &f) {
                library::LibraryHost host;
                host.window = &f.window;
                // The callbacks hold a reference to the fixture, which outlives this local host.
                host.model = [&f] { return f.model; };
                host.undoRedoModel = [&f] { return f.window.undoRedoModel(); };
                library::insertLibraryAsset(host, nullptr,
                    QJsonObject { { "type", "pictogram" }, { "id", "fragile" }, { "name", "Fragile" } });
            } },
        // The Merge and Variables pages.
        { "Merge format", Kind::Plain, nullptr,
            [](Fixture &f) {
                auto *combo = child<QComboBox>(f.window.mergeView(), "formatCombo");
                // Picks entry 1, or entry 2 if 1 is already chosen, so the format really changes.
                combo->setCurrentIndex(combo->currentIndex() == 1 ? 2 : 1);
                emit combo->activated(combo->currentIndex());
            } },
        { "Variables Add", Kind::Plain, nullptr,
            [](Fixture &f) {
                const auto script = accept(1);
                child<QPushButton>(f.window.variablesView(), "addButton")->click();
            } },
    };
    return table;
}

} // namespace

// Each road runs twice, on a fresh window each time. The document is saved, printed and decoded,
// then the operator is set, the road is used and the results are compared. With design the saved
// bytes have to differ, which shows that the road works at all; without it they have to be equal,
// together with the print, the modified flag and the title. A new way to change a label is covered
// by adding an entry to roads().
class TestEditGate : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the rows. Without this product accept() finds no row to select in the
    // product dialog.
    void initTestCase()
    {
        // A second product for Change product to choose.
        model::Db::registerTemplate(labelTemplate(QStringLiteral("T-2")));
    }

    void everyRoadNeedsDesign_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<bool>("design");
        for (int i = 0; i < roads().size(); ++i) {
            // The row carries an index into roads(), and its name is what a failure report shows.
            QTest::addRow("%s, without design", roads().at(i).name) << i << false;
            QTest::addRow("%s, with design", roads().at(i).name) << i << true;
        }
    }

    void everyRoadNeedsDesign()
    {
        QFETCH(int, road);
        QFETCH(bool, design);
        const Road &r = roads().at(road);
        Fixture f(r.kind);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        if (r.prepare) {
            r.prepare(f);
            // What prepare did marks the document as modified, and the flag is expected to be
            // unset after a refused road.
            f.model->clearModified();
        }
        // Taken after prepare and before the operator changes, so that the road is the one thing
        // between the two states.
        const QByteArray savedBefore = f.saved();
        const QImage printedBefore = f.printed();
        const QStringList barcodesBefore = decoded(printedBefore);
        // Shows that printing and zbarimg work before anything is concluded from them. If decoding
        // failed here, the later comparison of two empty lists would pass and prove nothing.
        QCOMPARE(barcodesBefore.contains(kBarcodeData), f.barcode->isVisible());

        // The operator of the fault: print and production only.
        testsupport::Operator tester(design ? operators::allPermissionNames()
                                            : QStringList { QStringLiteral("print"), QStringLiteral("production") });
        // Brings the window's actions in line with the new operator before the road is used.
        f.window.manageActions();
        r.use(f);
        // Lets changes that were queued arrive before the document is compared.
        QCoreApplication::processEvents();

        if (design) {
            // The road is real: it changes the label.
            QVERIFY2(f.saved() != savedBefore, "the road changed nothing with design");
            return;
        }
        QCOMPARE(f.saved(), savedBefore);
        QVERIFY(f.printed() == printedBefore);
        QCOMPARE(decoded(f.printed()), barcodesBefore);
        // Checked besides the bytes: a change that was made and taken back would leave the same
        // document but could still set the flag.
        QVERIFY(!f.model->isModified());
        QVERIFY(!f.window.windowTitle().contains(QStringLiteral("modified")));
        // What was refused says so; nothing else was shown.
        for (const QString &message : tester.messages)
            QVERIFY2(message.startsWith(QStringLiteral("Permission required|")), qPrintable(message));
    }
};

DESIGNER_TEST_MAIN(TestEditGate)
#include "tst_editgate.moc"
