#pragma once

#include "model/ColorNode.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelTextObject.h"
#include "model/SpotColor.h"
#include "model/WhiteInkSettings.h"
#include "templates/Template.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

namespace prepresstest {

// Millimetres as the label core holds them, in points.
quorvel::model::Distance mm(double value);
quorvel::model::Distance pt(double value);

// A sheet of wMm x hMm rectangular labels, nx across and ny down, gapMm apart, starting at
// (marginMm, marginMm) on a page just large enough. With one label and no margin the page is
// the label.
quorvel::model::Template rectSheet(double wMm, double hMm, int nx = 1, int ny = 1, double gapMm = 0,
    double marginMm = 0, double radiusMm = 0);
// The same with the first label at (leftMm, topMm) and as much room right of and below the last.
quorvel::model::Template offsetSheet(
    double wMm, double hMm, int nx, int ny, double gapMm, double leftMm, double topMm, double radiusMm = 0);

// A document on the template (a 50 x 30 mm single label by default), without objects.
std::unique_ptr<quorvel::model::Model> document(const quorvel::model::Template &tmplate = rectSheet(50, 30));

quorvel::model::SpotColor spot(const QString &library, const QString &name, double tint = 100,
    const QColor &alternate = QColor(200, 16, 46), bool overprint = false);

// An opaque colour node, optionally carrying a spot ink.
quorvel::model::ColorNode color(const QColor &rgb);
quorvel::model::ColorNode spotNode(const quorvel::model::SpotColor &spot, const QColor &rgb = Qt::black);

// A box in label points with the given fill and no outline (a transparent line of width 0),
// added on top of the document's objects; the document owns it.
quorvel::model::ModelBoxObject *addBox(quorvel::model::Model &model, double x, double y, double w, double h,
    const quorvel::model::ColorNode &fill = color(Qt::black));

// A text object in label points (DejaVu Sans, 10 pt), on top of the document's objects.
quorvel::model::ModelTextObject *addText(
    quorvel::model::Model &model, double x, double y, const QString &text);

quorvel::model::WhiteInkSettings white(
    bool printWhite, bool mask = false, bool underprint = false, bool exclude = false, double density = 100);

// The smallest rectangle holding every pixel above 0 of a Grayscale8 image (null when none).
QRect inkedRect(const QImage &mask);
// The pixel value of a Grayscale8 image.
int gray(const QImage &mask, int x, int y);
int maxGray(const QImage &mask);

} // namespace prepresstest
