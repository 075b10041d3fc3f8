/*
 * Walks a model's objects, asks Qt's font database for each family they name, and pairs each
 * missing one with the family Qt resolves it to.
 */
#include "model/FontSubstitution.h"

#include "model/Model.h"
#include "model/ModelObject.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>

namespace quorvel::model {

QList<FontSubstitution> fontSubstitutions(const Model &model)
{
    QList<FontSubstitution> found;
    QSet<QString> seen;
    for (const ModelObject *object : model.objectList()) {
        const QString family = object->fontFamily();
        // Compared without regard to case, so "Arial" and "ARIAL" are looked up once. Installed
        // families are remembered too, which spares asking the database again for every object.
        if (family.isEmpty() || seen.contains(family.toCaseFolded()))
            continue;
        seen.insert(family.toCaseFolded());
        if (QFontDatabase::hasFamily(family))
            continue;
        // What the font system matches in its place, as the painter will.
        found.append({ family, QFontInfo(QFont(family)).family() });
    }
    return found;
}

QString describeFontSubstitution(const FontSubstitution &substitution)
{
    return QCoreApplication::translate("quorvel::model::FontSubstitution",
        "The font \"%1\" is not installed: it is drawn with \"%2\".")
        .arg(substitution.requested, substitution.drawnWith);
}

} // namespace quorvel::model
