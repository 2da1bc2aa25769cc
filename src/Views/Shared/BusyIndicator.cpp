#include "Views/Shared/BusyIndicator.h"

#include <QProgressBar>

namespace BusyIndicator {

QProgressBar* make(const QString& accessibleName, int width, QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    // No range: the bar moves without a measure.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setAccessibleName(accessibleName);
    if (width > 0)
        bar->setFixedWidth(width);
    return bar;
}

}
