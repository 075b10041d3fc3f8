#pragma once

#include "templates/Layout.h"
#include "templates/Template.h"

#include <QWizard>

class QPrintDialog;

namespace quorvel {

namespace model {
class Frame;
}

// The product template designer: a wizard that collects a custom product (names, page size,
// label shape and size, margins, the grid of labels) in wizard fields and saves it as a user
// template of the template database. Lengths in the fields are numbers in the display unit.
class TemplateDesigner : public QWizard
{
    Q_OBJECT

public:
    enum PageId {
        IntroPageId = 0,
        NamePageId = 1,
        PageSizePageId = 2,
        ShapePageId = 3,
        RectPageId = 4,
        RoundPageId = 5,
        EllipsePageId = 6,
        CdPageId = 7,
        PathPageId = 8,
        ContinuousPageId = 9,
        NLayoutsPageId = 10,
        OneLayoutPageId = 11,
        TwoLayoutPageId = 12,
        ApplyPageId = 13,
    };

    explicit TemplateDesigner(QWidget *parent = nullptr);

    int nextId() const override;

    // One label item of the chosen shape, display unit; the waste is per side.
    double itemWidth() const;
    double itemHeight() const;
    double itemXWaste() const;
    double itemYWaste() const;

    // A new template from the current fields; the fields are not changed.
    model::Template buildTemplate() const;
    void addLayouts(model::Frame &frame) const;

    // Prints one sheet with the outline of every label of the current design.
    void printTestSheet();

    // Fills the fields from an existing product and marks the design as based on a copy.
    void loadFromTemplate(const model::Template &tmplate);
    bool isBasedOnCopy() const { return mIsBasedOnCopy; }

    // Set by the introduction page when the copied product's label is a free path, which the
    // designer cannot describe.
    void setPathFlag(bool isPath) { mIsPath = isPath; }
    bool pathFlag() const { return mIsPath; }

protected:
    // Runs the print dialog of a test sheet; a seam for tests.
    virtual int execPrintDialog(QPrintDialog *dialog);

private:
    bool fieldBool(const QString &name) const;
    double fieldDouble(const QString &name) const;

    bool mIsBasedOnCopy = false;
    bool mIsPath = false;
    // Layouts of a copied product beyond the two that the two-layouts page edits: kept as they
    // are, so that a copy saves every layout of its product.
    QList<model::Layout> mCopiedExtraLayouts;
};

} // namespace quorvel
