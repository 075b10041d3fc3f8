/*
 * Turns values measured on a printed target into a printer correction and keeps them as JSON
 * profiles. The command finds the calibration plug-in and opens the dialog; picking a printer
 * model refills the targets and media, and a calculation sends the entered values to the plug-in
 * and stores measurement and result together. Saving and exporting recalculate first and write
 * that stored pair, while loading a profile fills the controls and then calculates again. Targets
 * can also be painted into a PDF to print and measure. Calls on plug-in objects go through
 * guardPluginCall(), so a throwing plug-in ends as an empty list or a message.
 */
#include "PrinterCalibrationDialog.h"

#include "output/CalibrationProfile.h"
#include "output/CommandSteps_p.h"
#include "output/CommandUi.h"
#include "output/OutputCommandContext.h"
#include "output/OutputText_p.h"
#include "output/PluginLookup.h"

#include "widgets/DecimalSpinBox.h"
#include "widgets/PlainText.h"

#include <talv/plugins/ICalibrationPlugin.h>
#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/PluginGuard.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QTextEdit>
#include <QVBoxLayout>

using talv::plugins::CalibrationMeasurement;
using talv::plugins::CalibrationResult;
using talv::plugins::CalibrationTarget;

namespace quorvel {

namespace {

// One ink row of the density chart: the letter drawn in front of it and its full-strength colour.
struct Swatch
{
    const char *letter;
    QRgb color;
};

// The array order is the row order from top to bottom. drawCmykDensityTarget() counts to 4 by
// itself, so its loop has to change along with the number of entries.
const Swatch cmykSwatches[] = {
    { "C", qRgb(0, 174, 239) },
    { "M", qRgb(236, 0, 140) },
    { "Y", qRgb(255, 242, 0) },
    { "K", qRgb(0, 0, 0) },
};

// A rectangle from its first to its last pixel, both inclusive.
QRect span(int left, int top, int right, int bottom)
{
    // The two-point constructor counts both corners: span(0, 0, 99, 89) is 100 pixels wide and 90
    // high. Hence the "- 1" on right and bottom edges at the callers.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Replaces both kinds of path separator, so an id such as "a/b" becomes "a-b" and cannot point
// into another folder. Other characters stay as they are.
QString fileNamePart(QString text)
{
    text.replace(QLatin1Char('/'), QLatin1Char('-'));
    text.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return text;
}

// loadProfile() reads the five numbers back under these same keys. A key renamed on one side only
// would not give an error there: numberOr() would quietly return its fallback.
QJsonObject measurementJson(const CalibrationMeasurement &measurement)
{
    return QJsonObject { { QStringLiteral("measuredOffsetXMm"), measurement.measuredOffsetXMm },
        { QStringLiteral("measuredOffsetYMm"), measurement.measuredOffsetYMm },
        { QStringLiteral("measuredScaleX"), measurement.measuredScaleX },
        { QStringLiteral("measuredScaleY"), measurement.measuredScaleY },
        { QStringLiteral("mediaId"), measurement.mediaId },
        { QStringLiteral("printerModel"), measurement.printerModel },
        { QStringLiteral("targetId"), measurement.targetId },
        { QStringLiteral("whiteSpreadMm"), measurement.whiteSpreadMm } };
}

// A missing key and a value of another type are treated alike: both no entry and the string "1.5"
// give the fallback, and only a JSON number is taken.
double numberOr(const QJsonObject &object, const QLatin1String &key, double fallback)
{
    const QJsonValue value = object.value(key);
    return value.isDouble() ? value.toDouble() : fallback;
}

} // namespace

// Each check tells the user what is wrong and returns before the dialog is built, so the dialog
// opens only with a plug-in that names at least one printer model.
void printerCalibrationCommand(const OutputCommandContext &context)
{
    const QString title = MainWindowText::tr("Printer Calibration");
    // Declared before the dialog so that it is destroyed after it: the dialog and its media lookup
    // keep plug-in pointers obtained through this manager.
    CommandPluginHost host;
    talv::plugins::ICalibrationPlugin *plugin = findCalibrationPlugin(
        &host.manager, context.pluginFolders, QStringLiteral("com.talv.plugins.calibration.oki"));
    if (!plugin) {
        steps::critical(
            context, title, MainWindowText::tr("The printer calibration plugin is not available."));
        return;
    }
    QStringList models;
    QString thrown;
    // A throw is reported with its own text, apart from the empty list below, which comes from a
    // plug-in that works but supports nothing.
    if (!talv::plugins::guardPluginCall([&] { models = plugin->supportedPrinterModels(); }, &thrown)) {
        steps::critical(context, title, MainWindowText::tr("The printer calibration plugin failed: %1").arg(thrown));
        return;
    }
    if (models.isEmpty()) {
        steps::critical(context, title,
            MainWindowText::tr(
                "The printer calibration plugin does not expose any supported printer model."));
        return;
    }
    PrinterCalibrationDialog dialog(plugin, context.parent, context.ui, printerMediaLookup(&host.manager));
    context.dialogs().exec(&dialog);
}

// Asks for the plug-ins once and returns a function that carries its own copy of the map. The
// plug-in pointers in it are not copies, so the function may be used only as long as the manager
// keeps them valid.
PrinterMediaLookup printerMediaLookup(talv::plugins::PluginManager *manager)
{
    const QMap<QString, talv::plugins::IPrinterProfilePlugin *> byModel = printerProfilePluginsByModel(manager);
    return [byModel](const QString &model) {
        // value() gives null for a model that no profile plug-in covers, and the list then stays
        // empty.
        talv::plugins::IPrinterProfilePlugin *plugin = byModel.value(model);
        // A plug-in that throws offers no media.
        QList<talv::plugins::MediaProfile> media;
        if (plugin && !talv::plugins::guardPluginCall([&] { media = plugin->mediaProfiles(model); }))
            media.clear();
        return media;
    };
}

// Builds the controls, connects them and then runs the first fill by hand. A null plug-in is
// allowed: the lists stay empty and calculateCorrection() disables saving and exporting. A null ui
// selects the standard dialogs.
PrinterCalibrationDialog::PrinterCalibrationDialog(
    talv::plugins::ICalibrationPlugin *plugin, QWidget *parent, CommandUi *ui, PrinterMediaLookup media)
    : QDialog(parent)
    , mPlugin(plugin)
    , mUi(ui)
    , mMediaLookup(std::move(media))
{
    // Scale 1 is the neutral value that the scale boxes also start with. The calculation at the
    // end of the constructor replaces this measurement when there is a plug-in.
    mLastMeasurement.measuredScaleX = 1;
    mLastMeasurement.measuredScaleY = 1;

    setWindowTitle(tr("Printer Calibration"));
    setMinimumWidth(520);
    auto *layout = new QVBoxLayout(this);

    auto *setup = new QGroupBox(tr("Setup"), this);
    auto *setupForm = new QFormLayout(setup);
    mPrinterModel = new QComboBox(setup);
    mPrinterModel->setObjectName(QStringLiteral("printerModelCombo"));
    if (mPlugin) {
        QStringList models;
        // A throw leaves the list empty without a message here.
        talv::plugins::guardPluginCall([&] { models = mPlugin->supportedPrinterModels(); });
        mPrinterModel->addItems(models);
    }
    mTarget = new QComboBox(setup);
    mTarget->setObjectName(QStringLiteral("targetCombo"));
    mMedia = new QComboBox(setup);
    mMedia->setObjectName(QStringLiteral("mediaCombo"));
    setupForm->addRow(tr("Printer model:"), mPrinterModel);
    setupForm->addRow(tr("Calibration target:"), mTarget);
    setupForm->addRow(tr("Media profile:"), mMedia);
    layout->addWidget(setup);

    auto *measured = new QGroupBox(tr("Measured values"), this);
    auto *measuredForm = new QFormLayout(measured);
    // Three decimals let an offset be entered to a thousandth of a millimetre, to either side of
    // zero.
    mOffsetX = createMeasurementSpinBox(-100, 100, 0, 3, QStringLiteral(" mm"));
    mOffsetY = createMeasurementSpinBox(-100, 100, 0, 3, QStringLiteral(" mm"));
    // The lower bound of 0.1 keeps zero and negative scales out of the measurement passed to the
    // plug-in.
    mScaleX = createMeasurementSpinBox(0.1, 10, 1, 6, QString());
    mScaleY = createMeasurementSpinBox(0.1, 10, 1, 6, QString());
    // Signed, so one box covers both spread and choke.
    mWhiteSpread = createMeasurementSpinBox(-20, 20, 0, 3, QStringLiteral(" mm"));
    mOffsetX->setObjectName(QStringLiteral("offsetXSpin"));
    mOffsetY->setObjectName(QStringLiteral("offsetYSpin"));
    mScaleX->setObjectName(QStringLiteral("scaleXSpin"));
    mScaleY->setObjectName(QStringLiteral("scaleYSpin"));
    mWhiteSpread->setObjectName(QStringLiteral("whiteSpreadSpin"));
    measuredForm->addRow(tr("Offset X:"), mOffsetX);
    measuredForm->addRow(tr("Offset Y:"), mOffsetY);
    measuredForm->addRow(tr("Scale X:"), mScaleX);
    measuredForm->addRow(tr("Scale Y:"), mScaleY);
    measuredForm->addRow(tr("White spread/choke:"), mWhiteSpread);
    layout->addWidget(measured);

    mResult = new QTextEdit(this);
    mResult->setObjectName(QStringLiteral("resultText"));
    mResult->setReadOnly(true);
    mResult->setMinimumHeight(130);
    layout->addWidget(mResult);

    // Six actions do not fit one row of a narrow dialog: two rows of three, then Close.
    auto *actions = new QGridLayout();
    // Places each button by the number already in the grid, so the order of the calls below is the
    // order on screen. Auto-default is off so that Enter in a number box does not set off an
    // action.
    const auto actionButton = [this, actions](const QString &text, const char *name) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        // Taken before the button is added: the third button has index 2 and lands in row 0,
        // column 2, the fourth has index 3 and starts row 1.
        const int index = actions->count();
        actions->addWidget(button, index / 3, index % 3);
        return button;
    };
    QPushButton *calculate = actionButton(tr("Calculate"), "calculateButton");
    mExportTargetButton = actionButton(tr("Export Target PDF..."), "exportTargetButton");
    mImportButton = actionButton(tr("Import Profile..."), "importProfileButton");
    mLoadLocalButton = actionButton(tr("Load Local Profile..."), "loadLocalProfileButton");
    mExportProfileButton = actionButton(tr("Export Profile..."), "exportProfileButton");
    mSaveLocalButton = actionButton(tr("Save Local Profile"), "saveLocalProfileButton");
    layout->addLayout(actions);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);

    // A new model refills both lists but does not recalculate, so the result text stays until the
    // next calculation. exportProfile() and saveLocalProfile() therefore calculate again
    // themselves.
    connect(mPrinterModel, &QComboBox::currentTextChanged, this, &PrinterCalibrationDialog::updateTargets);
    connect(mPrinterModel, &QComboBox::currentTextChanged, this, &PrinterCalibrationDialog::updateMedia);
    connect(calculate, &QPushButton::clicked, this, &PrinterCalibrationDialog::calculateCorrection);
    connect(mExportTargetButton, &QPushButton::clicked, this, &PrinterCalibrationDialog::exportTargetPdf);
    connect(mImportButton, &QPushButton::clicked, this, &PrinterCalibrationDialog::importProfile);
    connect(mLoadLocalButton, &QPushButton::clicked, this, &PrinterCalibrationDialog::loadLocalProfile);
    connect(mExportProfileButton, &QPushButton::clicked, this, &PrinterCalibrationDialog::exportProfile);
    connect(mSaveLocalButton, &QPushButton::clicked, this, &PrinterCalibrationDialog::saveLocalProfile);
    // The Close button has the reject role, so a click on it arrives as rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The model list was filled before its signal was connected, so the dependent lists need this
    // first fill. The calculation follows them because it reads the selected target and medium.
    updateTargets();
    updateMedia();
    calculateCorrection();
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

PrinterCalibrationDialog::~PrinterCalibrationDialog() = default;

// Questions and messages of the dialog go through here, so a CommandUi that was passed in sees
// them all; without one the standard dialogs are used.
CommandUi &PrinterCalibrationDialog::dialogs() const
{
    return mUi ? *mUi : *CommandUi::standard();
}

void PrinterCalibrationDialog::critical(const QString &title, const QString &text)
{
    dialogs().message(QMessageBox::Critical, this, title, text);
}

// Makes one number box for a measured value. The order of the setters matters, since each works
// with what the ones before it have set.
QDoubleSpinBox *PrinterCalibrationDialog::createMeasurementSpinBox(
    double minimum, double maximum, double value, int decimals, const QString &suffix)
{
    // The dialog is only the first parent; adding the box to the form layout hands it to the group
    // box.
    auto *box = new DecimalSpinBox(this);
    // Comes first because range and value are rounded to the current number of decimals. With Qt's
    // default of 2, a value of 0.125 would lose its last digit.
    box->setDecimals(decimals);
    // Comes before the value, which would otherwise be clamped to the default range starting at 0.
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

// Asks the plug-in again for the selected model's targets and returns the first one whose id
// matches. Without a plug-in, after a throw or without a match the result is an empty target,
// whose missing options read as empty strings at the callers.
CalibrationTarget PrinterCalibrationDialog::currentTarget() const
{
    if (!mPlugin)
        return CalibrationTarget();
    const QString id = currentTargetId();
    QList<CalibrationTarget> targets;
    talv::plugins::guardPluginCall([&] { targets = mPlugin->targets(mPrinterModel->currentText()); });
    for (const CalibrationTarget &target : targets) {
        if (target.id == id)
            return target;
    }
    return CalibrationTarget();
}

// The id is stored as item data because the visible text is made of category and name. With
// nothing selected the data is invalid and the id is empty, which exportTargetPdf() takes as no
// selection.
QString PrinterCalibrationDialog::currentTargetId() const
{
    return mTarget->currentData().toString();
}

// Clears the list before anything can fail, so targets of the previous model do not stay behind
// when the plug-in is null or throws.
void PrinterCalibrationDialog::updateTargets()
{
    mTarget->clear();
    if (!mPlugin)
        return;
    QList<CalibrationTarget> targets;
    talv::plugins::guardPluginCall([&] { targets = mPlugin->targets(mPrinterModel->currentText()); });
    for (const CalibrationTarget &target : targets) {
        // Category "Position" and name "Cross" show as "Position - Cross". Both are filled in by
        // one arg() call, so a "%2" inside the category is not taken for a placeholder.
        mTarget->addItem(QIcon(), QStringLiteral("%1 - %2").arg(target.category, target.name), target.id);
        mTarget->setItemData(mTarget->count() - 1,
            plainToolTip(target.options.value(QStringLiteral("instruction")).toString()), Qt::ToolTipRole);
    }
}

// Empty when the list has no entry, which marks a profile for no particular medium.
QString PrinterCalibrationDialog::currentMediaId() const
{
    return mMedia->currentData().toString();
}

// Refills the media for the selected model; a missing lookup counts as an empty list.
void PrinterCalibrationDialog::updateMedia()
{
    mMedia->clear();
    const QList<talv::plugins::MediaProfile> media
        = mMediaLookup ? mMediaLookup(mPrinterModel->currentText()) : QList<talv::plugins::MediaProfile>();
    for (const talv::plugins::MediaProfile &medium : media) {
        // An empty id already means no medium in a profile, so an entry without an id could not be
        // told apart from that.
        if (medium.id.isEmpty())
            continue;
        // A medium without a name is listed under its id, so that no blank line appears in the
        // list.
        mMedia->addItem(medium.name.isEmpty() ? medium.id : medium.name, medium.id);
        mMedia->setItemData(mMedia->count() - 1, plainToolTip(medium.id), Qt::ToolTipRole);
    }
    // Without a media list the profile is for no medium in particular.
    mMedia->setEnabled(mMedia->count() > 0);
}

// Reads the controls, lets the plug-in compute the correction, stores both and shows the outcome.
// Profile export and saving depend on it, as they write what is stored here and not what the
// controls hold.
void PrinterCalibrationDialog::calculateCorrection()
{
    if (!mPlugin) {
        mResult->setPlainText(tr("Calibration plugin is not available."));
        mExportProfileButton->setEnabled(false);
        mSaveLocalButton->setEnabled(false);
        return;
    }
    CalibrationMeasurement measurement;
    measurement.printerModel = mPrinterModel->currentText();
    measurement.mediaId = currentMediaId();
    measurement.targetId = currentTargetId();
    measurement.measuredOffsetXMm = mOffsetX->value();
    measurement.measuredOffsetYMm = mOffsetY->value();
    measurement.measuredScaleX = mScaleX->value();
    measurement.measuredScaleY = mScaleY->value();
    measurement.whiteSpreadMm = mWhiteSpread->value();
    CalibrationResult result;
    QString thrown;
    if (!talv::plugins::guardPluginCall([&] { result = mPlugin->applyMeasurement(measurement); }, &thrown)) {
        // Turns a throw into an ordinary failed result, so errors are shown in one way below. This
        // depends on a newly made CalibrationResult not counting as a success.
        result = CalibrationResult();
        result.errors.append(tr("The calibration plug-in failed: %1").arg(thrown));
    }
    // Stored as a pair and also on failure: exportProfile() and saveLocalProfile() look at
    // mLastResult.success right after calling this method, and an older success must not answer
    // for new values.
    mLastMeasurement = measurement;
    mLastResult = result;

    const bool ok = result.success;
    // Only a successful result may be written to a profile, so both buttons follow it.
    mExportProfileButton->setEnabled(ok);
    mSaveLocalButton->setEnabled(ok);
    if (!ok) {
        mResult->setPlainText(result.errors.join(QLatin1Char('\n')));
        return;
    }
    QStringList lines;
    const CalibrationTarget target = currentTarget();
    const QString instruction = target.options.value(QStringLiteral("instruction")).toString();
    const QString measurementHint = target.options.value(QStringLiteral("measurement")).toString();
    if (!instruction.isEmpty())
        lines << instruction;
    if (!measurementHint.isEmpty())
        lines << measurementHint;
    // The blank line separates the hints from the numbers and is left out when the target has no
    // hints.
    if (!lines.isEmpty())
        lines << QString();
    // Fixed notation with the precision of the input boxes: an offset of 0.5 reads 0.500 and a
    // scale of 1 reads 1.000000.
    lines << tr("Correction offset X: %1 mm").arg(result.offsetXMm, 0, 'f', 3)
          << tr("Correction offset Y: %1 mm").arg(result.offsetYMm, 0, 'f', 3)
          << tr("Correction scale X: %1").arg(result.scaleX, 0, 'f', 6)
          << tr("Correction scale Y: %1").arg(result.scaleY, 0, 'f', 6)
          << tr("White spread/choke: %1 mm").arg(result.whiteSpreadMm, 0, 'f', 3) << QString()
          << tr("Profile options:");
    // The metadata comes out sorted by key. A value with no text form, such as a nested map, shows
    // as the key with nothing after the equals sign.
    for (auto it = result.metadata.constBegin(); it != result.metadata.constEnd(); ++it)
        lines << QStringLiteral("%1=%2").arg(it.key(), it.value().toString());
    // Set as plain text, so markup in plug-in strings is shown literally.
    mResult->setPlainText(lines.join(QLatin1Char('\n')));
}

// Paints the selected target on one A4 page. The file is replaced only by commit() at the end; the
// early returns leave the save file uncommitted, and what was written is dropped.
void PrinterCalibrationDialog::exportTargetPdf()
{
    const QString title = tr("Export Calibration Target");
    const QString id = currentTargetId();
    if (id.isEmpty()) {
        critical(title, tr("No calibration target is selected."));
        return;
    }
    // Model "Model A" with target "position-crosshair" suggests
    // "model-a-position-crosshair-target.pdf".
    const QString suggested
        = QStringLiteral("%1-%2-target.pdf")
              .arg(mPrinterModel->currentText().toLower().replace(QLatin1Char(' '), QLatin1Char('-')), id);
    const QString path
        = dialogs().saveFileName(this, title, suggested, tr("PDF files (*.pdf);;All files (*)"));
    // An empty path means the user cancelled, which needs no message.
    if (path.isEmpty())
        return;

    // Written through a save file, so a failed export leaves an earlier PDF as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        critical(title, tr("Could not write the calibration target PDF."));
        return;
    }
    {
        // Writer and painter live in their own block, so both are gone before the file is flushed
        // and committed. The painter is declared after the writer and is therefore destroyed
        // first.
        QPdfWriter writer(&file);
        // The pixel distances below are meant for 300 dots per inch, where a millimetre is about
        // 11.8 pixels. Page size and margins are set before begin() so that they apply to the
        // first page.
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        QPainter painter;
        if (!painter.begin(&writer)) {
            critical(title, tr("Could not write the calibration target PDF."));
            return;
        }
        // Width and height cover the area inside the margins: 186 by 273 mm, or roughly 2200 by
        // 3220 pixels. The painter's origin is the corner of that area.
        const int w = writer.width();
        const int h = writer.height();
        painter.fillRect(0, 0, w, h, Qt::white);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::black);

        QFont font = painter.font();
        font.setPointSize(14);
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        // The text bands are fixed pixel rows: title 0 to 89, medium 80 to 149, instruction 145 to
        // 254, and the target from 280. At 14 points the title is about 58 pixels high, so it fits
        // its band; the small overlaps lie at the edges of the bands.
        painter.drawText(span(0, 0, w - 1, 89), Qt::AlignLeft | Qt::AlignVCenter,
            tr("%1 - %2").arg(mPrinterModel->currentText(), mTarget->currentText()));
        font.setPointSize(9);
        font.setWeight(QFont::Normal);
        painter.setFont(font);
        painter.drawText(span(0, 80, w - 1, 149), Qt::AlignLeft | Qt::AlignVCenter,
            tr("Media profile: %1").arg(mMedia->currentText()));
        const QString instruction = currentTarget().options.value(QStringLiteral("instruction")).toString();
        if (!instruction.isEmpty())
            painter.drawText(
                span(0, 145, w - 1, 254), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, instruction);

        const QRect area = span(0, 280, w - 1, h - 1);
        // An id not named here is drawn as the CMYK chart, so a target of a new kind needs its own
        // branch.
        if (id == QLatin1String("position-crosshair"))
            drawPositionTarget(painter, area);
        else if (id == QLatin1String("density-white-ramp"))
            drawWhiteDensityTarget(painter, area);
        else
            drawCmykDensityTarget(painter, area);
        // Ended by hand instead of by the destructor, because only the call returns whether
        // finishing the PDF worked.
        if (!painter.end()) {
            file.cancelWriting();
            critical(title, tr("Could not write the calibration target PDF."));
            return;
        }
    }
    // Flushed first: commit() misses a failed flush and would keep a cut-off file.
    if (!file.flush() || !file.commit()) {
        file.cancelWriting();
        critical(title, tr("Could not write the calibration target PDF."));
    }
}

// Draws a centred cross with a circle inside a thin frame, against which the offset of the print
// is measured. Sizes follow the shorter side, so the cross fits in both directions.
void PrinterCalibrationDialog::drawPositionTarget(QPainter &painter, const QRect &area) const
{
    const int left = area.left();
    const int top = area.top();
    const int right = area.right();
    const int bottom = area.bottom();
    const int size = qMin(right - left + 1, bottom - top + 1);
    // The two arms together span half of the shorter side and the circle a quarter: a size of 2200
    // gives arms of 550 and a radius of 275.
    const int arm = size / 4;
    const int radius = size / 8;
    // Integer midpoint: edges 0 and 2199 give 1099, half a pixel before the exact centre.
    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;

    // Saved and restored so that the pens and the brush set here do not reach the caller's
    // painter.
    painter.save();
    // Six pixels are about half a millimetre at 300 dots per inch; the frame drawn next uses a
    // thinner pen.
    painter.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(cx - arm, cy, cx + arm, cy);
    painter.drawLine(cx, cy - arm, cx, cy + arm);
    painter.drawEllipse(QRect(cx - radius, cy - radius, 2 * radius, 2 * radius));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(span(left + 20, top + 20, right - 20, bottom - 20));
    painter.drawLine(left + 20, top + 20, left + 160, top + 20);
    painter.drawLine(left + 20, top + 20, left + 20, top + 160);
    painter.drawText(span(left + 30, top + 30, right - 30, bottom - 30), Qt::AlignLeft | Qt::AlignTop,
        tr("Measure X/Y offset from printed center lines."));
    painter.restore();
}

// Draws ten outlined patches in a row, labelled 10% to 100%, under a heading 80 pixels high.
void PrinterCalibrationDialog::drawWhiteDensityTarget(QPainter &painter, const QRect &area) const
{
    const int left = area.left();
    const int top = area.top();
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.drawText(span(left, top, area.right(), top + 79), Qt::AlignLeft | Qt::AlignVCenter,
        tr("White density ramp - outlined for visibility on screen/PDF."));
    // Divided by 11 for ten patches, so about one cell stays free on the right. A width of 2200
    // gives cells of 200.
    const int cell = area.width() / 11;
    const int quarter = area.height() / 4;
    for (int i = 1; i <= 10; ++i) {
        // With cells of 200 the first patch covers 0 to 191 and the second starts at 200, a gap of
        // 8 pixels. From top + 120 to top + 119 + quarter is exactly a quarter of the area high.
        const QRect patch
            = span(left + (i - 1) * cell, top + 120, left + (i - 1) * cell + cell - 9, top + 119 + quarter);
        // A higher percentage gives a darker gray: 233 at 10% and 125 at 100%, so the steps can be
        // told apart and the black label stays readable.
        const int gray = 245 - 12 * i;
        painter.setBrush(QColor(gray, gray, gray));
        painter.drawRect(patch);
        painter.drawText(patch, Qt::AlignCenter, QStringLiteral("%1%").arg(10 * i));
    }
    painter.restore();
}

// Draws one row for each ink, its letter in the first cell and ten steps from 10% to 100% behind
// it.
void PrinterCalibrationDialog::drawCmykDensityTarget(QPainter &painter, const QRect &area) const
{
    const int left = area.left();
    const int height = area.height();
    // Rows repeat every sixth of the height and fill half of that. For a height of 1800 the rows
    // start at 100, 400, 700 and 1000 and are 150 high, so the last one ends well inside the area.
    const int pitch = height / 6;
    const int first = height / 18;
    const int rowHeight = height / 12;
    // Eleven cells: one for the letter and ten for the steps.
    const int cell = area.width() / 11;
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    for (int k = 0; k < 4; ++k) {
        const int rowTop = area.top() + first + k * pitch;
        const int rowBottom = rowTop + rowHeight - 1;
        painter.setBrush(Qt::NoBrush);
        painter.drawText(span(left, rowTop, left + cell - 1, rowBottom), Qt::AlignCenter,
            QString::fromLatin1(cmykSwatches[k].letter));
        for (int j = 1; j <= 10; ++j) {
            // Starts at cell j, not j - 1, because cell 0 holds the letter. The - 9 leaves a gap
            // of 8 pixels before the next patch.
            const QRect patch = span(left + j * cell, rowTop, left + (j + 1) * cell - 9, rowBottom);
            QColor color = QColor::fromRgb(cmykSwatches[k].color);
            // The tint comes from transparency over the page filled with white: C at 50% comes out
            // near 128, 215, 247. The float divisor matters, as whole-number division would give 0
            // for each step below the last.
            color.setAlphaF(j / 10.0f);
            painter.setBrush(color);
            painter.drawRect(patch);
            painter.drawText(patch, Qt::AlignCenter, QStringLiteral("%1%").arg(10 * j));
        }
    }
    painter.restore();
}

// May be empty when no data folder can be found; both callers check for that before building a
// path, as a bare file name would refer to the current directory.
QString PrinterCalibrationDialog::localProfileDirectoryPath() const
{
    return calibrationProfilesFolder();
}

// Built from the stored measurement and not from the controls, so the name fits the content
// written. "Model A" without a medium and with target "position-crosshair" gives
// "model-a-default-position-crosshair-calibration.json". The same combination gives the same name,
// so saving it locally again replaces the earlier profile.
QString PrinterCalibrationDialog::defaultProfileFileName() const
{
    QString model = mLastMeasurement.printerModel.toLower();
    model.replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString target
        = mLastMeasurement.targetId.isEmpty() ? QStringLiteral("calibration") : mLastMeasurement.targetId;
    const QString media
        = mLastMeasurement.mediaId.isEmpty() ? QStringLiteral("default") : mLastMeasurement.mediaId;
    return QStringLiteral("%1-%2-%3-calibration.json")
        .arg(fileNamePart(model), fileNamePart(media), fileNamePart(target));
}

// Takes measurement and correction from the last calculation but the target's details from the
// current selection. It therefore belongs after a calculateCorrection() for that selection, which
// both export and save run first.
QJsonObject PrinterCalibrationDialog::profileJson() const
{
    const CalibrationTarget target = currentTarget();
    // The correction is written for readers of the profile; loadProfile() takes only the measured
    // numbers from the file and has the plug-in compute the correction again.
    return QJsonObject {
        { QStringLiteral("correction"),
            QJsonObject { { QStringLiteral("offsetXMm"), mLastResult.offsetXMm },
                { QStringLiteral("offsetYMm"), mLastResult.offsetYMm },
                { QStringLiteral("scaleX"), mLastResult.scaleX },
                { QStringLiteral("scaleY"), mLastResult.scaleY },
                { QStringLiteral("whiteSpreadMm"), mLastResult.whiteSpreadMm } } },
        { QStringLiteral("format"), QStringLiteral("TALV_CALIBRATION_PROFILE") },
        { QStringLiteral("measurement"), measurementJson(mLastMeasurement) },
        { QStringLiteral("mediaId"), mLastMeasurement.mediaId },
        { QStringLiteral("printerModel"), mLastMeasurement.printerModel },
        { QStringLiteral("profileOptions"), QJsonObject::fromVariantMap(mLastResult.metadata) },
        { QStringLiteral("schemaVersion"), QStringLiteral("1.0") },
        { QStringLiteral("target"),
            QJsonObject { { QStringLiteral("category"), target.category },
                { QStringLiteral("id"), target.id }, { QStringLiteral("name"), target.name },
                { QStringLiteral("options"), QJsonObject::fromVariantMap(target.options) },
                { QStringLiteral("supportedModels"), QJsonArray::fromStringList(target.supportedModels) } } },
        { QStringLiteral("targetId"), mLastMeasurement.targetId },
    };
}

// Shows its own message on failure, so callers need the return value only to decide whether to
// announce success.
bool PrinterCalibrationDialog::writeProfile(const QString &path, const QString &title)
{
    // The whole profile or nothing: a failed write keeps the earlier file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        critical(title, tr("Could not write the calibration profile."));
        return false;
    }
    // write() may return -1 or fewer bytes than given, so its result is compared with the full
    // size below.
    const QByteArray bytes = QJsonDocument(profileJson()).toJson(QJsonDocument::Indented);
    // Flushed first: commit() misses a failed flush and would keep a cut-off file.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        file.cancelWriting();
        critical(title, tr("Could not write the calibration profile."));
        return false;
    }
    return true;
}

// Checks the file step by step and tells the first problem it finds. The model is handled before
// target and medium because their lists depend on it, and the numbers are set only after all three
// are accepted.
bool PrinterCalibrationDialog::loadProfile(const QString &path, const QString &title)
{
    bool opened = false;
    // The flag tells a file that could not be opened from one that was read but holds no usable
    // profile; the two get different messages.
    const QJsonObject profile = readJsonObjectFile(path, &opened);
    if (!opened) {
        critical(title, tr("Could not read the calibration profile."));
        return false;
    }
    if (!isCalibrationProfile(profile)) {
        critical(title, tr("Unsupported calibration profile format."));
        return false;
    }
    // A missing object reads as an empty one, and each number then takes its fallback.
    const QJsonObject measurement = profile.value(QLatin1String("measurement")).toObject();
    const int modelIndex = mPrinterModel->findText(
        readCalibrationPrinterModel(profile), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (modelIndex < 0) {
        critical(title, tr("The calibration profile printer model is not supported by the current plugin."));
        return false;
    }
    {
        // Without the blocker a changed model would refill the lists through its signal and again
        // through the calls below. The explicit calls are still needed, because selecting the
        // model that is already current sends no signal.
        const QSignalBlocker blocker(mPrinterModel);
        mPrinterModel->setCurrentIndex(modelIndex);
    }
    updateTargets();
    updateMedia();
    // Searches the ids that updateTargets() stored as item data, not the visible texts.
    const int targetIndex = mTarget->findData(
        readCalibrationTargetId(profile), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (targetIndex < 0) {
        critical(title, tr("The calibration profile target is not supported by the selected printer model."));
        return false;
    }
    mTarget->setCurrentIndex(targetIndex);
    // A profile for a medium the printer does not list could never be offered for a job.
    const QString mediaId = readCalibrationMediaId(profile);
    const int mediaIndex = mMedia->findData(mediaId, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An empty id passes, as it marks a profile for no particular medium; only a named medium has
    // to be in the list.
    if (!mediaId.isEmpty() && mediaIndex < 0) {
        critical(title,
            tr("The calibration profile is for the medium \"%1\", which the selected printer model does not list.")
                .arg(mediaId));
        return false;
    }
    if (mediaIndex >= 0)
        mMedia->setCurrentIndex(mediaIndex);
    // The fallbacks are the values the boxes start with. setValue() clamps to the box's range, so
    // an offset of 500 in the file becomes 100 mm.
    mOffsetX->setValue(numberOr(measurement, QLatin1String("measuredOffsetXMm"), 0));
    mOffsetY->setValue(numberOr(measurement, QLatin1String("measuredOffsetYMm"), 0));
    mScaleX->setValue(numberOr(measurement, QLatin1String("measuredScaleX"), 1));
    mScaleY->setValue(numberOr(measurement, QLatin1String("measuredScaleY"), 1));
    mWhiteSpread->setValue(numberOr(measurement, QLatin1String("whiteSpreadMm"), 0));
    // Shows the result for the loaded values and updates the buttons, so a measurement that the
    // plug-in rejects now cannot be exported.
    calculateCorrection();
    return true;
}

void PrinterCalibrationDialog::importProfile()
{
    const QString title = tr("Import Calibration Profile");
    const QString path = dialogs().openFileName(
        this, title, QString(), tr("Calibration profiles (*.json);;JSON files (*.json);;All files (*)"));
    // The return value is not needed, since loadProfile() reports its own failures.
    if (!path.isEmpty())
        loadProfile(path, title);
}

void PrinterCalibrationDialog::loadLocalProfile()
{
    const QString title = tr("Load Local Calibration Profile");
    const QString folder = localProfileDirectoryPath();
    if (folder.isEmpty()) {
        critical(title, tr("Could not locate the application data directory."));
        return;
    }
    // Gives bare file names sorted by name. A folder that does not exist yet also gives an empty
    // list, so it leads to the same message as an empty one.
    const QStringList files = QDir(folder).entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        dialogs().message(
            QMessageBox::Information, this, title, tr("No local calibration profile has been saved yet."));
        return;
    }
    bool ok = false;
    const QString chosen = dialogs().item(this, title, tr("Calibration profile:"), files, 0, &ok);
    if (!ok || chosen.isEmpty())
        return;
    // The chosen entry is only a name, so the folder is put in front of it again.
    loadProfile(QDir(folder).filePath(chosen), title);
}

// Calculates first, so the file matches what the controls show even if Calculate was not pressed
// after the last change. On failure the errors are already in the result field and no file is
// asked for.
void PrinterCalibrationDialog::exportProfile()
{
    calculateCorrection();
    if (!mLastResult.success)
        return;
    const QString title = tr("Export Calibration Profile");
    const QString path = dialogs().saveFileName(this, title, defaultProfileFileName(),
        tr("Calibration profiles (*.json);;JSON files (*.json);;All files (*)"));
    if (!path.isEmpty())
        writeProfile(path, title);
}

void PrinterCalibrationDialog::saveLocalProfile()
{
    // Has to come before the file name and the profile are built, as both use the stored
    // measurement.
    calculateCorrection();
    if (!mLastResult.success)
        return;
    const QString title = tr("Save Calibration Profile");
    const QString folder = localProfileDirectoryPath();
    if (folder.isEmpty()) {
        critical(title, tr("Could not locate the application data directory."));
        return;
    }
    // mkpath() creates missing parent folders too and also succeeds when the folder is already
    // there.
    if (!QDir().mkpath(folder)) {
        critical(title, tr("Could not create the calibration profile directory."));
        return;
    }
    const QString path = QDir(folder).filePath(defaultProfileFileName());
    // Only a completed write is announced; writeProfile() has already told of a failed one.
    if (writeProfile(path, title))
        dialogs().message(
            QMessageBox::Information, this, title, tr("Saved calibration profile:\n%1").arg(path));
}

} // namespace quorvel
