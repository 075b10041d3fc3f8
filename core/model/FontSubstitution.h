#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace quorvel::model {

class Model;

// A font family a document asks for that this system does not have, and the family it is
// drawn with in its place (on screen and in every output).
struct FontSubstitution
{
    QString requested;
    QString drawnWith;
};

// Each family the document's objects ask for that is not installed, once, in object order.
QList<FontSubstitution> fontSubstitutions(const Model &model);

// "The font "Avenir Next" is not installed: it is drawn with "DejaVu Sans"."
QString describeFontSubstitution(const FontSubstitution &substitution);

} // namespace quorvel::model
