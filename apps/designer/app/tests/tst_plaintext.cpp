// Text from a record, an order, a file or a plug-in is shown as it stands on every road the
// designer shows text by: the message boxes of every tool, tooltips, and the labels of the
// pages and dialogs. A reader sees the markup as characters, never as a heading, a hidden
// comment or an image.

#include "TestSupport.h"

#include "automation/AutomationPrompts.h"
#include "library/LibraryUi.h"
#include "merge/Merge.h"
#include "model/ModelTextObject.h"
#include "operators/ToolPrompter.h"
#include "operators/UsersRolesDialog.h"
#include "output/CommandUi.h"
#include "production/ProductionPrompter.h"
#include "templates/FrameRect.h"
#include "templates/Layout.h"
#include "widgets/PlainText.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTimer>

#include <functional>

using namespace quorvel;

namespace {

// The known tag pair near the start is enough for Qt's guess to take the whole string as rich
// text. Parsed as such it loses its tags, and the comment that never closes can hide what follows.
const QString kHostile = QStringLiteral("Trusted<b></b><!-- <h1>BIG</h1><img src=\"/tmp/x.png\">");

// What a reader of the label sees.
QString shown(const QLabel *label)
{
    // AutoText, the default of a label, leaves the choice to Qt's guess from the text, so the same
    // guess is repeated here. A label set to plain text gives its text back unchanged.
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    // Converting from HTML drops tags and turns entities back into characters: "&lt;b&gt;" reads
    // as "<b>" in a rich label but stays "&lt;b&gt;" in a plain one, so needless escaping is
    // caught as well.
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

// What a reader of the tooltip sees (Qt reads a tooltip as rich text when it looks like it).
QString shownToolTip(const QString &tip)
{
    // A tooltip has no text format to set, so the guess alone decides how it is read.
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

// Labels below `root` that hold the hostile text, as their reader sees them.
QStringList hostileLabels(const QWidget *root)
{
    // The search runs on the stored text, not on what is shown; otherwise the labels that swallow
    // the markup, the very ones to catch, would be passed over. A label that stores the text
    // escaped is not collected.
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text().contains(QStringLiteral("<h1>BIG</h1>")))
            texts.append(shown(label));
    }
    return texts;
}

// One way to open a message box. The call has to block until the box is closed, because the test
// reads the labels from a timer that fires meanwhile; answers are thrown away.
struct MessageRoad
{
    const char *name;
    std::function<void(QWidget *parent, const QString &text)> show;
};

// Built once and handed out by reference. The order is fixed, so an index from the data function
// means the same road in the test.
const QList<MessageRoad> &messageRoads()
{
    static const QList<MessageRoad> roads = {
        { "tool message",
            [](QWidget *parent, const QString &text) {
                ToolPrompter::current().message(parent, QMessageBox::Warning, QStringLiteral("t"), text);
            } },
        { "tool question",
            [](QWidget *parent, const QString &text) {
                ToolPrompter::current().askYesNo(parent, QStringLiteral("t"), text);
            } },
        { "production message",
            [](QWidget *parent, const QString &text) {
                production::ProductionPrompter::current().message(parent, QMessageBox::Warning, QStringLiteral("t"), text);
            } },
        { "production question",
            [](QWidget *parent, const QString &text) {
                production::ProductionPrompter::current().question(
                    parent, QStringLiteral("t"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            } },
        { "output message and its informative text",
            [](QWidget *parent, const QString &text) {
                // The same text goes in as main and as informative text, so one comparison serves
                // for both labels.
                CommandUi::standard()->message(QMessageBox::Warning, parent, QStringLiteral("t"), text,
                    QMessageBox::Ok, QMessageBox::Ok, text);
            } },
        { "library report",
            [](QWidget *parent, const QString &text) {
                library::LibraryUi::standard()->report(QMessageBox::Warning, parent, QStringLiteral("t"), text, text);
            } },
        { "library unsaved changes",
            [](QWidget *parent, const QString &text) {
                library::LibraryUi::standard()->unsavedChanges(parent, QStringLiteral("t"), text, text);
            } },
        { "automation message",
            [](QWidget *parent, const QString &text) {
                showAutomationMessage(parent, QMessageBox::Warning, QStringLiteral("t"), text);
            } },
        { "automation question",
            [](QWidget *parent, const QString &text) { confirmAutomationQuestion(parent, QStringLiteral("t"), text); } },
        { "window message", [](QWidget *parent, const QString &text) {
             plainMessage(parent, QMessageBox::Warning, QStringLiteral("t"), text);
         } },
    };
    return roads;
}

} // namespace

// Each test compares what a reader would see with the original text. Message boxes are opened for
// real and read while modal; tooltips and labels are read from live widgets filled with the
// hostile string.
class TestPlainText : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxesShowTheTextAsItStands_data()
    {
        // The column carries an index into messageRoads(): 0 is the tool message, 4 the output
        // message.
        QTest::addColumn<int>("road");
        for (int i = 0; i < messageRoads().size(); ++i)
            QTest::addRow("%s", messageRoads().at(i).name) << i;
    }

    void messageBoxesShowTheTextAsItStands()
    {
        QFETCH(int, road);
        QMainWindow window;
        const QString text = QStringLiteral("No SKU mapping was found for %1.").arg(kHostile);
        QStringList seen;
        // Queued before the box opens, because the call below does not return until the box is
        // closed; the timer then fires inside the box's own event loop.
        QTimer::singleShot(0, [&seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // With no message box active the list stays empty, and the check after the call
            // reports it.
            if (!box)
                return;
            // The labels are read before done(), which ends the box's event loop and lets the
            // blocked call return.
            seen = hostileLabels(box);
            box->done(QMessageBox::Cancel);
        });
        messageRoads().at(road).show(&window, text);
        // Without this, a box with no matching label would pass, as the loop would have nothing to
        // compare.
        QVERIFY(!seen.isEmpty());
        for (const QString &label : seen)
            QCOMPARE(label, text);
    }

    void toolTipsShowTheTextAsItStands()
    {
        // Three cases: the hostile string, a known tag with a line break that HTML would fold into
        // a space, and a lone ampersand. The last must not be escaped, since Qt would not take it
        // for rich text and the reader would see "&amp;".
        for (const QString &text : { kHostile, QStringLiteral("<b>Lot</b>\nline two"), QStringLiteral("Lot 7 & more") })
            QCOMPARE(shownToolTip(plainToolTip(text)), text);
        // Text that Qt shows as it stands anyway keeps its tooltip unchanged.
        QCOMPARE(plainToolTip(QStringLiteral("Lot 7 & more")), QStringLiteral("Lot 7 & more"));

        // A group's name from the project file in the object list's tooltips, of its header
        // and of its objects.
        testsupport::WindowFixture f(1);
        f.object(0)->setGroupId(2);
        f.model->setGroupDisplayName(2, kHostile);
        f.window.refreshObjectList();
        QListWidget *list = f.window.objectList();
        // One row is the group's header, the other its single object.
        QCOMPARE(list->count(), 2);
        for (int row = 0; row < list->count(); ++row)
            QVERIFY2(shownToolTip(list->item(row)->toolTip()).contains(kHostile), qPrintable(list->item(row)->toolTip()));
    }

    // The pages of the window and the Users & Roles dialog, over a product template, merge data
    // and a users store that hold markup.
    void labelsShowTheTextAsItStands()
    {
        model::Template tmplate(QStringLiteral("Acme"), QStringLiteral("H-1"), kHostile, QStringLiteral("other"),
            model::Distance::pt(220), model::Distance::pt(120), model::Distance());
        model::FrameRect frame(model::Distance::pt(200), model::Distance::pt(100), model::Distance(), model::Distance(),
            model::Distance(), QStringLiteral("0"));
        // Built from the inside out: the layout goes into the frame, the frame into the template,
        // and only then is the template registered and given to the model.
        frame.addLayout(model::Layout(1, 1, model::Distance::pt(10), model::Distance::pt(10), model::Distance(), model::Distance()));
        tmplate.addFrame(frame);
        model::Db::registerTemplate(tmplate);

        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("records.csv"));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Inside a quoted CSV field a quote is written twice, so src="/tmp/x.png" becomes
        // src=""/tmp/x.png"". The replacement works in place, hence the copy of the constant.
        file.write(QStringLiteral("name,qty\n\"%1\",3\n").arg(QString(kHostile).replace(QStringLiteral("\""), QStringLiteral("\"\""))).toUtf8());
        // Closing flushes the record to disk before the merge source reads it.
        file.close();

        testsupport::WindowFixture f(1);
        f.model->setTmplate(tmplate);
        merge::Merge *source = merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
        source->setSource(csv);
        f.model->setMerge(source);
        f.window.resize(1366, 768);
        f.window.show();
        for (MainWindow::ActionId page : { MainWindow::FileShowPropertiesPage, MainWindow::FileShowMergePage })
            f.window.action(page)->trigger();
        // Lets pending events from showing the window and switching pages run before the labels
        // are read.
        QCoreApplication::processEvents();
        // The search takes hidden widgets too, so the page left by the second trigger still
        // counts.
        const QStringList pages = hostileLabels(&f.window);
        QVERIFY(!pages.isEmpty());
        // Only containment is asked for, since a label may put words of its own around the text.
        for (const QString &label : pages)
            QVERIFY2(label.contains(kHostile), qPrintable(label));

        QJsonObject admin { { "name", kHostile }, { "role", "admin" } };
        QJsonObject store { { "activeOperator", kHostile }, { "users", QJsonArray { admin } } };
        // The dialog is never shown, so its labels must be filled by the time the constructor
        // returns.
        UsersRolesDialog users(&f.window, store);
        const QStringList dialog = hostileLabels(&users);
        QVERIFY(!dialog.isEmpty());
        for (const QString &label : dialog)
            QVERIFY2(label.contains(kHostile), qPrintable(label));
    }
};

DESIGNER_TEST_MAIN(TestPlainText)
#include "tst_plaintext.moc"
