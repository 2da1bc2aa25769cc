#include "Views/Shared/SurfaceBox.h"

#include "Theme/AppTheme.h"

#include <QPainter>

void SurfaceBox::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), AppTheme::surface().resolved(*this));
}
