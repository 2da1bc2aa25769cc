#pragma once

class QProgressBar;
class QString;
class QWidget;

// The small bar that shows work under way without a measure: Qt's stand-in
// for an activity spinner. `width` 0 leaves the width to the layout.
namespace BusyIndicator {

QProgressBar* make(const QString& accessibleName, int width, QWidget* parent);

}
