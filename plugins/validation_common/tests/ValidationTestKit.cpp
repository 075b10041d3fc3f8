/*
 * Helpers for validator tests, in two groups. One puts barcode, image and line objects with fixed
 * settings into a model and returns them, so that a test can go on changing them. The other turns
 * a finished report into plain lists, or picks one issue out of it, for comparison.
 */
#include "ValidationTestKit.h"

#include "barcode/Backends.h"

namespace validationtest {

using namespace quorvel::model;

// Goes to points and back with the same factor that toMm() divides by, so an expected value
// carries the same rounding as a measured one.
double coreMm(double value)
{
    return mm(value).pt() / 2.83464566929;
}

ModelBarcodeObject *addBarcode(
    Model &model, const QString &backendId, const QString &styleId, const QString &data)
{
    auto *object = new ModelBarcodeObject(mm(5), mm(5), mm(40), mm(20), false,
        quorvel::barcode::Backends::style(backendId, styleId), true, true, data, ColorNode(QColor(Qt::black)),
        QTransform());
    model.addObject(object);
    return object;
}

// Pixels and millimetres are given separately, which lets a test set the resolution: 100 pixels
// over 25.4 mm make 100 dpi.
ModelImageObject *addImage(Model &model, const QSize &pixels, double wMm, double hMm)
{
    QImage image(pixels, QImage::Format_RGB32);
    // A new QImage has undefined content until it is filled.
    image.fill(Qt::gray);
    auto *object = new ModelImageObject(mm(0), mm(0), mm(wMm), mm(hMm), false, QStringLiteral("photo.png"),
        image, QTransform(), false, pt(0), pt(0), 0.5, ColorNode(QColor(Qt::black)));
    model.addObject(object);
    return object;
}

ModelLineObject *addLine(Model &model, double x, double y, double dx, double dy)
{
    auto *object = new ModelLineObject(mm(x), mm(y), mm(dx), mm(dy), pt(1), ColorNode(QColor(Qt::black)));
    model.addObject(object);
    return object;
}

// Keeps the report's order and repeats a code for each issue that has it.
QStringList codes(const talv::plugins::ValidationReport &report)
{
    QStringList list;
    for (const talv::plugins::ValidationIssue &issue : report.issues)
        list.append(issue.code);
    return list;
}

// An error with code "X" for the whole document and the message "m" reads "2 X -1: m". All four
// texts are filled in by one arg() call, so a "%1" inside a message stays as it is.
QStringList lines(const talv::plugins::ValidationReport &report)
{
    QStringList list;
    for (const talv::plugins::ValidationIssue &issue : report.issues)
        list.append(QStringLiteral("%1 %2 %3: %4")
                        .arg(QString::number(issue.severity), issue.code, QString::number(issue.objectIndex),
                            issue.message));
    return list;
}

// Returns a copy of the first match. Without a match it is a default-made issue, so a test should
// compare the code as well.
talv::plugins::ValidationIssue issue(const talv::plugins::ValidationReport &report, const QString &code)
{
    for (const talv::plugins::ValidationIssue &candidate : report.issues) {
        if (candidate.code == code)
            return candidate;
    }
    return talv::plugins::ValidationIssue();
}

} // namespace validationtest
