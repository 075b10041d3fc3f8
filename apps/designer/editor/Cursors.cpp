/*
 * Builds the canvas's mouse cursors from pictures compiled into the program: each constructor
 * hands QCursor a pixmap and its hot spot, and the shared loader registers the resources before it
 * reads one.
 */
#include "editor/Cursors.h"

#include <QPixmap>

// The resources live in a static library, so they must be registered before first use.
static void initCursorResources()
{
    // A function-local static is initialised once, so later calls skip the registration.
    static const bool done = [] {
        // Q_INIT_RESOURCE must not be used inside a namespace, so this helper stands outside
        // quorvel.
        Q_INIT_RESOURCE(editor_cursors);
        return true;
    }();
    Q_UNUSED(done);
}

namespace quorvel::Cursors {

namespace {

QPixmap cursorPixmap(const char *name)
{
    initCursorResources();
    return QPixmap(QStringLiteral(":cursors/32x32/") + QLatin1String(name));
}

} // namespace

Crosshair::Crosshair()
    : QCursor(cursorPixmap("cursor_crosshair.png"), 15, 15)
{ }
Move::Move()
    : QCursor(cursorPixmap("cursor_move.png"), 15, 15)
{ }
Box::Box()
    : QCursor(cursorPixmap("cursor_box.png"), 7, 7)
{ }
Ellipse::Ellipse()
    : QCursor(cursorPixmap("cursor_ellipse.png"), 7, 7)
{ }
Line::Line()
    : QCursor(cursorPixmap("cursor_line.png"), 7, 7)
{ }
Image::Image()
    : QCursor(cursorPixmap("cursor_image.png"), 7, 7)
{ }
Text::Text()
    : QCursor(cursorPixmap("cursor_text.png"), 7, 7)
{ }
Barcode::Barcode()
    : QCursor(cursorPixmap("cursor_barcode.png"), 7, 7)
{ }

} // namespace quorvel::Cursors
