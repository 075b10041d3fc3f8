/*
 * Gives editor tests a real widget to act on instead of calls into its handlers. A frame becomes a
 * one-frame template, the template goes into a fresh model, and Canvas ties that model and its
 * undo history to a shown editor. Gestures are given in label points, turned into widget pixels
 * and sent synchronously, so their effect can be checked on the next line. Settings are shared by
 * the whole process, so isolateSettings() belongs before the first canvas.
 */
#pragma once

// A label canvas in a scroll area on a document built in code, with helpers that send mouse,
// wheel, key and drop events at label points.

#include "editor/LabelEditor.h"
#include "editor/UndoRedoModel.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Settings.h"
#include "templates/Frame.h"
#include "templates/FrameRect.h"
#include "templates/Template.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace editortest {

using quorvel::LabelEditor;
using quorvel::UndoRedoModel;
using quorvel::model::Distance;
using quorvel::model::Frame;
using quorvel::model::Model;
using quorvel::model::ModelBoxObject;
using quorvel::model::ModelObject;
using quorvel::model::Point;
using quorvel::model::Settings;

inline Distance pt(double value)
{
    return Distance::pt(value);
}

// Points as the display unit, a 10-point grid without subdivisions, origin top-left, no soft
// proof.
inline void resetGrid()
{
    Settings::setUnits(quorvel::model::Units::pt());
    Settings::setGridSpacing(Distance::pt(10));
    Settings::setGridSubdivisionCount(1);
    Settings::setGridOrigin(Settings::TOP_LEFT);
    Settings::setSoftProofPreviewEnabled(false);
    Settings::setSoftProofDestinationIccPath(QString());
}

// Settings of the run go to a private folder.
inline void isolateSettings(const QTemporaryDir &home)
{
    // The folder is removed together with `home`, so the caller keeps that object alive while
    // settings are in use. The redirection and the names come before resetGrid(), which already
    // writes settings.
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    QCoreApplication::setApplicationName(QStringLiteral("talv-editor-test"));
    resetGrid();
}

inline quorvel::model::Template labelTemplate(const Frame &frame)
{
    // The page is 612 by 792 points, which at 72 points to the inch is 8.5 by 11 inches.
    quorvel::model::Template tmplate(QStringLiteral("Test"), QStringLiteral("T-1"),
        QStringLiteral("Test label"), QStringLiteral("other"), Distance::pt(612), Distance::pt(792),
        Distance());
    tmplate.addFrame(frame);
    return tmplate;
}

inline quorvel::model::FrameRect rectFrame(double w, double h)
{
    return quorvel::model::FrameRect(pt(w), pt(h), pt(0), pt(0), pt(0), QStringLiteral("0"));
}

// Changes the model directly, without a checkpoint, so the box adds no undo step.
inline ModelBoxObject *addBox(Model *model, double x, double y, double w, double h)
{
    auto *box = new ModelBoxObject();
    box->setPosition(pt(x), pt(y));
    box->setSize(pt(w), pt(h));
    model->addObject(box);
    return box;
}

// Counts undo steps without disturbing the history: undo everything, then redo it all.
inline int undoSteps(UndoRedoModel *undo)
{
    // Steps already on the redo stack stay there: with 3 to undo and 1 to redo, the redo stack
    // grows to 4 and three redos leave 1. The edit gate must allow undo, since a refused one keeps
    // its step. After a count above zero the next checkpoint starts a new step, even under the
    // same description.
    int steps = 0;
    while (undo->canUndo()) {
        undo->undo();
        ++steps;
    }
    for (int i = 0; i < steps; ++i)
        undo->redo();
    return steps;
}

class Canvas
{
public:
    explicit Canvas(const Frame &frame, bool attach = true)
        : model(new Model())
        , undo(new UndoRedoModel(model.get()))
    {
        model->shortName();
        model->setTmplate(labelTemplate(frame));
        area.setWidgetResizable(true);
        area.resize(800, 600);
        editor = new LabelEditor(&area);
        area.setWidget(editor);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        if (attach)
            editor->setModel(model.get(), undo.get());
        QCoreApplication::processEvents();
    }

    // The editor is a child of `area` and outlives both the model and the history, so it lets go
    // of them first.
    ~Canvas() { editor->setModel(nullptr, nullptr); }

    // The widget pixel of a label point, as a mouse would report it.
    QPoint pixel(double x, double y) const
    {
        // Rounding to whole pixels shifts the point by up to half a pixel: with the origin at 20
        // and a scale of 1.5, x = 11 gives 36.5, sent as 37, which is 11.33 points.
        return QPoint(int(std::lround(editor->labelX0Pixels() + x * editor->scale())),
            int(std::lround(editor->labelY0Pixels() + y * editor->scale())));
    }
    // The snap distance in points.
    double snapPoints() const { return 8 / editor->scale(); }

    void mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, const QPoint &pos,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, QPointF(pos), QPointF(editor->mapToGlobal(pos)), button, buttons, modifiers);
        QCoreApplication::sendEvent(editor, &event);
    }
    void press(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
        Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, button, button, pixel(x, y), modifiers);
        mButtons = button;
    }
    void moveTo(double x, double y) { mouse(QEvent::MouseMove, Qt::NoButton, mButtons, pixel(x, y)); }
    void release(double x, double y)
    {
        // press() stores a single button, so the cast back is valid. Without a press before it,
        // the release is sent for the left button.
        const Qt::MouseButton button
            = mButtons == Qt::NoButton ? Qt::LeftButton : Qt::MouseButton(int(mButtons));
        mButtons = Qt::NoButton;
        mouse(QEvent::MouseButtonRelease, button, Qt::NoButton, pixel(x, y));
    }
    void drag(double x0, double y0, double x1, double y1, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The modifiers go with the press only; moves and release are sent without them.
        press(x0, y0, modifiers);
        // Two steps, so that merging of the steps into one undo step is exercised.
        moveTo((x0 + x1) / 2, (y0 + y1) / 2);
        moveTo(x1, y1);
        release(x1, y1);
    }
    void click(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(x, y, modifiers);
        release(x, y);
    }
    void wheel(const QPoint &pos, int delta, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        // The delta is a vertical angle in eighths of a degree, so 120 is one notch of a common
        // mouse wheel.
        QWheelEvent event(QPointF(pos), QPointF(editor->mapToGlobal(pos)), QPoint(), QPoint(0, delta),
            Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(editor, &event);
    }
    void key(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &event);
    }

    QScrollArea area;
    LabelEditor *editor = nullptr;
    // Declared before `undo`, which is built from it and must be destroyed first.
    std::unique_ptr<Model> model;
    std::unique_ptr<UndoRedoModel> undo;

private:
    Qt::MouseButtons mButtons = Qt::NoButton;
};

} // namespace editortest
