#include "Views/Shared/CurrentPageStack.h"

QSize CurrentPageStack::Page::sizeHint() const
{
    return isHidden() ? QSize(0, 0) : QWidget::sizeHint();
}

QSize CurrentPageStack::Page::minimumSizeHint() const
{
    return isHidden() ? QSize(0, 0) : QWidget::minimumSizeHint();
}

int CurrentPageStack::Page::heightForWidth(int width) const
{
    return isHidden() ? -1 : QWidget::heightForWidth(width);
}

CurrentPageStack::CurrentPageStack(QWidget* parent) : QStackedWidget(parent)
{
    // A stacked layout counts as growing; the shown page wants no more height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    connect(this, &QStackedWidget::currentChanged, this, &QWidget::updateGeometry);
}
