#pragma once

#include <QString>

class QComboBox;
class QDoubleSpinBox;

namespace quorvel {

struct OutputCommandContext;

// File > Export Cut Contour: asks for a file and the cut options (format, machine preset, cut
// source, offsets, machine values, registration marks, order) and runs the cut contour plug-in.
void exportCutContourCommand(const OutputCommandContext &context);

// Appends one machine preset; its item data holds deviceHint, hpglUnitsPerMm 40, feedRate,
// safeZ 5 and cutZ -0.2.
void addCutContourPreset(QComboBox *presets, const QString &text, const QString &deviceHint, double feedRate);
// Sets the four machine fields from the current preset (40, 1200, 5 and -0.2 for missing keys).
void applyCutContourPreset(QComboBox *presets, QDoubleSpinBox *unitsPerMm, QDoubleSpinBox *feedRate,
    QDoubleSpinBox *safeZ, QDoubleSpinBox *cutZ);

} // namespace quorvel
