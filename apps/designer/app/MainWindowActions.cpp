// The window's actions, menus and tool bars, built once from the tables below.

#include "MainWindow.h"

#include "model/Settings.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace quorvel {

namespace {

using Trigger = void (MainWindow::*)();
using Toggle = void (MainWindow::*)(bool);

} // namespace

// One action: a trigger for a command, or a toggle for a View switch.
struct MainWindow::ActionEntry
{
    // Source text, translated when the action is built. A single & marks the mnemonic letter and
    // && gives a literal ampersand, as in "&Users && Roles...".
    const char *text;
    // Takes precedence over fixedKey and lets Qt pick the platform's own binding. UnknownKey means
    // there is none.
    QKeySequence::StandardKey standardKey;
    // Portable shortcut text such as "Ctrl+D", or null. It is read only when standardKey is
    // UnknownKey, so setting both would silently drop this one.
    const char *fixedKey;
    // Name of an icon in the icon theme, or null for an action without an icon.
    const char *icon;
    // Translated without a null test, unlike the icon, so a row has to supply a string here.
    const char *statusTip;
    // Slot without arguments for a plain command; null in a toggle row. Connecting it to
    // triggered(bool) is allowed because Qt lets a slot ignore trailing signal arguments.
    Trigger trigger;
    // Slot that receives the new checked state. Being non-null is also what makes createActions()
    // build a checkable action, so there is no separate flag to keep in step.
    Toggle toggle;
};

// The three key macros each fill two neighbouring fields, standardKey and fixedKey, so a row must
// use exactly one of them. This one leaves the action without a shortcut.
#define NOKEY QKeySequence::UnknownKey, nullptr
// STDKEY(Save) expands to QKeySequence::Save, nullptr, leaving the actual keys to the platform.
#define STDKEY(key) QKeySequence::key, nullptr
// FIXKEY("F9") expands to QKeySequence::UnknownKey, "F9"; the unknown key is what sends
// createActions() on to the text.
#define FIXKEY(key) QKeySequence::UnknownKey, key
// RUN and TOGGLE fill the last two fields, trigger and toggle, with exactly one of them non-null.
// RUN(fileNew) gives &MainWindow::fileNew, nullptr.
#define RUN(slot) &MainWindow::slot, nullptr
// Puts the null first, so the slot lands in the toggle field. The two slot types differ in their
// parameter, so using RUN for a slot that takes only a bool does not compile.
#define TOGGLE(slot) nullptr, &MainWindow::slot

// In ActionId order, which is the creation order.
const MainWindow::ActionEntry MainWindow::kActionTable[ActionCount] = {
    // File
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&New..."), STDKEY(New), "quorvel-file-new",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create a new label project"), RUN(fileNew) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Open..."), STDKEY(Open), "quorvel-file-open",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Open an existing label project"), RUN(fileOpen) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Save"), STDKEY(Save), "quorvel-file-save",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Save current label project"), RUN(fileSave) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Save &As..."), STDKEY(SaveAs), "quorvel-file-save-as",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Save current label project to a different name"),
        RUN(fileSaveAs) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Recovery &Copies..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Open or delete autosaved recovery copies"),
        RUN(fileRecoveryCopies) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Import &SVG..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Import SVG artwork as an embedded image object"),
        RUN(fileImportSvg) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Import &PDF..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Import a PDF page as a high-resolution image object"),
        RUN(fileImportPdf) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export &PDF..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export current label as a vector PDF"),
        RUN(fileExportPdf) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export &SVG..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export current label as a vector SVG"),
        RUN(fileExportSvg) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export &RIP Package..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export current project as a RIP package"),
        RUN(fileExportRipPackage) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export &TIFF/PNG..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export current label as a high-resolution raster image"),
        RUN(fileExportTiff) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export Sep&aration Proofs..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Export spot/Pantone separation proof masks for RIP preflight"),
        RUN(fileExportSeparations) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export &White Plate Proof..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Export the generated white ink and underprint plate for RIP preflight"),
        RUN(fileExportWhitePlate) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export C&MYK Plate Proofs..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow",
            "Export CMYK grayscale plate proofs using ICC color management when configured"),
        RUN(fileExportCmykPlates) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export &EPL..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export current label as an EPL2 file for thermal printers"),
        RUN(fileExportEpl) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export &ZPL..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Export current label as a ZPL2 file for Zebra / thermal printers"),
        RUN(fileExportZpl) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export TSP&L..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow",
            "Export current label as a TSPL2 file for TSC / compatible thermal printers"),
        RUN(fileExportTspl) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export &CPCL..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow",
            "Export current label as a CPCL file for Zebra mobile / compatible thermal printers"),
        RUN(fileExportCpcl) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export S&BPL..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow",
            "Export current label as a SATO SBPL file for SATO / compatible thermal printers"),
        RUN(fileExportSbpl) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Export C&ut Contour..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow",
            "Export label cut contours as HPGL, G-code, SVG cutline or JSON for finishing devices"),
        RUN(fileExportCutContour) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Print via macOS/CUPS &Backend..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Render the current label to PDF and submit it to the macOS print queue"),
        RUN(filePrintViaMacosBackend) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Edi&t"), FIXKEY("Ctrl+1"), nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Select project Edit mode"), RUN(fileShowEditorPage) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "P&roperties"), FIXKEY("Ctrl+2"), nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Select project Properties mode"),
        RUN(fileShowPropertiesPage) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Merge"), FIXKEY("Ctrl+3"), nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Select project Merge mode"), RUN(fileShowMergePage) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Variables"), FIXKEY("Ctrl+4"), nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Select project Variables mode"),
        RUN(fileShowVariablesPage) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Print"), STDKEY(Print), nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Select project Print mode"), RUN(fileShowPrintPage) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Product Template &Designer..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create custom templates"), RUN(fileTemplateDesigner) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "C&lose"), STDKEY(Close), "window-close",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Close the current window"), RUN(fileClose) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "E&xit"), STDKEY(Quit), "application-exit",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Exit quorvel"), RUN(fileExit) },

    // Edit
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Undo"), STDKEY(Undo), "edit-undo",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Undo"), RUN(editUndo) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Redo"), STDKEY(Redo), "edit-redo",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Redo"), RUN(editRedo) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Cut"), STDKEY(Cut), "quorvel-edit-cut",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Cut the selection"), RUN(editCut) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Copy"), STDKEY(Copy), "quorvel-edit-copy",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Copy the selection"), RUN(editCopy) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Paste"), STDKEY(Paste), "quorvel-edit-paste",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Paste the clipboard"), RUN(editPaste) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "D&uplicate"), FIXKEY("Ctrl+D"), "edit-copy",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Duplicate the selected objects"), RUN(editDuplicate) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Delete"), STDKEY(Delete), "edit-delete",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Delete the selected objects"), RUN(editDelete) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Select &All"), STDKEY(SelectAll), "edit-select-all",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Select all objects"), RUN(editSelectAll) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Un-select All"), FIXKEY("Ctrl+Shift+A"), "edit-unselect-all",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Remove all selections"), RUN(editUnSelectAll) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Preferences"), STDKEY(Preferences), "edit-preferences",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Configure the application"), RUN(editPreferences) },

    // View
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Quick Access"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Change visibility of the \"Quick Access\" toolbar in current window"),
        TOGGLE(viewFileToolBar) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Editor"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Change visibility of the \"Editor\" toolbar in current window"),
        TOGGLE(viewEditorToolBar) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Grid"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Change visibility of the grid in current window"),
        TOGGLE(viewGrid) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Markup"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Change visibility of markup lines in current window"),
        TOGGLE(viewMarkup) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Guides"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Change visibility of user guides in current window"),
        TOGGLE(viewGuides) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Prepress Zones"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Show bleed, margin and safety zones on the canvas"),
        TOGGLE(viewPrepressZones) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Configure Prepress Zones..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Set bleed, margin and safety zone distances"),
        RUN(viewConfigurePrepressZones) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Soft Proof Preview"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Preview printed colors through the configured ICC output profile"),
        TOGGLE(viewSoftProofPreview) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Configure Soft Proof..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Set ICC profiles used by the canvas soft proof preview"),
        RUN(viewConfigureSoftProof) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Snap to Grid"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Snap object editing to the grid"), TOGGLE(viewSnapToGrid) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Snap to Guides"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Snap object editing to user guides"),
        TOGGLE(viewSnapToGuides) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Snap to Objects"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Snap object editing to visible object edges and centers"),
        TOGGLE(viewSnapToObjects) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Object Tools Panel"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Show or hide the object list and object properties panel"),
        TOGGLE(viewObjectToolsPanel) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Canvas Focus Mode"), FIXKEY("F9"), nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Maximize the label canvas by hiding editor chrome"),
        TOGGLE(viewCanvasFocusMode) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Zoom &In"), STDKEY(ZoomIn), "quorvel-zoom-in",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Increase magnification"), RUN(viewZoomIn) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Zoom &Out"), STDKEY(ZoomOut), "quorvel-zoom-out",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Decrease magnification"), RUN(viewZoomOut) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Zoom &1 to 1"), NOKEY, "quorvel-zoom-one-to-one",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Restore scale to 100%"), RUN(viewZoom1To1) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Zoom to &Fit"), NOKEY, "quorvel-zoom-to-fit",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Set scale to fit window"), RUN(viewZoomToFit) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Add Vertical Guide"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Add a vertical guide at the current canvas pointer"),
        RUN(viewAddVerticalGuide) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Add Horizontal Guide"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Add a horizontal guide at the current canvas pointer"),
        RUN(viewAddHorizontalGuide) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Clear Guides"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Remove all user guides from the current editor"),
        RUN(viewClearGuides) },

    // Objects
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Select Mode"), NOKEY, "quorvel-arrow",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Select, move and modify objects"), RUN(objectsArrowMode) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Text"), NOKEY, "quorvel-text",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create text object"), RUN(objectsCreateText) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Box"), NOKEY, "quorvel-box",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create box object"), RUN(objectsCreateBox) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Line"), NOKEY, "quorvel-line",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create line object"), RUN(objectsCreateLine) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Ellipse"), NOKEY, "quorvel-ellipse",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create ellipse/circle object"), RUN(objectsCreateEllipse) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Image"), NOKEY, "quorvel-image",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create image object"), RUN(objectsCreateImage) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Barcode"), NOKEY, "quorvel-barcode",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create barcode object"), RUN(objectsCreateBarcode) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Move Forward"), FIXKEY("Ctrl+]"), "go-up",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Move selection one level forward"),
        RUN(objectsOrderForward) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Move Backward"), FIXKEY("Ctrl+["), "go-down",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Move selection one level backward"),
        RUN(objectsOrderBackward) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Bring To Front"), NOKEY, "quorvel-order-top",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Raise selection to top"), RUN(objectsOrderRaise) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Send To Back"), NOKEY, "quorvel-order-bottom",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Lower selection to bottom"), RUN(objectsOrderLower) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Hide Selection"), NOKEY, "view-hidden",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Hide the selected objects"), RUN(objectsHideSelection) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Show Selection"), NOKEY, "view-visible",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Show the selected objects"), RUN(objectsShowSelection) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Hide Group"), NOKEY, "view-hidden",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Hide every object in the current group"),
        RUN(onObjectListHideCurrentGroup) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Show Group"), NOKEY, "view-visible",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Show every hidden object in the current group"),
        RUN(onObjectListShowCurrentGroup) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Rename Group"), NOKEY, "edit-rename",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Assign a custom display name to the current group"),
        RUN(onObjectListRenameCurrentGroup) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Reset Group Name"), NOKEY, "edit-clear",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Restore the default display name for the current group"),
        RUN(onObjectListResetCurrentGroupName) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Hide Unselected"), NOKEY, "zoom-select-fit",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Hide all unselected visible objects"),
        RUN(objectsHideUnselected) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Show All Objects"), NOKEY, "view-visible",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Show every hidden object"), RUN(objectsShowAllObjects) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Lock Unselected"), NOKEY, "system-lock-screen",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Lock all unselected editable objects"),
        RUN(objectsLockUnselected) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Unlock All Objects"), NOKEY, "object-unlocked",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Unlock every locked object"),
        RUN(objectsUnlockAllObjects) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Group Selection"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Assign the selected objects to a shared group"),
        RUN(objectsGroupSelection) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Ungroup Selection"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Remove the selected objects from their group"),
        RUN(objectsUngroupSelection) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Select Group"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Expand the current selection to every object in the same group"),
        RUN(objectsSelectCurrentGroup) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Lock Selection"), FIXKEY("Ctrl+L"), "system-lock-screen",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Lock or unlock the selected objects"),
        RUN(objectsToggleLock) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Lock Group"), NOKEY, "system-lock-screen",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Lock every unlocked object in the current group"),
        RUN(onObjectListLockCurrentGroup) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Unlock Group"), NOKEY, "object-unlocked",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Unlock every locked object in the current group"),
        RUN(onObjectListUnlockCurrentGroup) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Rotate Left"), NOKEY, "quorvel-rotate-left",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Rotate object(s) 90 degrees counter-clockwise"),
        RUN(objectsXformRotateLeft) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Rotate Right"), NOKEY, "quorvel-rotate-right",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Rotate object(s) 90 degrees clockwise"),
        RUN(objectsXformRotateRight) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Flip Horizontally"), NOKEY, "quorvel-flip-horiz",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Flip object(s) horizontally"), RUN(objectsXformFlipHoriz) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Flip Vertically"), NOKEY, "quorvel-flip-vert",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Flip object(s) vertically"), RUN(objectsXformFlipVert) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Align Left"), NOKEY, "quorvel-align-left",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Align objects to left edges"), RUN(objectsAlignLeft) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Align Center"), NOKEY, "quorvel-align-center",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Align objects to horizontal centers"),
        RUN(objectsAlignHCenter) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Align Right"), NOKEY, "quorvel-align-right",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Align objects to right edges"), RUN(objectsAlignRight) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Align Top"), NOKEY, "quorvel-align-top",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Align objects to top edges"), RUN(objectsAlignTop) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Align Middle"), NOKEY, "quorvel-align-vcenter",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Align objects to vertical centers"),
        RUN(objectsAlignVCenter) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Align Bottom"), NOKEY, "quorvel-align-bottom",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Align objects to bottom edges"), RUN(objectsAlignBottom) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Distribute Horizontally"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Distribute object centers evenly on the horizontal axis"),
        RUN(objectsDistributeHoriz) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Distribute Vertically"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Distribute object centers evenly on the vertical axis"),
        RUN(objectsDistributeVert) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Equal Horizontal Gaps"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Make horizontal gaps equal between selected objects"),
        RUN(objectsDistributeHorizGaps) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Equal Vertical Gaps"), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Make vertical gaps equal between selected objects"),
        RUN(objectsDistributeVertGaps) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Center Horizontally"), NOKEY, "quorvel-center-horiz",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Horizontally center objects in label"),
        RUN(objectsCenterHoriz) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Center Vertically"), NOKEY, "quorvel-center-vert",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Vertically center objects in label"),
        RUN(objectsCenterVert) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Center Both"), NOKEY, "quorvel-center",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Center objects in label"), RUN(objectsCenter) },

    // Tools
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Printer &Calibration..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Open printer calibration tools"),
        RUN(toolsPrinterCalibration) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Separations Preview..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Preview white ink and spot color separations"),
        RUN(toolsSeparationPreview) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Prepress Vali&dation..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Check the current label for production/prepress issues"),
        RUN(toolsPrepressValidation) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "C&olor/RIP Audit..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Check ICC, spot separations, white ink and RIP readiness"),
        RUN(toolsColorRipAudit) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Ink Coverage Audit..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Check CMYK TAC, white plate and spot/Pantone coverage"),
        RUN(toolsInkCoverageAudit) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Barcode Validation..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Check barcode data, GS1 AIs and check digits"),
        RUN(toolsBarcodeValidation) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Barcode &Assistant..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Create a validated barcode with preview before insertion"),
        RUN(toolsBarcodeAssistant) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Au&tomation..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Configure and run automation plugins"),
        RUN(toolsAutomation) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Production &Queue Audit..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Audit Label Server, hotfolder and print-spool production queues"),
        RUN(toolsProductionQueueAudit) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Media I&nventory..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Manage media, rolls, stock movements and reorder alerts"),
        RUN(toolsMediaInventory) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&E-commerce Connectors..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow",
            "Manage e-commerce order queues, SKU routing and proof/production handoff"),
        RUN(toolsEcommerceConnectors) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Proof Approval..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Manage BAT/proof approval queues, assets, approvals and rejections"),
        RUN(toolsProofApproval) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Users && Roles..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow",
            "Manage local production operators, roles, permissions and audit identity"),
        RUN(toolsUsersRoles) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Switch Operator..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Hand the workstation to another enabled operator"),
        RUN(toolsSwitchOperator) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Hotfolder Manager..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Configure Label Server, print-spool and RIP hotfolders"),
        RUN(toolsHotfolderManager) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Production &Job Ticket..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow",
            "Prepare a short-run production ticket for operator handoff, hotfolder or support"),
        RUN(toolsProductionJobTicket) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Project &Version Snapshot..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP(
            "quorvel::MainWindow", "Create a traceability snapshot for the current label project"),
        RUN(toolsProjectVersionSnapshot) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Template && Asset &Library..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Browse production templates and reusable assets"),
        RUN(toolsTemplateAssetLibrary) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Short &Run Assistant..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow",
            "Prepare a short color label run with data, white ink and RIP destination"),
        RUN(toolsShortRunAssistant) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Plugin &Manager..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Manage application plugins"), RUN(toolsPluginManager) },

    // Help
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&User Manual..."), STDKEY(HelpContents), "help-contents",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Open Quillmark Vidavav manual"), RUN(helpContents) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Report Bug..."), NOKEY, nullptr,
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Report a bug to the developers"), RUN(helpReportBug) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&About..."), NOKEY, "help-about",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "About Quorvel"), RUN(helpAbout) },

    // Context-menu copies: no shortcuts, so no key is bound twice.
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Cut"), NOKEY, "quorvel-edit-cut",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Cut the selection"), RUN(editCut) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Copy"), NOKEY, "quorvel-edit-copy",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Copy the selection"), RUN(editCopy) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "&Paste"), NOKEY, "quorvel-edit-paste",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Paste the clipboard"), RUN(editContextPaste) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "D&uplicate"), NOKEY, "edit-copy",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Duplicate the selected objects"), RUN(editDuplicate) },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "De&lete"), NOKEY, "edit-delete",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Delete the selected objects"), RUN(editDelete) },
};

#undef NOKEY
#undef STDKEY
#undef FIXKEY
#undef RUN
#undef TOGGLE

// Has to run before createMenus() and createToolBars(), which look actions up in mActions, and
// before manageActions(), which dereferences them. It is meant for a single call: a second one
// would build another set of actions and append more entries to mRecentFileActions.
void MainWindow::createActions()
{
    // The loop index is the ActionId itself, which is why the table has to follow the enum and why
    // the ids can serve as plain array indexes everywhere else.
    for (int i = 0; i < ActionCount; ++i) {
        // A row's position is its only link to its id. Swapping the Cut and Copy rows would still
        // compile, yet mActions[EditCut] would then run editCopy(). The compiler rejects surplus
        // rows but accepts a short table and zero-fills the end, so a new id and its row must be
        // added together, at the same place.
        const ActionEntry &entry = kActionTable[i];
        // The lookup succeeds because the table marks its strings with the context
        // "quorvel::MainWindow", the qualified class name that tr() uses; renaming the class or
        // its namespace means changing the marks too. The window is the parent and so owns the
        // action, while the menus and tool bars only refer to it.
        auto *action = new QAction(tr(entry.text), this);
        if (entry.icon)
            action->setIcon(QIcon::fromTheme(QString::fromLatin1(entry.icon)));
        // At most one shortcut is set. A standard key takes the platform's primary binding, and
        // where the platform defines none the action simply ends up without a shortcut. Fixed keys
        // are parsed as portable text, so "Ctrl+Shift+A" is read the same way under every
        // interface language.
        if (entry.standardKey != QKeySequence::UnknownKey)
            action->setShortcut(QKeySequence(entry.standardKey));
        else if (entry.fixedKey)
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.fixedKey), QKeySequence::PortableText));
        // For ObjectsToggleLock this is only a starting value: manageActions() replaces both its
        // text and its tip according to the selection. The Undo and Redo texts are replaced there
        // too.
        action->setStatusTip(tr(entry.statusTip));
        // The slot kind decides how the action behaves: a toggle slot makes it a switch with a
        // check mark, and anything else becomes a plain command.
        if (entry.toggle) {
            // Without this the action would never emit toggled. A new switch starts unchecked, and
            // because no initial state is set here, code that wants it on has to check it
            // afterwards.
            action->setCheckable(true);
            // toggled fires on every change of the check mark, including one made by setChecked()
            // in code, so the slot runs then as well. Setting the state it already has emits
            // nothing, which lets a slot or a tool bar write the state back without an endless
            // loop.
            connect(action, &QAction::toggled, this, entry.toggle);
        } else {
            // triggered fires when the user activates the action or code calls trigger(), but not
            // when its text or enabled state changes, so manageActions() can update commands
            // without running them.
            connect(action, &QAction::triggered, this, entry.trigger);
        }
        // Stored before the special cases below, so that code called from them can already find
        // this action by its id.
        mActions[i] = action;

        // The recent-file actions have no row in the table and no ActionId. They are built right
        // after Open, which places them next to it in the window's creation order, and are reached
        // through mRecentFileActions instead of mActions.
        if (i == FileOpen) {
            // The pool is sized once, from the settings' maximum. manageActions() shows at most
            // this many files however long the list is, and a larger maximum would have no effect
            // on a window already built.
            for (int r = 0; r < model::Settings::maxRecentFiles(); ++r) {
                // Created without text or path; manageActions() fills in both from the settings on
                // each pass.
                auto *recent = new QAction(this);
                recent->setIcon(QIcon::fromTheme(QStringLiteral("talv-quillmark")));
                // Hidden until there is a file for it, so the unused part of the pool leaves no
                // blank entries in the Open Recent menu.
                recent->setVisible(false);
                // All of them share one slot, so the connection itself does not say which file was
                // chosen; the path is kept in the action's data.
                connect(recent, &QAction::triggered, this, &MainWindow::fileOpenRecent);
                // Position r in this list corresponds to entry r of the recent file list, which is
                // how manageActions() pairs them.
                mRecentFileActions.append(recent);
            }
        }
        // Called in the middle of the loop, once the barcode creation action is in mActions.
        // Actions with higher ids do not exist yet at this point, so the handler must not rely on
        // them during this first call.
        if (i == ObjectsCreateBarcode)
            onBarcodePluginChanged();
    }
}

namespace {

// Marks a separator in the entry lists below. Action ids are array indexes starting at 0, so -1
// can never be mistaken for one.
constexpr int kSeparator = -1;

// Appends a run of actions to a menu in the given order. The entries are int rather than ActionId
// so that kSeparator can stand among the ids, which convert implicitly. The action array is passed
// in because this is a free function with no window of its own. Nothing is copied: the menu shows
// the same QAction objects as every other place that lists them.
void addEntries(QMenu *menu, QAction *const *actions, std::initializer_list<int> entries)
{
    for (int entry : entries) {
        // This test must come before the array access, since -1 would otherwise index in front of
        // the first action.
        if (entry == kSeparator)
            menu->addSeparator();
        else
            menu->addAction(actions[entry]);
    }
}

} // namespace

// Builds the menu bar and the three context menus from the finished actions. It has to come after
// createActions() and before the first manageActions(), which dereferences the Open Recent,
// Guides, Create, Order and transform submenus without a null test. The order of entries is simply
// the order of the calls, so submenus and entry lists have to be added in turn.
void MainWindow::createMenus()
{
    // QMainWindow creates the bar on first request and owns it, and the bar owns the menus that
    // addMenu() creates, so none of these needs to be deleted by hand.
    QMenuBar *bar = menuBar();

    // The menus are kept in members, whereas submenus that need no later access, such as Import
    // and Export, stay local variables.
    mFileMenu = bar->addMenu(tr("&File"));
    // The list stops after Open because addMenu() can only append: the Open Recent submenu has to
    // be added at this point to appear between Open and Save.
    addEntries(mFileMenu, mActions, { FileNew, FileOpen });
    // Kept in a member because manageActions() disables the whole submenu while the recent file
    // list is empty.
    mOpenRecentMenu = mFileMenu->addMenu(tr("Open Recent"));
    mOpenRecentMenu->setIcon(QIcon::fromTheme(QStringLiteral("quorvel-file-recent")));
    // The whole pool is added now, though still hidden, so later updates only change text and
    // visibility and the menu never needs rebuilding. qAsConst keeps the loop from detaching the
    // Qt container, which would copy it if it were shared.
    for (QAction *recent : qAsConst(mRecentFileActions))
        mOpenRecentMenu->addAction(recent);
    // The closing separator divides the file commands from the Import submenu that follows.
    // Separators belong to the lists, so moving a submenu means checking the separators on both
    // sides of it.
    addEntries(mFileMenu, mActions, { FileSave, FileSaveAs, FileRecoveryCopies, kSeparator });
    // Import and Export are not greyed as submenus: manageActions() disables their entries one by
    // one, as the exports do not all need the same permissions.
    QMenu *importMenu = mFileMenu->addMenu(tr("&Import"));
    addEntries(importMenu, mActions, { FileImportSvg, FileImportPdf });
    mFileMenu->addSeparator();
    QMenu *exportMenu = mFileMenu->addMenu(tr("&Export"));
    // The order here is independent of the ActionId order: the RIP package comes before TIFF in
    // this menu and in the table, but a menu may arrange the ids freely, since each is looked up
    // by value. The cut contour export is set apart from the image, plate and printer formats.
    addEntries(exportMenu, mActions,
        { FileExportPdf, FileExportSvg, FileExportRipPackage, FileExportTiff, FileExportSeparations,
            FileExportWhitePlate, FileExportCmykPlates, FileExportEpl, FileExportZpl, FileExportTspl,
            FileExportCpcl, FileExportSbpl, kSeparator, FileExportCutContour });
    // Begins with a separator because the previous item is the Export submenu. The five page
    // commands belong here as well as to the page bar, and manageActions() disables the one whose
    // page is already showing.
    addEntries(mFileMenu, mActions,
        { kSeparator, FilePrintViaBackend, kSeparator, FileShowEditorPage, FileShowPropertiesPage,
            FileShowMergePage, FileShowVariablesPage, FileShowPrintPage, kSeparator, FileTemplateDesigner,
            kSeparator, FileClose, FileExit });

    mEditMenu = bar->addMenu(tr("&Edit"));
    // Uses the Edit actions, which carry the shortcuts. The right-click menus further down use the
    // separate Context copies for cut, copy, paste, duplicate and delete.
    addEntries(mEditMenu, mActions,
        { EditUndo, EditRedo, kSeparator, EditCut, EditCopy, EditPaste, EditDuplicate, EditDelete, kSeparator,
            EditSelectAll, EditUnSelectAll, kSeparator, EditPreferences });

    mViewMenu = bar->addMenu(tr("&View"));
    // Only this submenu's entries change the tool bars' visibility from here; manageActions()
    // keeps both permanently enabled, whatever the page or document.
    mToolBarsMenu = mViewMenu->addMenu(tr("Toolbars"));
    addEntries(mToolBarsMenu, mActions, { ViewFileToolBar, ViewEditorToolBar });
    // The "Guides" entry in this list is the visibility switch. The submenu of the same title,
    // added next, holds the snapping and guide commands.
    addEntries(mViewMenu, mActions,
        { kSeparator, ViewGrid, ViewMarkup, ViewGuides, ViewPrepressZones, ViewSoftProofPreview,
            ViewObjectToolsPanel, ViewCanvasFocusMode });
    // manageActions() enables this submenu only for a document on the Edit page, which therefore
    // governs access to everything listed inside it.
    mGuidesMenu = mViewMenu->addMenu(tr("Guides"));
    // Two kinds of action share this submenu: the snap entries are switches and keep a check mark,
    // while the entries after the first separator are one-shot commands.
    addEntries(mGuidesMenu, mActions,
        { ViewSnapToGrid, ViewSnapToGuides, ViewSnapToObjects, kSeparator, ViewAddVerticalGuide,
            ViewAddHorizontalGuide, ViewClearGuides, kSeparator, ViewConfigurePrepressZones });
    // The soft proof settings stand outside the Guides submenu and are enabled unconditionally, so
    // the profiles can be set before a document is open. The zoom commands follow, and these do
    // need a document on the Edit page.
    addEntries(mViewMenu, mActions,
        { kSeparator, ViewConfigureSoftProof, kSeparator, ViewZoomIn, ViewZoomOut, ViewZoom1To1,
            ViewZoomToFit });

    // The four trailing submenus of the Objects menu and of the selection menu share entries.
    const auto addXformMenus
        = [this](QMenu *parent, QMenu **xform, QMenu **align, QMenu **distribute, QMenu **center) {
              *xform = parent->addMenu(tr("&Rotate/Flip"));
              // The caller passes the address of a pointer for each submenu, and the lambda writes
              // the new menu through it. The main menu can thus fill four members in one call, and
              // the selection menu can reuse the same code without keeping anything.
              addEntries(*xform, mActions,
                  { ObjectsRotateLeft, ObjectsRotateRight, ObjectsFlipHoriz, ObjectsFlipVert });
              *align = parent->addMenu(tr("&Alignment"));
              // The separator splits the two axes: left, center and right move objects sideways;
              // top, middle and bottom move them up or down.
              addEntries(*align, mActions,
                  { ObjectsAlignLeft, ObjectsAlignHCenter, ObjectsAlignRight, kSeparator, ObjectsAlignTop,
                      ObjectsAlignVCenter, ObjectsAlignBottom });
              *distribute = parent->addMenu(tr("&Distribute"));
              // Center spacing comes first and gap spacing second. They give different results
              // when sizes differ: widths 10, 30 and 10 with evenly spaced centers at 5, 45 and 85
              // leave gaps of 20 and 20, but widths 10, 30 and 20 with the same centers leave 20
              // and 15.
              addEntries(*distribute, mActions,
                  { ObjectsDistributeHoriz, ObjectsDistributeVert, kSeparator, ObjectsDistributeHorizGaps,
                      ObjectsDistributeVertGaps });
              *center = parent->addMenu(tr("Center"));
              // Centering is relative to the label rather than to other objects, so
              // manageActions() enables it even for one selected object, unlike alignment.
              addEntries(*center, mActions, { ObjectsCenterHoriz, ObjectsCenterVert, ObjectsCenter });
          };
    // A separate helper because the Order submenu sits near the top in both menus, away from the
    // four submenus built above. It returns the submenu so the caller can decide whether to keep
    // it.
    const auto addOrderMenu = [this](QMenu *parent) {
        QMenu *order = parent->addMenu(tr("&Order"));
        // The first pair moves the selection by one level, the second pair moves it all the way.
        addEntries(order, mActions,
            { ObjectsOrderForward, ObjectsOrderBackward, kSeparator, ObjectsOrderRaise, ObjectsOrderLower });
        return order;
    };

    // From here on the calls follow the visible order of the Objects menu: select mode, Create,
    // Order, the visibility, lock and group commands, and last the four transform submenus.
    mObjectsMenu = bar->addMenu(tr("&Objects"));
    mObjectsMenu->addAction(mActions[ObjectsArrowMode]);
    // Kept in a member so it can be greyed along with its entries. The entries also sit on the
    // editor tool bar, which is why manageActions() sets them individually too.
    mCreateMenu = mObjectsMenu->addMenu(tr("&Create"));
    addEntries(mCreateMenu, mActions,
        { ObjectsCreateText, ObjectsCreateBox, ObjectsCreateLine, ObjectsCreateEllipse, ObjectsCreateImage,
            ObjectsCreateBarcode });
    mObjectsMenu->addSeparator();
    // This Order submenu is remembered and greyed by manageActions(); the one in the selection
    // menu below is not.
    mOrderMenu = addOrderMenu(mObjectsMenu);
    // The same run of entries appears again in the selection's context menu, so a command added
    // here usually needs adding there as well.
    addEntries(mObjectsMenu, mActions,
        { ObjectsHideSelection, ObjectsShowSelection, ObjectsHideUnselected, ObjectsShowAllObjects,
            ObjectsLockUnselected, ObjectsUnlockAllObjects, kSeparator, ObjectsGroupSelection,
            ObjectsUngroupSelection, ObjectsSelectCurrentGroup, ObjectsToggleLock });
    // The four members receive their submenus here. manageActions() uses separate pointers because
    // the conditions differ: Rotate/Flip and Center need an editable selection, Alignment several
    // objects, and Distribute at least three.
    addXformMenus(mObjectsMenu, &mXformMenu, &mAlignMenu, &mDistributeMenu, &mCenterMenu);

    mToolsMenu = bar->addMenu(tr("&Tools"));
    // Barcode Assistant is listed ahead of Barcode Validation although the table has them the
    // other way round; position in the menu comes from this list alone. The plugin manager is set
    // apart at the end.
    addEntries(mToolsMenu, mActions,
        { ToolsPrinterCalibration, ToolsSeparationPreview, ToolsPrepressValidation, ToolsColorRipAudit,
            ToolsInkCoverageAudit, ToolsBarcodeAssistant, ToolsBarcodeValidation, ToolsAutomation,
            ToolsProductionQueueAudit, ToolsMediaInventory, ToolsEcommerceConnectors, ToolsProofApproval,
            ToolsUsersRoles, ToolsSwitchOperator, ToolsHotfolderManager, ToolsProductionJobTicket, ToolsProjectVersionSnapshot,
            ToolsTemplateAssetLibrary, ToolsShortRunAssistant, kSeparator, ToolsPluginManager });

    // Added last because the menu bar shows its menus in the order they are created.
    mHelpMenu = bar->addMenu(tr("&Help"));
    addEntries(mHelpMenu, mActions, { HelpContents, HelpReportBug, HelpAbout });

    // The context menus have no parent; the window deletes them.
    mContextMenu = new QMenu();
    // The returned submenu is dropped on purpose. mContextMenu owns it, and its entries are the
    // same actions as in the Objects menu, so they are greyed correctly without a pointer to the
    // submenu.
    addOrderMenu(mContextMenu);
    // Being shared, these actions need no updating before the menu pops up beyond the usual
    // manageActions() pass. The guide commands are placed here because they act at the remembered
    // canvas position.
    addEntries(mContextMenu, mActions,
        { ObjectsHideSelection, ObjectsShowSelection, ObjectsHideUnselected, ObjectsShowAllObjects,
            ObjectsLockUnselected, ObjectsUnlockAllObjects, kSeparator, ObjectsGroupSelection,
            ObjectsUngroupSelection, ObjectsSelectCurrentGroup, ObjectsToggleLock, kSeparator,
            ViewAddVerticalGuide, ViewAddHorizontalGuide, ViewClearGuides, kSeparator });
    // Receives the four submenu pointers that the lambda insists on writing. They are discarded
    // when this function returns, but the submenus live on as children of mContextMenu. Passing
    // the members instead would redirect manageActions() from the Objects menu's submenus to
    // these.
    QMenu *unused[4];
    addXformMenus(mContextMenu, &unused[0], &unused[1], &unused[2], &unused[3]);
    // The Context copies replace the Edit actions here. They show no shortcut, and their paste
    // runs editContextPaste() instead of editPaste(), so swapping in EditPaste would change what
    // the entry does. Un-select All has no such copy and is the shared action, shortcut included.
    addEntries(mContextMenu, mActions,
        { kSeparator, ContextCut, ContextCopy, ContextPaste, ContextDuplicate, ContextDelete, kSeparator,
            EditUnSelectAll });

    // Offered for a whole group rather than for single objects. Like the other two context menus
    // it has no parent, so it must be deleted explicitly.
    mGroupContextMenu = new QMenu();
    // The ObjectList entries get no state from manageActions(), unlike Select Group and Un-select
    // All at either end. Code that needs the rename, hide or lock entries greyed has to set them
    // itself.
    addEntries(mGroupContextMenu, mActions,
        { ObjectsSelectCurrentGroup, kSeparator, ObjectListRenameGroup, ObjectListResetGroupName, kSeparator,
            ObjectListHideGroup, ObjectListShowGroup, kSeparator, ObjectListLockGroup, ObjectListUnlockGroup,
            kSeparator, EditUnSelectAll });

    // Holds paste alone, which needs no selected object. When there is nothing to paste the entry
    // is still listed but greyed.
    mEmptyContextMenu = new QMenu();
    mEmptyContextMenu->addAction(mActions[ContextPaste]);
}

// Requires createActions() first, since it places existing actions on the bars and connects to one
// of them. The buttons share their actions with the menus, so their enabled state, icon and status
// tip need no separate upkeep.
void MainWindow::createToolBars()
{
    // addToolBar() creates the bar, docks it in the window and makes the window its owner, in
    // contrast to the editor bar further down.
    mFileToolBar = addToolBar(tr("Quick Access Toolbar"));
    mFileToolBar->addAction(mActions[FileNew]);
    mFileToolBar->addAction(mActions[FileOpen]);
    mFileToolBar->addAction(mActions[FileSave]);
    // Keeps the check mark true to the bar when the bar is shown or hidden by some way other than
    // the View menu. setChecked() then emits toggled, which runs viewFileToolBar(), but the
    // exchange stops there because an unchanged check mark emits nothing.
    connect(mFileToolBar, &QToolBar::visibilityChanged, mActions[ViewFileToolBar], &QAction::setChecked);

    // The starting text is a sizing sample: three digits, a percent sign and a space on each side.
    mZoomLabel = new QLabel(QStringLiteral(" 999% "));
    mZoomLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Fixes the minimum at the size of the sample text while that text is still set, so a change
    // from " 50% " to " 100% " does not shift the buttons beside it. The measurement has to come
    // before any other text is put in the label.
    mZoomLabel->setMinimumSize(mZoomLabel->sizeHint());

    // Not one of the window's tool bars: the Edit page adopts it.
    mEditorToolBar = new QToolBar(tr("&Editor"));
    // Select mode stands alone at the front as the way back from the creation tools that follow
    // it.
    mEditorToolBar->addAction(mActions[ObjectsArrowMode]);
    mEditorToolBar->addSeparator();
    // These are the very actions of the Create submenu, so a button is greyed together with its
    // menu entry.
    for (ActionId id : { ObjectsCreateText, ObjectsCreateBox, ObjectsCreateLine, ObjectsCreateEllipse,
             ObjectsCreateImage, ObjectsCreateBarcode })
        mEditorToolBar->addAction(mActions[id]);
    mEditorToolBar->addSeparator();
    // The Edit actions are used rather than the Context copies, so the buttons follow the "design"
    // permission as the Edit menu does: without it Cut and Paste are greyed while Copy can remain
    // available.
    for (ActionId id : { EditCut, EditCopy, EditPaste })
        mEditorToolBar->addAction(mActions[id]);
    mEditorToolBar->addSeparator();
    // Same zoom actions as in the View menu, greyed when there is no document on the Edit page.
    for (ActionId id : { ViewZoomIn, ViewZoomOut, ViewZoom1To1, ViewZoomToFit })
        mEditorToolBar->addAction(mActions[id]);
    // The label was created without a parent; the tool bar takes ownership of it here. It comes
    // straight after the zoom buttons so that the percentage reads as part of that group.
    mEditorToolBar->addWidget(mZoomLabel);
    mEditorToolBar->addSeparator();
}

} // namespace quorvel
