#pragma once

#include <QCursor>

namespace quorvel::Cursors {

// The canvas's own cursors: 32 x 32 pictures from the editor's "cursors" resources. The two
// large ones are centred on (15, 15); the create cursors point with a small cross-hair at (7, 7),
// where the new object's first corner goes.

// Over an active handle.
class Crosshair : public QCursor
{
public:
    Crosshair();
};

// Over a movable object or a group badge.
class Move : public QCursor
{
public:
    Move();
};

class Box : public QCursor
{
public:
    Box();
};

class Ellipse : public QCursor
{
public:
    Ellipse();
};

class Line : public QCursor
{
public:
    Line();
};

class Image : public QCursor
{
public:
    Image();
};

class Text : public QCursor
{
public:
    Text();
};

class Barcode : public QCursor
{
public:
    Barcode();
};

} // namespace quorvel::Cursors
