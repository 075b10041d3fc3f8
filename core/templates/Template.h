#pragma once

#include "templates/Distance.h"
#include "templates/Frame.h"
#include "templates/Units.h"

#include <QString>
#include <QStringList>

#include <memory>

class QDebug;

namespace quorvel::model {

// A product template: one label stock with its brand and part number, the page it is printed on
// and the shape and arrangement of its labels (at most one frame, owned and copied deeply).
class Template
{
public:
    // A null template: empty strings, zero lengths, no categories and no frame.
    Template() = default;
    // The ISO and US flags come from the database's paper of that id, so papers must be
    // registered before templates are built.
    Template(const QString &brand, const QString &part, const QString &description, const QString &paperId,
        Distance pageWidth, Distance pageHeight, Distance rollWidth, const QString &fileName = QString(),
        bool isUserDefined = false);

    Template(const Template &other);
    Template(Template &&other) noexcept = default;
    Template &operator=(const Template &other);
    Template &operator=(Template &&other) noexcept = default;
    ~Template() = default;

    // The key under which the database files a template: "<brand> <part>".
    static QString brandPartToName(const QString &brand, const QString &part);
    // A copy of the registered template brand + equivPart under the new part number; a null
    // template (after a warning) when that template is not registered yet.
    static Template fromEquiv(const QString &brand, const QString &part, const QString &equivPart);

    QString brand() const { return m_brand; }
    QString part() const { return m_part; }
    QString description() const { return m_description; }
    QString paperId() const { return m_paperId; }
    Distance pageWidth() const { return m_pageWidth; }
    // The current height of a continuous frame; otherwise the stored page height.
    Distance pageHeight() const;
    Distance rollWidth() const { return m_rollWidth; }
    bool isSizeIso() const { return m_isSizeIso; }
    bool isSizeUs() const { return m_isSizeUs; }
    bool isSizeOther() const { return !m_isSizeIso && !m_isSizeUs; }
    bool isRoll() const { return m_isRoll; }

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    bool isUserDefined() const { return m_isUserDefined; }
    void setIsUserDefined(bool isUserDefined) { m_isUserDefined = isUserDefined; }
    QString equivPart() const { return m_equivPart; }
    void setEquivPart(const QString &equivPart) { m_equivPart = equivPart; }
    QString productUrl() const { return m_productUrl; }
    void setProductUrl(const QString &productUrl) { m_productUrl = productUrl; }
    QString name() const { return m_name; }

    bool isNull() const { return m_brand.isEmpty() || m_part.isEmpty(); }
    // Same brand and part; nothing else is compared.
    bool operator==(const Template &other) const;
    bool operator!=(const Template &other) const { return !(*this == other); }

    const QStringList &categories() const { return m_categories; }
    void addCategory(const QString &id);
    bool hasCategory(const QString &id) const;

    // Stores a clone as the template's only frame.
    void addFrame(const Frame &frame);
    // The template's frame or null; a template has one frame, so the id is not compared.
    const Frame *frame(const QString &id = QStringLiteral("0")) const;
    // Forwards to the frame; true only when it took the new height (continuous frames).
    bool setH(Distance h);

    // Same paper and stored page size, similar frames, and every layout of this frame similar to
    // one of the other's (one way only).
    bool isSimilarTo(const Template &other) const;
    // The paper's display name, or "W x H unit" for a custom page size.
    QString paperDescription(const Units &units) const;

private:
    QString m_brand;
    QString m_part;
    QString m_description;
    QString m_paperId;
    Distance m_pageWidth;
    Distance m_pageHeight;
    Distance m_rollWidth;
    bool m_isSizeIso = false;
    bool m_isSizeUs = false;
    bool m_isRoll = false;
    QString m_fileName;
    bool m_isUserDefined = false;
    QString m_equivPart;
    QString m_name;
    QString m_productUrl;
    QStringList m_categories;
    std::unique_ptr<Frame> m_frame;
};

QDebug operator<<(QDebug dbg, const Template &tmplate);

} // namespace quorvel::model
