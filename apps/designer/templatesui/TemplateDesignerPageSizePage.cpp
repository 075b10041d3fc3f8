#include "templatesui/TemplateDesignerPageSizePage.h"

#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "model/Settings.h"
#include "templates/Db.h"

namespace quorvel {

namespace {

// Indexed by the preferred page-size family.
const QStringList defaultPaperNames = { QStringLiteral("A4"), QStringLiteral("US Letter") };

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

    pageSizeCombo->insertItem(0, otherText());
    pageSizeCombo->insertItem(1, rollText());
    pageSizeCombo->insertItems(2, model::Db::paperNames());

    const QString defaultName = defaultPaperNames.value(model::Settings::preferedPageSizeFamily());
    const int defaultIndex = pageSizeCombo->findText(defaultName);
    if (defaultIndex >= 2)
        pageSizeCombo->setCurrentIndex(defaultIndex);

    const model::Units units = model::Settings::units();
    const double maximum = maxPageSize[units.toEnum()];
    for (QDoubleSpinBox *spin : { wSpin, hSpin, rollWSpin }) {
        designerpage::setLengthUnits(spin, units);
        spin->setRange(0, maximum);
        spin->setValue(0);
    }
    // Only the boxes at first; the labels follow the later choices.
    const bool isOther = pageSizeCombo->currentText() == otherText();
    const bool isRoll = pageSizeCombo->currentText() == rollText();
    wSpin->setEnabled(isOther || isRoll);
    hSpin->setEnabled(isOther || isRoll);
    rollWSpin->setEnabled(isRoll);
    if (!isOther)
        setPaperSize(pageSizeCombo->currentText());

    registerField(QStringLiteral("pageSize.pageSize"), pageSizeCombo, "currentText",
        SIGNAL(currentTextChanged(QString)));
    registerField(QStringLiteral("pageSize.w"), wSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("pageSize.h"), hSpin, "value", SIGNAL(valueChanged(double)));
    registerField(QStringLiteral("pageSize.rollW"), rollWSpin, "value", SIGNAL(valueChanged(double)));

    connect(pageSizeCombo, &QComboBox::currentTextChanged, this, &TemplateDesignerPageSizePage::onComboChanged);
}

void TemplateDesignerPageSizePage::initializePage() { }

void TemplateDesignerPageSizePage::cleanupPage() { }

QString TemplateDesignerPageSizePage::otherText()
{
    return tr("Other");
}

QString TemplateDesignerPageSizePage::rollText()
{
    return tr("Roll");
}

QString TemplateDesignerPageSizePage::paperIdFromName(const QString &name)
{
    if (!model::Db::paperNames().contains(name)) {
        if (name == otherText())
            return QStringLiteral("other");
        if (name == rollText())
            return QStringLiteral("roll");
    }
    return model::Db::lookupPaperIdFromName(name);
}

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
    const QString text = pageSizeCombo->currentText();
    if (text != otherText() && text != rollText())
        setPaperSize(text);
    if (text != rollText())
        rollWSpin->setValue(0);
    enableSizeBoxes();
}

void TemplateDesignerPageSizePage::setPaperSize(const QString &name)
{
    const model::Units units = model::Settings::units();
    const model::Paper paper = model::Db::lookupPaperFromName(name);
    wSpin->setValue(paper.width().inUnits(units));
    hSpin->setValue(paper.height().inUnits(units));
}

void TemplateDesignerPageSizePage::enableSizeBoxes()
{
    const QString text = pageSizeCombo->currentText();
    const bool isOther = text == otherText();
    const bool isRoll = text == rollText();
    for (QWidget *widget : { static_cast<QWidget *>(wLabel), static_cast<QWidget *>(wSpin),
             static_cast<QWidget *>(hLabel), static_cast<QWidget *>(hSpin) })
        widget->setEnabled(isOther || isRoll);
    rollWLabel->setEnabled(isRoll);
    rollWSpin->setEnabled(isRoll);
}

} // namespace quorvel
