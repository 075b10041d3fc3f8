#pragma once

// A document on a 100 x 50 mm label with the property panel attached, display unit mm.

#include "pages/ObjectEditor.h"

#include "ui_ObjectEditor.h"

#include "editor/UndoRedoModel.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Settings.h"
#include "templates/FrameRect.h"
#include "templates/Template.h"

#include <QTabWidget>

namespace pagestest {

inline quorvel::model::Template labelTemplate(double wMm, double hMm)
{
    using quorvel::model::Distance;
    quorvel::model::Template tmplate(QStringLiteral("Test"), QStringLiteral("T-1"),
        QStringLiteral("Test label"), QStringLiteral("other"), Distance::mm(210), Distance::mm(297),
        Distance(), QString(), false);
    tmplate.addFrame(quorvel::model::FrameRect(
        Distance::mm(wMm), Distance::mm(hMm), Distance(), Distance(), Distance(), QStringLiteral("0")));
    return tmplate;
}

struct EditorFixture
{
    quorvel::model::Model model;
    quorvel::UndoRedoModel undo { &model };
    quorvel::ObjectEditor editor;

    EditorFixture()
    {
        quorvel::model::Settings::setUnits(quorvel::model::Units::mm());
        model.setTmplate(labelTemplate(100, 50));
        editor.setModel(&model, &undo);
    }

    Ui::ObjectEditor *ui() const { return editor.form(); }

    // Adds the object and makes it the one selected object.
    template<typename T> T *add(T *object)
    {
        model.addObject(object);
        model.selectObjects({ object });
        return object;
    }

    QStringList tabs() const
    {
        QStringList titles;
        for (int i = 0; i < ui()->notebook->count(); ++i)
            titles << ui()->notebook->tabText(i);
        return titles;
    }

    // The one object after an undo or redo replaced every object by a copy.
    quorvel::model::ModelObject *only() const { return model.objectList().value(0); }
};

} // namespace pagestest
