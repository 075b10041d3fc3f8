#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace quorvel::model {

class Model;
class ModelObject;

// Adds objects brought in from outside the document (paste, insert, import) and makes them the
// selection. An image whose name the document already uses for other content is renamed, since
// a project file keeps one content per name; the objects' groups become new groups of this
// document, named by groupNames (keyed by the objects' own group ids).
void addIncomingObjects(
    Model *model, const QList<ModelObject *> &objects, const QHash<int, QString> &groupNames = {});

// Renames those of the image objects (in the document or not yet) whose name the document's
// other objects use for other content: "logo.svg" becomes "logo-2.svg" and so on.
void makeEmbeddedNamesDistinct(Model *model, const QList<ModelObject *> &objects);

} // namespace quorvel::model
