#include "Theme/SelectAllOnFocus.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

void selectAllIfFocused(QWidget* field)
{
    if (!field->hasFocus())
        return;
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->selectAll();
}

} // namespace

SelectAllOnFocus::SelectAllOnFocus(QWidget* field)
    : QObject(field)
{
    field->installEventFilter(this);
}

void SelectAllOnFocus::apply(QLineEdit* field)
{
    new SelectAllOnFocus(field);
}

void SelectAllOnFocus::apply(QAbstractSpinBox* field)
{
    new SelectAllOnFocus(field);
}

bool SelectAllOnFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        QPointer<QWidget> field = static_cast<QWidget*>(watched);
        QTimer::singleShot(kDelay, this, [field] {
            if (field)
                selectAllIfFocused(field);
        });
    }
    return QObject::eventFilter(watched, event);
}
