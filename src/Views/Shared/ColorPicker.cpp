/*
 * Asks for a colour through Qt's standard dialog and turns its invalid colour on cancel into an
 * empty optional.
 */
#include "Views/Shared/ColorPicker.h"

#include <QColorDialog>

ColorPicker& ColorPicker::shared()
{
    static ColorPicker picker;
    return picker;
}

std::optional<QColor> ColorPicker::chooseColor(QWidget* parent, const QColor& initial, const QString& title)
{
    const QColor chosen = QColorDialog::getColor(initial, parent, title);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}
