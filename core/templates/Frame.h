#pragma once

#include "templates/Distance.h"
#include "templates/Layout.h"
#include "templates/Point.h"
#include "templates/Units.h"

#include <QList>
#include <QPainterPath>
#include <QString>

class QDebug;

namespace quorvel::model {

class Markup;

// The shape of one label on a product template, the grids in which it repeats on the sheet
// and the guides drawn on it. Paths are in label coordinates (origin at the top-left corner of
// the label's bounding box, y down); origins are in sheet coordinates.
class Frame
{
public:
    explicit Frame(const QString &id);
    virtual ~Frame();
    Frame &operator=(const Frame &) = delete;

    // A deep copy of the same kind; the caller owns it.
    virtual Frame *clone() const = 0;
    virtual Distance w() const = 0;
    virtual Distance h() const = 0;
    // Only frames whose height is chosen per document accept a new height.
    virtual bool setH(Distance h);
    virtual QString sizeDescription(const Units &units) const = 0;
    // Same kind and sizes within EPSILON.
    virtual bool isSimilarTo(const Frame &other) const = 0;
    // The label outline.
    virtual const QPainterPath &path() const = 0;
    // The area printing may paint: the outline grown by the waste.
    virtual const QPainterPath &clipPath() const = 0;
    // The outline inset by the margins.
    virtual QPainterPath marginPath(Distance xSize, Distance ySize) const = 0;
    virtual void print(QDebug &dbg) const = 0;

    QString id() const { return m_id; }
    int nLabels() const { return m_nLabels; }
    QString layoutDescription() const { return m_layoutDescription; }
    const QList<Layout> &layouts() const { return m_layouts; }
    // Owned by the frame.
    const QList<Markup *> &markups() const { return m_markups; }

    void addLayout(const Layout &layout);
    // Stores a clone; the caller keeps its own markup.
    void addMarkup(const Markup &markup);

    // The top-left corner of every label on the sheet, top to bottom, then left to right.
    QList<Point> getOrigins() const;

protected:
    // Rebuilds the label count and description from the layouts and clones the markups.
    Frame(const Frame &other);
    // The same path with data of its own. A clone's paths must not share data with the
    // original's: Qt builds a cache inside a path's shared data when it paints or clips with
    // it, and copies of a document are painted on several threads at once.
    static QPainterPath unshared(const QPainterPath &path);

    // A length for a size description: a fraction in inches, else arg(value, 0, format, precision).
    static QString formatLength(Distance d, const Units &units, char format, int precision);
    // The layout and markup lists of the debug text.
    void printLists(QDebug &dbg) const;

private:
    QString m_id;
    int m_nLabels = 0;
    QString m_layoutDescription;
    QList<Layout> m_layouts;
    QList<Markup *> m_markups;
};

QDebug operator<<(QDebug dbg, const Frame &frame);

} // namespace quorvel::model
