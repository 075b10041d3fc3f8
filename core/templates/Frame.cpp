/*
 * Shared half of the label shapes: it owns the grids and guides and turns the grids into label
 * positions, while subclasses supply outlines and sizes. Layouts enter through addLayout, which
 * keeps the label count and its description in step; getOrigins later relies on that count as its
 * limit. Markups are held as owned clones, made on adding and on copying, and freed in the
 * destructor.
 */
#include "templates/Frame.h"

#include "templates/Markup.h"
#include "templates/StrUtil.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <limits>

namespace quorvel::model {

Frame::Frame(const QString &id) : m_id(id) { }

Frame::Frame(const Frame &other) : m_id(other.m_id)
{
    // Replaying addLayout rebuilds m_nLabels and the description, which the initializer list
    // leaves at their defaults.
    for (const Layout &layout : other.m_layouts)
        addLayout(layout);
    // The destructor deletes the markups, so copying the bare pointers would free them twice.
    for (const Markup *markup : other.m_markups)
        m_markups.append(markup->clone());
}

Frame::~Frame()
{
    qDeleteAll(m_markups);
}

QPainterPath Frame::unshared(const QPainterPath &path)
{
    QPainterPath copy = path;
    if (copy.elementCount() > 0) {
        // Setting an element detaches: the copy gets data of its own, element for element the same.
        const QPainterPath::Element first = copy.elementAt(0);
        copy.setElementPositionAt(0, first.x, first.y);
    }
    return copy;
}

bool Frame::setH(Distance)
{
    return false;
}

void Frame::addLayout(const Layout &layout)
{
    m_layouts.append(layout);
    // Saturates rather than overflows on absurd counts read from a file.
    const qint64 total = qint64(m_nLabels) + layout.labelCount();
    m_nLabels = int(std::min<qint64>(total, std::numeric_limits<int>::max()));

    // A first layout of 2 x 5 with 10 labels reads "2 x 5 (10 per sheet)"; a second one with 4
    // labels changes it to "14 per sheet", since no single grid describes the sheet any more.
    if (m_layouts.size() == 1) {
        m_layoutDescription = QCoreApplication::translate("Frame", "%1 x %2 (%3 per sheet)")
                                  .arg(layout.nx())
                                  .arg(layout.ny())
                                  .arg(m_nLabels);
    } else {
        m_layoutDescription = QCoreApplication::translate("Frame", "%1 per sheet").arg(m_nLabels);
    }
}

void Frame::addMarkup(const Markup &markup)
{
    m_markups.append(markup.clone());
}

QList<Point> Frame::getOrigins() const
{
    QList<Point> origins;
    origins.reserve(m_nLabels);
    for (const Layout &layout : m_layouts) {
        if (layout.labelCount() == 0)
            continue;
        for (int i = 0; i < layout.ny(); ++i) {
            for (int j = 0; j < layout.nx(); ++j) {
                // Leaves just the current row, but later rows stop at the same test, so the list
                // cannot outgrow m_nLabels.
                if (origins.size() >= m_nLabels)
                    break;
                origins.append(Point(layout.x0() + j * layout.dx(), layout.y0() + i * layout.dy()));
            }
        }
    }
    // The loops append layout by layout; sorting merges the grids into one sheet order.
    std::stable_sort(origins.begin(), origins.end());
    return origins;
}

QString Frame::formatLength(Distance d, const Units &units, char format, int precision)
{
    if (units.toEnum() == Units::IN)
        return StrUtil::formatFraction(d.in());
    return StrUtil::formatNumber(d.inUnits(units), format, precision);
}

void Frame::printLists(QDebug &dbg) const
{
    dbg.nospace() << "list{ ";
    for (const Layout &layout : m_layouts)
        dbg << layout << ",";
    dbg << " }";
    dbg << "list{ ";
    for (const Markup *markup : m_markups)
        dbg << *markup << ",";
    dbg << " }";
}

QDebug operator<<(QDebug dbg, const Frame &frame)
{
    // The print methods switch the stream to nospace(); the saver gives the caller its own spacing
    // back.
    QDebugStateSaver saver(dbg);
    frame.print(dbg);
    return dbg;
}

} // namespace quorvel::model
