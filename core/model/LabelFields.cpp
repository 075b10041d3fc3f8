/*
 * Gathers the names of the merge fields a label needs from its records. labelMergeFields() walks
 * the objects and hands their texts and nodes to a FieldList, which drops empty names, variables
 * and repeats in add(). Names keep the order of first use; within one object, text comes before
 * barcode data, then the file name and the line, fill and shadow colours.
 */
#include "model/LabelFields.h"

#include "model/ColorNode.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/RawText.h"
#include "model/TextNode.h"
#include "model/Variables.h"

#include <QSet>

namespace quorvel::model {

namespace {

class FieldList
{
public:
    explicit FieldList(const Variables &variables) : mVariables(variables) {}

    void add(const QString &name)
    {
        if (name.isEmpty() || mVariables.hasVariable(name) || mSeen.contains(name))
            return;
        mSeen.insert(name);
        mNames.append(name);
    }
    void addText(const QString &text)
    {
        const RawText raw(text);
        for (const RawText::Token &token : raw.tokens()) {
            // A use with a default is skipped on its own account only; the same field used
            // elsewhere without a default is still listed.
            if (token.isField && token.field.defaultValue().isEmpty())
                add(token.field.fieldName());
        }
    }
    void addNode(const TextNode &node)
    {
        if (node.isField())
            add(node.data());
    }
    void addNode(const ColorNode &node)
    {
        if (node.isField())
            add(node.key());
    }

    QStringList names() const { return mNames; }

private:
    // Held by reference, so the variables must outlive the list.
    const Variables &mVariables;
    QSet<QString> mSeen;
    QStringList mNames;
};

} // namespace

QStringList labelMergeFields(const Model &model)
{
    FieldList fields(*model.constVariables());
    for (const ModelObject *object : model.objectList()) {
        // Each property is read only where the object has it in use, so a shadow colour field
        // counts only while the shadow is on.
        if (object->canText()) {
            fields.addText(object->text());
            fields.addNode(object->textColorNode());
        }
        if (object->isBarcodeObject()) {
            fields.addText(object->bcData());
            fields.addNode(object->bcColorNode());
        }
        fields.addNode(object->filenameNode());
        if (object->canLineColor())
            fields.addNode(object->lineColorNode());
        if (object->canFill())
            fields.addNode(object->fillColorNode());
        if (object->shadow())
            fields.addNode(object->shadowColorNode());
    }
    return fields.names();
}

} // namespace quorvel::model
