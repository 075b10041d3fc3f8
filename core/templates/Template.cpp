/*
 * Builds, copies, compares and describes label templates. The constructor derives the size and
 * roll flags from the paper id, and fromEquiv() copies a registered template under another part
 * number. Frames come in through addFrame() as clones, and copying a template clones its frame
 * again, so each template owns its own. setH() changes the height in that frame, and pageHeight()
 * reads it back from there when the frame is continuous.
 */
#include "templates/Template.h"

#include "templates/Db.h"
#include "templates/FrameContinuous.h"
#include "templates/StrUtil.h"

#include <QDebug>

namespace quorvel::model {

Template::Template(const QString &brand, const QString &part, const QString &description,
    const QString &paperId, Distance pageWidth, Distance pageHeight, Distance rollWidth,
    const QString &fileName, bool isUserDefined)
    : m_brand(brand)
    , m_part(part)
    , m_description(description)
    , m_paperId(paperId)
    , m_pageWidth(pageWidth)
    , m_pageHeight(pageHeight)
    , m_rollWidth(rollWidth)
    , m_fileName(fileName)
    , m_isUserDefined(isUserDefined)
    , m_name(brandPartToName(brand, part))
{
    // An unknown paper id leaves both flags false, so isSizeOther() answers true.
    if (Db::isPaperIdKnown(paperId)) {
        const Paper paper = Db::lookupPaperFromId(paperId);
        m_isSizeIso = paper.isSizeIso();
        m_isSizeUs = paper.isSizeUs();
    }
    m_isRoll = paperId == QLatin1String("roll");
}

// Written out because a unique_ptr cannot be copied. A new field must be added to this list too,
// or copies silently lose it.
Template::Template(const Template &other)
    : m_brand(other.m_brand)
    , m_part(other.m_part)
    , m_description(other.m_description)
    , m_paperId(other.m_paperId)
    , m_pageWidth(other.m_pageWidth)
    , m_pageHeight(other.m_pageHeight)
    , m_rollWidth(other.m_rollWidth)
    , m_isSizeIso(other.m_isSizeIso)
    , m_isSizeUs(other.m_isSizeUs)
    , m_isRoll(other.m_isRoll)
    , m_fileName(other.m_fileName)
    , m_isUserDefined(other.m_isUserDefined)
    , m_equivPart(other.m_equivPart)
    , m_name(other.m_name)
    , m_productUrl(other.m_productUrl)
    , m_categories(other.m_categories)
    , m_frame(other.m_frame ? other.m_frame->clone() : nullptr)
{ }

Template &Template::operator=(const Template &other)
{
    if (this != &other) {
        // The copy is complete before *this changes, so an exception while cloning leaves the old
        // value intact. The assignment after it takes an rvalue and therefore picks the move
        // operator instead of calling this one again.
        Template copy(other);
        *this = std::move(copy);
    }
    return *this;
}

QString Template::brandPartToName(const QString &brand, const QString &part)
{
    // Both at once, so that a "%1" inside a brand is not taken for a place marker.
    return QStringLiteral("%1 %2").arg(brand, part);
}

Template Template::fromEquiv(const QString &brand, const QString &part, const QString &equivPart)
{
    if (!Db::isTemplateKnown(brand, equivPart)) {
        qWarning() << "Error: cannot create equivalent template for " << brand << ", " << equivPart
                   << ". Forward references not supported.";
        return Template();
    }
    Template tmplate = Db::lookupTemplateFromBrandPart(brand, equivPart);
    tmplate.m_part = part;
    tmplate.m_equivPart = equivPart;
    // The copied name still holds equivPart and has to be rebuilt to match the new part number.
    tmplate.m_name = brandPartToName(brand, part);
    return tmplate;
}

Distance Template::pageHeight() const
{
    // The cast gives null for another kind of frame and also when there is no frame, so both cases
    // use the stored height.
    if (const auto *continuous = dynamic_cast<const FrameContinuous *>(m_frame.get()))
        return continuous->h();
    return m_pageHeight;
}

bool Template::operator==(const Template &other) const
{
    return m_brand == other.m_brand && m_part == other.m_part;
}

void Template::addCategory(const QString &id)
{
    // Duplicates are kept; hasCategory() answers the same either way.
    m_categories.append(id);
}

bool Template::hasCategory(const QString &id) const
{
    return m_categories.contains(id);
}

void Template::addFrame(const Frame &frame)
{
    // The clone is made before the old frame is deleted, so passing the template's own frame
    // works. Pointers obtained earlier from frame() dangle afterwards.
    m_frame.reset(frame.clone());
}

const Frame *Template::frame(const QString &) const
{
    return m_frame.get();
}

bool Template::setH(Distance h)
{
    // m_pageHeight keeps its old value even when the frame accepts h.
    return m_frame ? m_frame->setH(h) : false;
}

bool Template::isSimilarTo(const Template &other) const
{
    if (m_paperId != other.m_paperId)
        return false;
    // Compares the stored fields, not pageHeight(), so a height set through setH() does not enter
    // this test.
    if (m_pageWidth != other.m_pageWidth || m_pageHeight != other.m_pageHeight)
        return false;
    // A template without a frame is similar to nothing, not even to itself.
    if (!m_frame || !other.m_frame || !m_frame->isSimilarTo(*other.m_frame))
        return false;
    // Order does not matter, and extra layouts on the other side go unnoticed: grids P and Q here
    // match P, Q and R there, while the reverse call fails if R resembles neither.
    for (const Layout &layout : m_frame->layouts()) {
        bool matched = false;
        for (const Layout &otherLayout : other.m_frame->layouts()) {
            if (layout.isSimilarTo(otherLayout)) {
                matched = true;
                break;
            }
        }
        if (!matched)
            return false;
    }
    return true;
}

QString Template::paperDescription(const Units &units) const
{
    // "roll" names no paper of the database: a roll is described by its size, like "other".
    if (m_paperId != QLatin1String("other") && m_paperId != QLatin1String("roll"))
        return Db::lookupPaperNameFromId(m_paperId);

    // Inches read as fractions, so 8.5 becomes 8 with a typographic half; other units get up to
    // five significant digits, so 215.9 stays as it is.
    auto format = [&units](Distance d) {
        const double value = d.inUnits(units);
        return units == Units::in() ? StrUtil::formatFraction(value)
                                    : StrUtil::formatNumber(value, 'g', 5);
    };
    return QStringLiteral("%1 x %2 %3").arg(format(m_pageWidth), format(m_pageHeight), units.toTrName());
}

QDebug operator<<(QDebug dbg, const Template &tmplate)
{
    // Restores the stream's spacing on return, undoing the nospace() that the writes below rely
    // on.
    QDebugStateSaver saver(dbg);
    dbg.nospace() << "Template{ " << tmplate.brand() << "," << tmplate.part() << "," << tmplate.description()
                  << "," << tmplate.paperId() << "," << tmplate.pageWidth() << "," << tmplate.pageHeight()
                  << "," << tmplate.rollWidth() << "," << tmplate.isSizeIso() << "," << tmplate.isSizeUs()
                  << "," << tmplate.isSizeOther() << "," << tmplate.isRoll() << ",";
    if (const Frame *frame = tmplate.frame())
        dbg << *frame << ",";
    dbg << " }";
    return dbg;
}

} // namespace quorvel::model
