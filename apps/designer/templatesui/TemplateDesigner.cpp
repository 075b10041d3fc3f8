/*
 * Runs the wizard that gathers a custom product and turns it into a model::Template. The data
 * lives in wizard fields with names such as "rect.w", which the code here reads and writes by
 * string, so those names are a contract with the pages that register them. nextId() picks the
 * route from the shape and paper chosen, and buildTemplate() reads the same fields, with
 * addLayouts() adding the label grid, for the test print and the final save. loadFromTemplate()
 * goes the opposite way and fills the fields from an existing product. Lengths cross both ways as
 * plain numbers in the display unit.
 */
#include "templatesui/TemplateDesigner.h"

#include "templatesui/TemplateDesignerApplyPage.h"
#include "templatesui/TemplateDesignerCdPage.h"
#include "templatesui/TemplateDesignerContinuousPage.h"
#include "templatesui/TemplateDesignerEllipsePage.h"
#include "templatesui/TemplateDesignerIntroPage.h"
#include "templatesui/TemplateDesignerNLayoutsPage.h"
#include "templatesui/TemplateDesignerNamePage.h"
#include "templatesui/TemplateDesignerOneLayoutPage.h"
#include "templatesui/TemplateDesignerPageSizePage.h"
#include "templatesui/TemplateDesignerPathPage.h"
#include "templatesui/TemplateDesignerRectPage.h"
#include "templatesui/TemplateDesignerRoundPage.h"
#include "templatesui/TemplateDesignerShapePage.h"
#include "templatesui/TemplateDesignerTwoLayoutPage.h"
#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "model/Model.h"
#include "model/PageRenderer.h"
#include "model/Settings.h"
#include "templates/Db.h"
#include "templates/FrameCd.h"
#include "templates/FrameContinuous.h"
#include "templates/FrameEllipse.h"
#include "templates/FrameRect.h"
#include "templates/FrameRound.h"
#include "templates/MarkupMargin.h"

#include "widgets/PlainText.h"

#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>

#include <limits>
#include <memory>

// Resources of a static library are registered explicitly, outside any namespace.
static void initTemplatesUiResources()
{
    // The macro declares a function in the scope where it is used, so inside a namespace it would
    // name a symbol the linker cannot find.
    Q_INIT_RESOURCE(templatesui);
}

namespace quorvel {

namespace {
// Id of the frame that buildTemplate() creates. The test print and loadFromTemplate() look a frame
// up under the same id, so a product without a frame "0" counts there as having no frame.
const QString frameId = QStringLiteral("0");
}

TemplateDesigner::TemplateDesigner(QWidget *parent)
    : QWizard(parent)
{
    // Comes before the first ":/" path is used below; a picture whose resource is not registered
    // yet would load as a null pixmap.
    initTemplatesUiResources();

    setWindowTitle(tr("Product Template Designer"));
    setPixmap(QWizard::LogoPixmap, QPixmap(QStringLiteral(":/images/quillmark-creator-logo-48.png")));
    setWizardStyle(QWizard::ModernStyle);
    // With dependent pages, QWizard initializes a page again when Next leads to it and resets its
    // fields to their registered starting values when Back leaves it. Pages can thus adapt to what
    // was chosen before them.
    setOption(QWizard::IndependentPages, false);
    setOption(QWizard::NoBackButtonOnStartPage, true);

    // The wizard takes ownership of the pages. Fields that a page registers in its constructor
    // become reachable through field() and setField() once setPage() has added it, so
    // loadFromTemplate() can fill pages the user has not opened yet.
    setPage(IntroPageId, new TemplateDesignerIntroPage());
    setPage(NamePageId, new TemplateDesignerNamePage());
    setPage(PageSizePageId, new TemplateDesignerPageSizePage());
    setPage(ShapePageId, new TemplateDesignerShapePage());
    setPage(RectPageId, new TemplateDesignerRectPage());
    setPage(RoundPageId, new TemplateDesignerRoundPage());
    setPage(EllipsePageId, new TemplateDesignerEllipsePage());
    setPage(CdPageId, new TemplateDesignerCdPage());
    setPage(PathPageId, new TemplateDesignerPathPage());
    setPage(ContinuousPageId, new TemplateDesignerContinuousPage());
    setPage(NLayoutsPageId, new TemplateDesignerNLayoutsPage());
    setPage(OneLayoutPageId, new TemplateDesignerOneLayoutPage());
    setPage(TwoLayoutPageId, new TemplateDesignerTwoLayoutPage());
    setPage(ApplyPageId, new TemplateDesignerApplyPage());
}

// Computes the route from the current fields and mIsPath without storing anything, so the answer
// follows the user's latest choice. A sheet of rectangles goes through Intro, Name, PageSize,
// Shape, Rect, NLayouts, then OneLayout or TwoLayout, and Apply.
int TemplateDesigner::nextId() const
{
    switch (currentId()) {
    case IntroPageId:
        return mIsPath ? PathPageId : NamePageId;
    case NamePageId:
        return PageSizePageId;
    case PageSizePageId:
        return ShapePageId;
    case ShapePageId:
        if (fieldBool(QStringLiteral("shape.rect")))
            return RectPageId;
        if (fieldBool(QStringLiteral("shape.round")))
            return RoundPageId;
        if (fieldBool(QStringLiteral("shape.ellipse")))
            return EllipsePageId;
        if (fieldBool(QStringLiteral("shape.continuous")))
            return ContinuousPageId;
        // Reached by elimination: no other shape is set, so the CD page follows without a test of
        // "shape.cd".
        return CdPageId;
    case RectPageId:
    case RoundPageId:
    case EllipsePageId:
    case CdPageId:
        // A roll has exactly one layout.
        if (field(QStringLiteral("pageSize.pageSize")) == QVariant(TemplateDesignerPageSizePage::rollText()))
            return OneLayoutPageId;
        return NLayoutsPageId;
    case PathPageId:
        // An id other than -1 keeps QWizard from treating the path page as a final page and
        // offering Finish on it.
        return IntroPageId;
    case ContinuousPageId:
        // Tape skips the layout pages because buildTemplate() gives it a fixed 1 x 1 layout.
        return ApplyPageId;
    case NLayoutsPageId:
        return fieldBool(QStringLiteral("nLayouts.one")) ? OneLayoutPageId : TwoLayoutPageId;
    case OneLayoutPageId:
    case TwoLayoutPageId:
        return ApplyPageId;
    default:
        // -1 means there is no next page. The apply page ends here, as does a wizard that has not
        // started, whose currentId() is -1.
        return -1;
    }
}

// Tests the shapes in the same order as nextId(). Continuous tape has no case here and would fall
// through to the CD fields, so call this for the four shapes that are laid out in a grid.
double TemplateDesigner::itemWidth() const
{
    if (fieldBool(QStringLiteral("shape.rect")))
        return fieldDouble(QStringLiteral("rect.w"));
    if (fieldBool(QStringLiteral("shape.round")))
        return 2 * fieldDouble(QStringLiteral("round.r"));
    if (fieldBool(QStringLiteral("shape.ellipse")))
        return fieldDouble(QStringLiteral("ellipse.w"));
    const double clip = fieldDouble(QStringLiteral("cd.xClip"));
    // A clip of 0 means the disc is not clipped. With an outer radius of 60 the width is 120; a
    // clip of 80 makes it 80.
    return clip != 0 ? clip : 2 * fieldDouble(QStringLiteral("cd.r1"));
}

// Mirrors itemWidth() for the vertical direction. Round labels give the same value in both, while
// a CD can differ because its two clips are separate fields.
double TemplateDesigner::itemHeight() const
{
    if (fieldBool(QStringLiteral("shape.rect")))
        return fieldDouble(QStringLiteral("rect.h"));
    if (fieldBool(QStringLiteral("shape.round")))
        return 2 * fieldDouble(QStringLiteral("round.r"));
    if (fieldBool(QStringLiteral("shape.ellipse")))
        return fieldDouble(QStringLiteral("ellipse.h"));
    const double clip = fieldDouble(QStringLiteral("cd.yClip"));
    return clip != 0 ? clip : 2 * fieldDouble(QStringLiteral("cd.r1"));
}

// The rectangle has separate horizontal and vertical waste fields; the other shapes have a single
// one, so for them this and itemYWaste() agree.
double TemplateDesigner::itemXWaste() const
{
    if (fieldBool(QStringLiteral("shape.rect")))
        return fieldDouble(QStringLiteral("rect.xWaste"));
    if (fieldBool(QStringLiteral("shape.round")))
        return 2 * fieldDouble(QStringLiteral("round.waste"));
    if (fieldBool(QStringLiteral("shape.ellipse")))
        return fieldDouble(QStringLiteral("ellipse.waste"));
    return fieldDouble(QStringLiteral("cd.waste"));
}

double TemplateDesigner::itemYWaste() const
{
    if (fieldBool(QStringLiteral("shape.rect")))
        return fieldDouble(QStringLiteral("rect.yWaste"));
    if (fieldBool(QStringLiteral("shape.round")))
        return 2 * fieldDouble(QStringLiteral("round.waste"));
    if (fieldBool(QStringLiteral("shape.ellipse")))
        return fieldDouble(QStringLiteral("ellipse.waste"));
    return fieldDouble(QStringLiteral("cd.waste"));
}

// Reads the fields afresh on each call, so the test print and the saved template both show the
// design as it stands at that moment. The fields hold bare numbers, so the display unit must be
// the one they were entered in.
model::Template TemplateDesigner::buildTemplate() const
{
    const model::Units units = model::Settings::units();
    const auto length = [&](const char *name) {
        return model::Distance(fieldDouble(QString::fromLatin1(name)), units);
    };

    const QString brand = field(QStringLiteral("name.brand")).toString();
    const QString part = field(QStringLiteral("name.part")).toString();
    const QString description = field(QStringLiteral("name.description")).toString();

    QString paperId;
    model::Distance pageWidth;
    model::Distance pageHeight;
    model::Distance rollWidth;
    // Tape does not pass through the page size page, so its paper comes from its own fields. The
    // greatest label height serves as the page height: with a maximum of 1000 mm the template's
    // page is 1000 mm long.
    if (fieldBool(QStringLiteral("shape.continuous"))) {
        paperId = QStringLiteral("roll");
        pageWidth = length("continuous.w");
        pageHeight = length("continuous.hMax");
        rollWidth = length("continuous.rollW");
    } else {
        // The field holds the paper's displayed name, while the template stores its id.
        // loadFromTemplate() makes the reverse conversion.
        paperId = TemplateDesignerPageSizePage::paperIdFromName(field(QStringLiteral("pageSize.pageSize")).toString());
        pageWidth = length("pageSize.w");
        pageHeight = length("pageSize.h");
        rollWidth = length("pageSize.rollW");
    }

    model::Template tmplate(brand, part, description, paperId, pageWidth, pageHeight, rollWidth, QString(), true);

    // Stays null when no shape field is set; the template is then returned without a frame.
    std::unique_ptr<model::Frame> frame;
    if (fieldBool(QStringLiteral("shape.rect"))) {
        frame = std::make_unique<model::FrameRect>(length("rect.w"), length("rect.h"), length("rect.r"),
            length("rect.xWaste"), length("rect.yWaste"), frameId);
        frame->addMarkup(model::MarkupMargin(length("rect.xMargin"), length("rect.yMargin")));
        addLayouts(*frame);
    } else if (fieldBool(QStringLiteral("shape.round"))) {
        frame = std::make_unique<model::FrameRound>(length("round.r"), length("round.waste"), frameId);
        frame->addMarkup(model::MarkupMargin(length("round.margin")));
        addLayouts(*frame);
    } else if (fieldBool(QStringLiteral("shape.ellipse"))) {
        frame = std::make_unique<model::FrameEllipse>(
            length("ellipse.w"), length("ellipse.h"), length("ellipse.waste"), frameId);
        frame->addMarkup(model::MarkupMargin(length("ellipse.margin")));
        addLayouts(*frame);
    } else if (fieldBool(QStringLiteral("shape.cd"))) {
        frame = std::make_unique<model::FrameCd>(length("cd.r1"), length("cd.r2"), length("cd.xClip"),
            length("cd.yClip"), length("cd.waste"), frameId);
        frame->addMarkup(model::MarkupMargin(length("cd.margin")));
        addLayouts(*frame);
    } else if (fieldBool(QStringLiteral("shape.continuous"))) {
        frame = std::make_unique<model::FrameContinuous>(length("continuous.w"), length("continuous.hMin"),
            length("continuous.hMax"), length("continuous.hDefault"), frameId);
        frame->addMarkup(model::MarkupMargin(length("continuous.xMargin"), length("continuous.yMargin")));
        // Tape has a single label across and down, starting at the origin, so addLayouts() and the
        // layout fields are not used.
        frame->addLayout(model::Layout(1, 1, model::Distance(), model::Distance(), model::Distance(), model::Distance()));
    }
    if (frame)
        tmplate.addFrame(*frame);
    return tmplate;
}

// Turns the layout pages' fields into one or more grids on the frame. Field names are put together
// as prefix, name and suffix: "twoLayout." with "nx" and "1" gives "twoLayout.nx1", while the
// single layout has an empty suffix, as in "oneLayout.nx".
void TemplateDesigner::addLayouts(model::Frame &frame) const
{
    const model::Units units = model::Settings::units();
    const auto layout = [&](const QString &prefix, const QString &suffix) {
        const auto length = [&](const char *name) {
            return model::Distance(fieldDouble(prefix + QString::fromLatin1(name) + suffix), units);
        };
        return model::Layout(field(prefix + QStringLiteral("nx") + suffix).toInt(),
            field(prefix + QStringLiteral("ny") + suffix).toInt(), length("x0"), length("y0"), length("dx"),
            length("dy"));
    };

    if (fieldBool(QStringLiteral("nLayouts.one"))) {
        frame.addLayout(layout(QStringLiteral("oneLayout."), QString()));
    } else {
        frame.addLayout(layout(QStringLiteral("twoLayout."), QStringLiteral("1")));
        // The copied extras follow the two edited layouts, which keeps the order of the original
        // product. When one layout is chosen they are left out.
        frame.addLayout(layout(QStringLiteral("twoLayout."), QStringLiteral("2")));
        for (const model::Layout &extra : mCopiedExtraLayouts)
            frame.addLayout(extra);
    }
}

int TemplateDesigner::execPrintDialog(QPrintDialog *dialog)
{
    return dialog->exec();
}

// Prints from a temporary model built from the current fields, so nothing has to be saved first.
void TemplateDesigner::printTestSheet()
{
    const model::Template tmplate = buildTemplate();

    model::Model labelModel;
    labelModel.setTmplate(tmplate);
    const model::Frame *frame = labelModel.frame(frameId);

    model::PageRenderer renderer(&labelModel);
    // Asking for as many copies as the frame has labels, starting at the first position, fills
    // exactly one sheet: a 3 x 10 grid gives 30 copies. Without a frame the count is 0.
    renderer.setNCopies(frame ? frame->nLabels() : 0);
    renderer.setStartItem(0);
    renderer.setPrintOutlines(true);

    QPrinter printer(QPrinter::HighResolution);
    // The dialog works on this printer object, so the choices made in it are in place when the
    // renderer prints to it below.
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);

    if (execPrintDialog(&dialog) != QDialog::Accepted)
        return;

    QString error;
    if (!renderer.print(&printer, &error))
        plainMessage(this, QMessageBox::Warning, tr("Print test sheet"), error);
}

// Works in a fixed order: widen the boxes, then fill in names, paper, shape, margins and layouts.
// A spin box silently clamps a value outside its range, so writing a field before widening its box
// could change the copied size.
void TemplateDesigner::loadFromTemplate(const model::Template &tmplate)
{
    const model::Units units = model::Settings::units();
    const auto setLength = [&](const char *name, model::Distance d) {
        setField(QString::fromLatin1(name), d.inUnits(units));
    };

    mIsBasedOnCopy = true;

    // Boxes whose page has set its range already would cut a larger copied value.
    // Their next visit sets the ranges again.
    for (int id : { RectPageId, RoundPageId, EllipsePageId, CdPageId, OneLayoutPageId, TwoLayoutPageId }) {
        const QList<QDoubleSpinBox *> lengths = page(id)->findChildren<QDoubleSpinBox *>();
        for (QDoubleSpinBox *spin : lengths)
            spin->setRange(0, designerpage::unlimitedLength);
        const QList<QSpinBox *> counts = page(id)->findChildren<QSpinBox *>();
        for (QSpinBox *spin : counts)
            spin->setMaximum(std::numeric_limits<int>::max());
    }

    setField(QStringLiteral("name.brand"), tmplate.brand());
    // The added " (Copy)" keeps the copy from having the original's part number: "X100" becomes
    // "X100 (Copy)". arg() is applied to the suffix alone, so a percent sign in the part number is
    // not taken for a placeholder.
    setField(QStringLiteral("name.part"), QString(tmplate.part() + QStringLiteral(" (%1)").arg(tr("Copy"))));
    setField(QStringLiteral("name.description"), tmplate.description());

    setField(QStringLiteral("pageSize.pageSize"), TemplateDesignerPageSizePage::paperNameFromId(tmplate.paperId()));
    setLength("pageSize.w", tmplate.pageWidth());
    setLength("pageSize.h", tmplate.pageHeight());
    setLength("pageSize.rollW", tmplate.rollWidth());

    const model::Frame *frame = tmplate.frame(frameId);
    // Names and paper have been copied by now; without a frame there are no shape, margin or
    // layout values to take over.
    if (!frame)
        return;

    // The frame's concrete type decides which shape is selected and which page's fields are
    // filled. A type not listed here leaves the shape fields as they were.
    if (const auto *rect = dynamic_cast<const model::FrameRect *>(frame)) {
        setField(QStringLiteral("shape.rect"), true);
        setLength("rect.w", rect->w());
        setLength("rect.h", rect->h());
        setLength("rect.r", rect->r());
        setLength("rect.xWaste", rect->xWaste());
        setLength("rect.yWaste", rect->yWaste());
    } else if (const auto *round = dynamic_cast<const model::FrameRound *>(frame)) {
        setField(QStringLiteral("shape.round"), true);
        setLength("round.r", round->r());
        setLength("round.waste", round->waste());
    } else if (const auto *ellipse = dynamic_cast<const model::FrameEllipse *>(frame)) {
        setField(QStringLiteral("shape.ellipse"), true);
        setLength("ellipse.w", ellipse->w());
        setLength("ellipse.h", ellipse->h());
        setLength("ellipse.waste", ellipse->waste());
    } else if (const auto *cd = dynamic_cast<const model::FrameCd *>(frame)) {
        setField(QStringLiteral("shape.cd"), true);
        setLength("cd.r1", cd->r1());
        setLength("cd.r2", cd->r2());
        setLength("cd.xClip", cd->w());
        setLength("cd.yClip", cd->h());
        setLength("cd.waste", cd->waste());
    } else if (const auto *continuous = dynamic_cast<const model::FrameContinuous *>(frame)) {
        setField(QStringLiteral("shape.continuous"), true);
        setLength("continuous.w", continuous->w());
        // The tape page has its own roll width field, and buildTemplate() reads that one for tape
        // instead of "pageSize.rollW".
        setLength("continuous.rollW", tmplate.rollWidth());
        setLength("continuous.hMin", continuous->hMin());
        setLength("continuous.hMax", continuous->hMax());
        setLength("continuous.hDefault", continuous->hDefault());
    }

    for (const model::Markup *markup : frame->markups()) {
        const auto *margin = dynamic_cast<const model::MarkupMargin *>(markup);
        if (!margin)
            continue;
        // Writes the margin to the fields of all shapes, since buildTemplate() reads just those of
        // the chosen one. Shapes with a single margin take the horizontal size. If the frame has
        // several margins, the last one wins.
        setLength("rect.xMargin", margin->xSize());
        setLength("rect.yMargin", margin->ySize());
        setLength("round.margin", margin->xSize());
        setLength("ellipse.margin", margin->xSize());
        setLength("cd.margin", margin->xSize());
        setLength("continuous.xMargin", margin->xSize());
        setLength("continuous.yMargin", margin->ySize());
    }

    const QList<model::Layout> layouts = frame->layouts();
    const auto setLayout = [&](const model::Layout &layout, const QString &prefix, const QString &suffix) {
        setField(prefix + QStringLiteral("nx") + suffix, layout.nx());
        setField(prefix + QStringLiteral("ny") + suffix, layout.ny());
        setField(prefix + QStringLiteral("x0") + suffix, layout.x0().inUnits(units));
        setField(prefix + QStringLiteral("y0") + suffix, layout.y0().inUnits(units));
        setField(prefix + QStringLiteral("dx") + suffix, layout.dx().inUnits(units));
        setField(prefix + QStringLiteral("dy") + suffix, layout.dy().inUnits(units));
    };
    // The number-of-layouts page follows the copy, so that its layout pages and the saved design
    // carry the product's layouts.
    mCopiedExtraLayouts.clear();
    // A product with four layouts puts the first two on the two-layouts page and keeps the other
    // two in mCopiedExtraLayouts. With exactly two, mid(2) gives an empty list. With none, the
    // layout fields stay as they are.
    if (layouts.size() == 1) {
        setLayout(layouts[0], QStringLiteral("oneLayout."), QString());
        setField(QStringLiteral("nLayouts.one"), true);
    } else if (layouts.size() >= 2) {
        setLayout(layouts[0], QStringLiteral("twoLayout."), QStringLiteral("1"));
        setLayout(layouts[1], QStringLiteral("twoLayout."), QStringLiteral("2"));
        setField(QStringLiteral("nLayouts.two"), true);
        mCopiedExtraLayouts = layouts.mid(2);
    }
}

// QWizard::field() returns an invalid QVariant for an unknown name, which reads as false here and
// as 0 in fieldDouble(). A misspelled field name therefore shows up as a wrong value and not as a
// failure.
bool TemplateDesigner::fieldBool(const QString &name) const
{
    return field(name).toBool();
}

double TemplateDesigner::fieldDouble(const QString &name) const
{
    return field(name).toDouble();
}

} // namespace quorvel
