#pragma once

// A small template database written here for the tests of the product templates UI, and the
// isolation of each test program's settings and user data.

#include "templates/Template.h"

#include <QString>

class QTemporaryDir;

namespace fixtures {

// Points HOME and the XDG folders into the temporary folder, names the application and
// starts the settings there, with millimetres as the display unit. Call from initTestCase
// before anything reads the settings.
void isolate(const QTemporaryDir &root, const QString &applicationName);

// Registers the papers, categories, vendors and system templates below, once per process.
void registerDatabase();

// Answers the product chooser that opens next: selects the named product and presses Select, or
// cancels for an empty name. Queue it just before the call that runs the chooser.
void chooseProductWhenAsked(const QString &name);

// The registered templates, by name.
quorvel::model::Template tmplate(const QString &name);

// Names of the fixture templates.
extern const QString acmeRect;       // US Letter, 2 x 1 in, r 1/16 in, 3 x 10, category "label", vendor and product address
extern const QString acmeRectTwin;   // same geometry as acmeRect, so the two are similar
extern const QString monoRect;       // A4, 63.5 x 38.1 mm, 3 x 7, category "label", vendor without address
extern const QString monoRound;      // A4, radius 20 mm, waste 1 mm, 4 x 6, category "round"
extern const QString acmeOval;       // A4, ellipse 80 x 50 mm, 2 x 4
extern const QString acmeCd;         // A4, CD r1 58.5 mm, r2 20.5 mm, not clipped, 1 x 2, category "media"
extern const QString rollerTape;     // continuous tape 62 mm, 25 .. 1000 mm, default 100 mm
extern const QString acmePath;       // a free path label
extern const QString acmeSquare;     // A4, 50 x 50 mm
extern const QString customCard;     // paper "other" 100 x 150 mm, one 90 x 140 mm card
extern const QString tripleLayout;   // A4, three layouts of 20 x 10 mm labels
extern const QString pointsRound;    // A4, radius 121.5 pt, margin 9 pt

} // namespace fixtures
