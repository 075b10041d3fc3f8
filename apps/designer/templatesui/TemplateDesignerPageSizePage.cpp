/*
 * Lets the user pick the sheet and publishes its size as wizard fields in the display unit, from
 * which the item and layout pages take their bounds. The combo box shows translated names but
 * carries paper ids, and the code decides by id. The constructor preselects a paper and fills the
 * boxes; afterwards onComboChanged() keeps size, roll width and enabled state in line with the
 * entry. The static functions translate between entry text and id.
 */
#include "templatesui/TemplateDesignerPageSizePage.h"

#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "model/Settings.h"
#include "templates/Db.h"

namespace quorvel {

namespace {

// Indexed by the preferred page-size family. Papers are found by id: their names are translated.
const QStringList defaultPaperIds = { QStringLiteral("A4"), QStringLiteral("US-Letter") };

// These ids are the data of the two special entries; paperNameFromId() compares with the same
// words spelled out, so both places must change together.
const QString kOtherId = QStringLiteral("other");
const QString kRollId = QStringLiteral("roll");

// Largest page dimension, indexed by the display unit.
constexpr double maxPageSize[] = {
    5000, // pt
    70,   // in
    1800, // mm
    180,  // cm
    420,  // pc
};

} // namespace

TemplateDesignerPageSizePage::TemplateDesignerPageSizePage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Page Size"));
    setSubTitle(tr("Please select the product page size."));

    designerpage::setupInnerForm(this, this);

    // Each entry's data is its paper id, which the page goes by; the text is for the eye.
    pageSizeCombo->addItem(otherText(), kOtherId);
    // The special entries have to stay first: the choice of the default below counts on papers
    // starting at index 2.
    pageSizeCombo->addItem(rollText(), kRollId);
    for (const model::Paper &paper : model::Db::papers())
        pageSizeCombo->addItem(paper.name(), paper.id());

    // value() gives an empty string for an index outside the list, where [] would not check it.
    const QString defaultId = defaultPaperIds.value(model::Settings::preferedPageSizeFamily());
    const int defaultIndex = pageSizeCombo->findData(defaultId);
    // findData() answers -1 for an id that is not listed. The combo box then stays on its first
    // entry, "Other".
    if (defaultIndex >= 2)
        pageSizeCombo->setCurrentIndex(defaultIndex);

    const model::Units units = model::Settings::units();
    // The array's order must match the values of the units' enum, and a new unit needs an entry
    // here, as the index is not checked.
    const double maximum = maxPageSize[units.toEnum()];
    for (QDoubleSpinBox *spin : { wSpin, hSpin, rollWSpin }) {
        designerpage::setLengthUnits(spin, units);
        // The range comes before any paper size is entered, since setValue() would cut the size to
        // the box's old limit.
        spin->setRange(0, maximum);
        spin->setValue(0);
    }
    // Only the boxes at first; the labels follow the later choices.
    const QString id = pageSizeCombo->currentData().toString();
    const bool isOther = id == kOtherId;
    const bool isRoll = id == kRollId;
    wSpin->setEnabled(isOther || isRoll);
    hSpin->setEnabled(isOther || isRoll);
    rollWSpin->setEnabled(isRoll);
    // The combo box is connected only at the end of the constructor, so choosing the default entry
    // above has not filled in the size.
    if (!isOther)
        setPaperSize(id);

    // A combo box's default field property is its index. The text is registered instead, and
    // paperIdFromName() turns such a text into an id.
    registerField(QStringLiteral("pageSize.pageSize"), pageSizeCombo, "currentText",
        SIGNAL(currentTextChanged(QString)));
    registerField(QStringLiteral("pageSize.w"), wSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("pageSize.h"), hSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("pageSize.rollW"), rollWSpin, "value", SIGNAL(valueChanged(double)));

    connect(pageSizeCombo, &QComboBox::currentTextChanged, this, &TemplateDesignerPageSizePage::onComboChanged);
}

void TemplateDesignerPageSizePage::initializePage() { }

// Keeps the chosen paper and sizes on Back, where QWizardPage's own version would reset the
// fields.
void TemplateDesignerPageSizePage::cleanupPage() { }

QString TemplateDesignerPageSizePage::otherText()
{
    return tr("Other");
}

QString TemplateDesignerPageSizePage::rollText()
{
    return tr("Roll");
}

// Asks the database first, so a paper that is really called "Other" or "Roll" wins over the
// special entry. The comparison uses the translated texts, so the name must come from the same
// language.
QString TemplateDesignerPageSizePage::paperIdFromName(const QString &name)
{
    if (!model::Db::paperNames().contains(name)) {
        if (name == otherText())
            return kOtherId;
        if (name == rollText())
            return kRollId;
    }
    return model::Db::lookupPaperIdFromName(name);
}

// The reverse of paperIdFromName(), with the same precedence: a database paper whose id is "other"
// or "roll" is found before the special entry.
QString TemplateDesignerPageSizePage::paperNameFromId(const QString &id)
{
    if (!model::Db::isPaperIdKnown(id)) {
        if (id == QLatin1String("other"))
            return otherText();
        if (id == QLatin1String("roll"))
            return rollText();
    }
    return model::Db::lookupPaperNameFromId(id);
}

void TemplateDesignerPageSizePage::onComboChanged()
{
    const QString id = pageSizeCombo->currentData().toString();
    // "Other" and "Roll" leave the boxes as they are, so the size of the paper chosen before
    // becomes the starting point for editing.
    if (id != kOtherId && id != kRollId)
        setPaperSize(id);
    // Only a roll has a roll width; clearing it keeps an old width from staying in the
    // pageSize.rollW field after a change to another entry.
    if (id != kRollId)
        rollWSpin->setValue(0);
    enableSizeBoxes();
}

// Enters the paper's size converted to the display unit; a width of 612 pt becomes 8.5 in inches.
// The boxes round to their decimals and cut at their maximum.
void TemplateDesignerPageSizePage::setPaperSize(const QString &paperId)
{
    const model::Units units = model::Settings::units();
    const model::Paper paper = model::Db::lookupPaperFromId(paperId);
    wSpin->setValue(paper.width().inUnits(units));
    hSpin->setValue(paper.height().inUnits(units));
}

// A named paper fixes width and height, so those boxes are open only for "Other" and "Roll".
// Disabled boxes still hold the size that the wizard fields report.
void TemplateDesignerPageSizePage::enableSizeBoxes()
{
    const QString id = pageSizeCombo->currentData().toString();
    const bool isOther = id == kOtherId;
    const bool isRoll = id == kRollId;
    for (QWidget *widget : { static_cast<QWidget *>(wLabel), static_cast<QWidget *>(wSpin),
             static_cast<QWidget *>(hLabel), static_cast<QWidget *>(hSpin) })
        widget->setEnabled(isOther || isRoll);
    rollWLabel->setEnabled(isRoll);
    rollWSpin->setEnabled(isRoll);
}

} // namespace quorvel
