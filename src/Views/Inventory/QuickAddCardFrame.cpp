#include "Views/Inventory/QuickAddCardFrame.h"

#include "Theme/CardStyle.h"
#include "Theme/StyleProperty.h"

#include <QWidget>

namespace QuickAddCardFrame {

void apply(QWidget* card, const QColor& outline)
{
    CardStyle::apply(card);
    QColor faded = outline;
    faded.setAlphaF(0.3f);
    // Only the outline's colour differs from the shared card rule.
    card->setStyleSheet(QStringLiteral("#%1 { border-color: %2; }")
                            .arg(card->objectName(), StyleProperty::colorText(faded)));
}

}
