/*
 * Gives the tests a small template database held in memory, settings in a temporary folder and a
 * way to answer the modal product chooser. A test program calls isolate first, so that the
 * settings start in the temporary folder, and then registerDatabase. The templates name their
 * papers and categories by the ids registered beside them. Afterwards tmplate finds a template by
 * its full name, and chooseProductWhenAsked picks one by the same name in the dialog.
 */
#include "TemplateFixtures.h"

#include "model/Settings.h"
#include "templates/Db.h"
#include "templates/FrameCd.h"
#include "templates/FrameContinuous.h"
#include "templates/FrameEllipse.h"
#include "templates/FramePath.h"
#include "templates/FrameRect.h"
#include "templates/FrameRound.h"
#include "templates/MarkupMargin.h"

#include "templatesui/SelectProductDialog.h"
#include "templatesui/TemplatePicker.h"
#include "templatesui/TemplatePickerItem.h"

#include <QApplication>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quorvel::model;

namespace fixtures {

// Each name is the brand, a space and the part number of a template registered below. A brand or
// part changed there has to be changed here too, or the lookup by name misses it.
const QString acmeRect = QStringLiteral("Acme 1234");
const QString acmeRectTwin = QStringLiteral("Acme 1234S");
const QString monoRect = QStringLiteral("Mono A4-21");
const QString monoRound = QStringLiteral("Mono Round-40");
const QString acmeOval = QStringLiteral("Acme Oval-1");
const QString acmeCd = QStringLiteral("Acme CD-117");
const QString rollerTape = QStringLiteral("Roller Tape-62");
const QString acmePath = QStringLiteral("Acme Path-1");
const QString acmeSquare = QStringLiteral("Acme Square-50");
const QString customCard = QStringLiteral("Custom Card-1");
const QString tripleLayout = QStringLiteral("Mono Triple-3");
const QString pointsRound = QStringLiteral("Mono Round-pt");

namespace {

const QString id0 = QStringLiteral("0");

Distance in(double v) { return Distance::in(v); }
Distance mm(double v) { return Distance::mm(v); }

Template letter(const QString &brand, const QString &part, const QString &description)
{
    return Template(brand, part, description, QStringLiteral("US-Letter"), in(8.5), in(11), Distance());
}

Template a4(const QString &brand, const QString &part, const QString &description)
{
    return Template(brand, part, description, QStringLiteral("A4"), mm(210), mm(297), Distance());
}

// Across, the third label starts at 0.15625 + 2 x 2.75 = 5.65625 in and ends at 7.65625 of 8.5 in.
// Down, the pitch equals the label height, so ten rows touch and end at 10.5 of 11 in.
Template acmeRectTemplate(const QString &part)
{
    Template t = letter(QStringLiteral("Acme"), part, QStringLiteral("Address labels"));
    FrameRect frame(in(2), in(1), in(0.0625), Distance(), Distance(), id0);
    frame.addMarkup(MarkupMargin(Distance::pt(9)));
    frame.addLayout(Layout(3, 10, in(0.15625), in(0.5), in(2.75), in(1)));
    t.addFrame(frame);
    t.addCategory(QStringLiteral("label"));
    // The twin shares the geometry but gets no product address.
    if (part == QLatin1String("1234"))
        t.setProductUrl(QStringLiteral("https://acme.example.com/1234"));
    return t;
}

} // namespace

// The folders and the application's names are in place before Settings::init runs. The caller has
// to keep the temporary folder object alive for the whole test program, since its destructor
// removes the folder.
void isolate(const QTemporaryDir &root, const QString &applicationName)
{
    qputenv("HOME", root.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")).toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    QCoreApplication::setApplicationName(applicationName);
    Settings::init();
    Settings::setUnits(Units::mm());
}

void chooseProductWhenAsked(const QString &name)
{
    // A zero timer fires as soon as an event loop runs, here the modal loop of the chooser, so the
    // callback finds the dialog open. The name is captured by value because this function has
    // returned by then.
    QTimer::singleShot(0, [name] {
        auto *dialog = qobject_cast<quorvel::SelectProductDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        auto *picker = dialog->findChild<quorvel::TemplatePicker *>(QStringLiteral("templatePicker"));
        auto *itemModel = qobject_cast<QStandardItemModel *>(picker->model());
        for (int row = 0; row < itemModel->rowCount(); ++row) {
            if (static_cast<quorvel::TemplatePickerItem *>(itemModel->item(row))->tmplate().name() == name)
                picker->selectionModel()->select(itemModel->index(row, 0), QItemSelectionModel::ClearAndSelect);
        }
        auto *select = dialog->findChild<QPushButton *>(QStringLiteral("selectButton"));
        // A click on a disabled button does nothing, so without this check a name that was not
        // found would go unnoticed and the dialog would stay open.
        QVERIFY(select->isEnabled());
        select->click();
    });
}

void registerDatabase()
{
    // Test functions share one process, and registering a name a second time is refused as a
    // duplicate.
    static bool done = false;
    if (done)
        return;
    done = true;

    Db::registerPaper(Paper(QStringLiteral("A4"), QStringLiteral("A4"), mm(210), mm(297), QStringLiteral("iso"),
        Paper::SHEET));
    Db::registerPaper(Paper(QStringLiteral("US-Letter"), QStringLiteral("US Letter"), in(8.5), in(11),
        QStringLiteral("na"), Paper::SHEET));

    Db::registerCategory(Category(QStringLiteral("label"), QStringLiteral("Labels")));
    Db::registerCategory(Category(QStringLiteral("round"), QStringLiteral("Round labels")));
    Db::registerCategory(Category(QStringLiteral("media"), QStringLiteral("CD/DVD labels")));

    Db::registerVendor(Vendor(QStringLiteral("Acme"), QStringLiteral("https://acme.example.com")));
    Db::registerVendor(Vendor(QStringLiteral("Mono"), QString()));

    Db::registerTemplate(acmeRectTemplate(QStringLiteral("1234")));
    Db::registerTemplate(acmeRectTemplate(QStringLiteral("1234S")));

    {
        Template t = a4(QStringLiteral("Mono"), QStringLiteral("A4-21"), QStringLiteral("Shipping labels"));
        FrameRect frame(mm(63.5), mm(38.1), mm(2), Distance(), Distance(), id0);
        // The grid is centred: 7.25 + 2 x 66 + 63.5 = 202.75 mm leaves 7.25 mm on the right, and
        // 15.15 + 7 x 38.1 = 281.85 mm leaves 15.15 mm at the bottom.
        frame.addLayout(Layout(3, 7, mm(7.25), mm(15.15), mm(66), mm(38.1)));
        t.addFrame(frame);
        t.addCategory(QStringLiteral("label"));
        Db::registerTemplate(t);
    }
    {
        Template t = a4(QStringLiteral("Mono"), QStringLiteral("Round-40"), QStringLiteral("Round stickers"));
        FrameRound frame(mm(20), mm(1), id0);
        // Circles of 40 mm diameter lie 10 mm apart across and 6 mm down, which leaves room for
        // the 1 mm of waste around each.
        frame.addLayout(Layout(4, 6, mm(9), mm(10), mm(50), mm(46)));
        t.addFrame(frame);
        t.addCategory(QStringLiteral("round"));
        Db::registerTemplate(t);
    }
    {
        Template t = a4(QStringLiteral("Acme"), QStringLiteral("Oval-1"), QStringLiteral("Oval labels"));
        FrameEllipse frame(mm(80), mm(50), mm(2), id0);
        frame.addLayout(Layout(2, 4, mm(20), mm(30), mm(90), mm(60)));
        t.addFrame(frame);
        // Registered without a category, so the picker shows it only when any category counts.
        Db::registerTemplate(t);
    }
    {
        Template t = a4(QStringLiteral("Acme"), QStringLiteral("CD-117"), QStringLiteral("CD labels"));
        FrameCd frame(mm(58.5), mm(20.5), Distance(), Distance(), mm(1), id0);
        frame.addMarkup(MarkupMargin(mm(2)));
        // The outer diameter is 117 mm, and (210 - 117) / 2 = 46.5 mm centres the single column,
        // which needs no horizontal pitch. The second disc starts at 160 mm and ends at 277 mm.
        frame.addLayout(Layout(1, 2, mm(46.5), mm(20), mm(0), mm(140)));
        t.addFrame(frame);
        t.addCategory(QStringLiteral("media"));
        Db::registerTemplate(t);
    }
    {
        Template t(QStringLiteral("Roller"), QStringLiteral("Tape-62"), QStringLiteral("Continuous tape"),
            QStringLiteral("roll"), mm(62), mm(1000), mm(62));
        // The sizes are the width, the shortest, the longest and the default length. The page
        // height given above equals the longest length, and the one layout sits at the origin.
        FrameContinuous frame(mm(62), mm(25), mm(1000), mm(100), id0);
        frame.addMarkup(MarkupMargin(mm(1.5), mm(3)));
        frame.addLayout(Layout(1, 1, Distance(), Distance(), Distance(), Distance()));
        t.addFrame(frame);
        t.addCategory(QStringLiteral("label"));
        Db::registerTemplate(t);
    }
    {
        Template t = a4(QStringLiteral("Acme"), QStringLiteral("Path-1"), QStringLiteral("Shaped labels"));
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(100, 0);
        path.lineTo(50, 80);
        path.closeSubpath();
        // The path is in points, a triangle 100 pt wide and 80 pt high, or about 35 x 28 mm, while
        // the grid is in millimetres. The pitch of 60 mm keeps the shapes apart.
        FramePath frame(path, Distance(), Distance(), Units::pt(), id0);
        frame.addLayout(Layout(2, 2, mm(20), mm(20), mm(60), mm(60)));
        t.addFrame(frame);
        Db::registerTemplate(t);
    }
    {
        Template t = a4(QStringLiteral("Acme"), QStringLiteral("Square-50"), QStringLiteral("Square labels"));
        FrameRect frame(mm(50), mm(50), Distance(), Distance(), Distance(), id0);
        // Neighbours are 10 mm apart across and 5 mm down; the last row ends at 20 + 4 x 55 + 50 =
        // 290 mm.
        frame.addLayout(Layout(3, 5, mm(20), mm(20), mm(60), mm(55)));
        t.addFrame(frame);
        Db::registerTemplate(t);
    }
    {
        Template t(QStringLiteral("Custom"), QStringLiteral("Card-1"), QStringLiteral("Greeting card"),
            QStringLiteral("other"), mm(100), mm(150), Distance());
        FrameRect frame(mm(90), mm(140), Distance(), Distance(), Distance(), id0);
        // The card is centred with 5 mm on every side. The paper id "other" is not among the
        // registered papers, so the template carries the size itself.
        frame.addLayout(Layout(1, 1, mm(5), mm(5), Distance(), Distance()));
        t.addFrame(frame);
        Db::registerTemplate(t);
    }
    {
        Template t = a4(QStringLiteral("Mono"), QStringLiteral("Triple-3"), QStringLiteral("Three grids"));
        FrameRect frame(mm(20), mm(10), Distance(), Distance(), Distance(), id0);
        // The three grids hold 6, 4 and 1 labels, 11 in all. They do not overlap: the first ends
        // at 60 mm, the second starts at 100 mm and the third at 200 mm.
        frame.addLayout(Layout(2, 3, mm(10), mm(10), mm(30), mm(20)));
        frame.addLayout(Layout(4, 1, mm(10), mm(100), mm(25), mm(0)));
        frame.addLayout(Layout(1, 1, mm(100), mm(200), mm(0), mm(0)));
        t.addFrame(frame);
        Db::registerTemplate(t);
    }
    {
        Template t = a4(QStringLiteral("Mono"), QStringLiteral("Round-pt"), QStringLiteral("Large circles"));
        FrameRound frame(Distance::pt(121.5), Distance(), id0);
        frame.addMarkup(MarkupMargin(Distance::pt(9)));
        // The diameter is 243 pt, so a pitch of 261 pt leaves 18 pt between circles. The last row
        // ends at 36 + 2 x 261 + 243 = 801 pt, within the 842 pt of A4.
        frame.addLayout(Layout(2, 3, Distance::pt(36), Distance::pt(36), Distance::pt(261), Distance::pt(261)));
        t.addFrame(frame);
        Db::registerTemplate(t);
    }
}

Template tmplate(const QString &name)
{
    return Db::lookupTemplateFromName(name);
}

} // namespace fixtures
