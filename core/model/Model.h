#pragma once

#include "model/Handle.h"
#include "model/Variables.h"
#include "templates/Distance.h"
#include "templates/Point.h"
#include "templates/Region.h"
#include "templates/Template.h"

#include <QDir>
#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class QMimeData;
class QPainter;

namespace quorvel::merge {
class Merge;
class Record;
} // namespace quorvel::merge

namespace quorvel::model {

class ColorNode;
struct DotGrid;
class Frame;
class ModelObject;

// The label document: one label design on one product template, with its objects (list
// order is paint order, first at the bottom), group names, user variables, merge source and
// the file name and modified flag of its project file.
//
// Every change of content sets the modified flag and emits modifiedChanged(), then
// changed(), then any more specific signal. The selection is the set of objects whose
// selected flag is set; it is not content. Inside a ChangeBatch the content signals and
// selectionChanged() are held back and emitted once each when the batch ends.
//
// save() gives a complete, independent snapshot (deep copies of objects and variables)
// that shares only the merge source; restore() resets the document from one.
class Model : public QObject
{
    Q_OBJECT

public:
    Model();
    ~Model() override;

    // While one lives, the changes of the document and of its objects set the modified flag at
    // once but hold their signals back: when the outermost batch ends, modifiedChanged() and
    // changed() follow once if the content changed, then selectionChanged() once if the
    // selection did. An edit of a thousand objects is one change for every view, not a
    // thousand. Batches nest.
    class ChangeBatch
    {
    public:
        explicit ChangeBatch(Model *model);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch &) = delete;
        ChangeBatch &operator=(const ChangeBatch &) = delete;

    private:
        Model *mModel;
    };

    // Snapshots
    Model *save() const;
    void restore(const Model *savedModel);
    // The content of a snapshot (objects with their ids, template, orientation, zones, group
    // names, variables, merge source), keeping this document's file name, untitled number and
    // modified flag: what undo puts back.
    void restoreContent(const Model *savedModel);

    // Identity
    bool isModified() const { return mModified; }
    void setModified();
    void clearModified();
    const QString &fileName() const { return mFileName; }
    void setFileName(const QString &fileName);
    // The file's complete base name, or "Untitled" and a number given on first use.
    QString shortName();
    QDir dir() const;
    QString dirPath() const;

    // Template, orientation, size and prepress zones
    const Template *tmplate() const { return &mTmplate; }
    void setTmplate(const Template &tmplate);
    const Frame *frame(const QString &id = QStringLiteral("0")) const;
    bool rotate() const { return mRotate; }
    void setRotate(bool rotate);
    // The label as laid out: with rotate set, width and height of frame "0" swap.
    Distance w() const;
    Distance h() const;
    void setH(Distance h);
    Distance prepressBleed() const { return mPrepressBleed; }
    Distance prepressMargin() const { return mPrepressMargin; }
    Distance prepressSafety() const { return mPrepressSafety; }
    void setPrepressZones(Distance bleed, Distance margin, Distance safety);

    // Objects and drawing
    const QList<ModelObject *> &objectList() const { return mObjectList; }
    void addObject(ModelObject *object);
    void deleteObject(ModelObject *object);
    void reorderObjects(const QList<int> &objectIds);
    ModelObject *objectAt(double scale, Distance x, Distance y) const;
    Handle *handleAt(double scale, Distance x, Distance y) const;
    void draw(QPainter *painter, bool inEditor, const merge::Record &record, const Variables &variables,
        const DotGrid *dotGrid = nullptr) const;

    // Group display names
    QString groupDisplayName(int groupId) const;
    const QHash<int, QString> &groupDisplayNames() const { return mGroupDisplayNames; }
    void setGroupDisplayName(int groupId, const QString &name);
    void clearGroupDisplayName(int groupId);

    // Variables and merge source
    Variables *variables() { return &mVariables; }
    const Variables *constVariables() const { return &mVariables; }
    merge::Merge *merge() const { return mMerge.data(); }
    // Takes ownership of the source.
    void setMerge(merge::Merge *source);

    // Selection
    void selectObject(ModelObject *object);
    void unselectObject(ModelObject *object);
    void selectObjects(const QList<ModelObject *> &objects);
    void selectAll();
    void unselectAll();
    void selectRegion(const Region &region);
    bool isSelectionEmpty() const;
    bool isSelectionAtomic() const;
    QList<ModelObject *> getSelection() const;
    ModelObject *getFirstSelectedObject() const;
    bool canSelectionText() const;
    bool canSelectionFill() const;
    bool canSelectionLineColor() const;
    bool canSelectionLineWidth() const;
    bool canSelectionGroup() const;
    void selectCurrentGroup();

    // Delete, duplicate, group
    void deleteSelection();
    void duplicateSelection();
    void groupSelection();
    void ungroupSelection();

    // Stacking order
    void raiseSelection();
    void lowerSelection();
    void raiseSelectionToTop();
    void lowerSelectionToBottom();

    // Rotate, flip, move
    void rotateSelection(double thetaDegs);
    void rotateSelectionLeft();
    void rotateSelectionRight();
    void flipSelectionHoriz();
    void flipSelectionVert();
    void moveSelection(Distance dx, Distance dy);

    // Alignment, centring and distribution, on the objects' extents
    void alignSelectionLeft();
    void alignSelectionRight();
    void alignSelectionHCenter();
    void alignSelectionTop();
    void alignSelectionBottom();
    void alignSelectionVCenter();
    void centerSelectionHoriz();
    void centerSelectionVert();
    void centerSelection();
    void distributeSelectionHoriz();
    void distributeSelectionVert();
    void distributeSelectionHorizGaps();
    void distributeSelectionVertGaps();

    // One property on every selected object; kinds without it ignore it.
    void setSelectionFontFamily(const QString &fontFamily);
    void setSelectionFontSize(double fontSize);
    void setSelectionFontWeight(QFont::Weight fontWeight);
    void setSelectionFontItalicFlag(bool fontItalicFlag);
    void setSelectionTextHAlign(Qt::Alignment textHAlign);
    void setSelectionTextVAlign(Qt::Alignment textVAlign);
    void setSelectionTextLineSpacing(double textLineSpacing);
    void setSelectionTextColorNode(const ColorNode &textColorNode);
    void setSelectionLineWidth(Distance lineWidth);
    void setSelectionLineColorNode(const ColorNode &lineColorNode);
    void setSelectionFillColorNode(const ColorNode &fillColorNode);

    // Clipboard and paste. These are defined with the clipboard, in ModelClipboard.cpp, which
    // needs the project stream reader and writer and the text and image objects.
    static const QString MIME_TYPE;
    void copySelection();
    void cutSelection();
    bool canPaste() const;
    void paste(const Point &point);
    void pasteAsNativeObjects(const QMimeData *mimeData, const Point &point);
    void pasteAsUrls(const QMimeData *mimeData, const Point &point);
    void pasteAsImage(const QMimeData *mimeData, const Point &point);
    void pasteAsText(const QMimeData *mimeData, const Point &point);

signals:
    void changed();
    void nameChanged();
    void sizeChanged();
    void selectionChanged();
    void modifiedChanged();
    void variablesChanged();
    void mergeChanged();
    void mergeSourceChanged();
    void mergeSelectionChanged();

public slots:
    void onObjectChanged();
    void onObjectMoved();
    void onVariablesChanged();
    void onMergeSourceChanged();
    void onMergeSelectionChanged();

private:
    // Sets the flag and emits modifiedChanged(), changed(): the tail of every content change.
    void markChanged();
    // selectionChanged(), or noted for the end of the batch.
    void markSelectionChanged();
    void endChangeBatch();
    // The content part of restore() and restoreContent(), without signals.
    void copyContent(const Model *savedModel);
    void connectObject(ModelObject *object);
    void pruneUnusedGroupNames();

    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };
    void alignSelectionEdge(Edge edge);
    void alignSelectionCenter(Axis axis);
    void distributeSelectionCenters(Axis axis);
    void distributeSelectionGaps(Axis axis);
    void centerSelectionOnLabel(bool horizontal, bool vertical);

    int mUntitledInstance = 0;
    // Object ids are numbered per document, in the order objects join it, never reused within it.
    int mNextObjectId = 0;
    bool mModified = true;
    int mChangeBatchDepth = 0;
    bool mContentChangePending = false;
    bool mSelectionChangePending = false;
    QString mFileName;
    Template mTmplate;
    bool mRotate = false;
    Distance mPrepressBleed;
    Distance mPrepressMargin;
    Distance mPrepressSafety;
    QList<ModelObject *> mObjectList;
    QHash<int, QString> mGroupDisplayNames;
    Variables mVariables;
    QSharedPointer<merge::Merge> mMerge;
    Handle mNullHandle;
};

} // namespace quorvel::model
