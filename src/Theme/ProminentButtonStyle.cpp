#include "Theme/ProminentButtonStyle.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"

#include <QPushButton>

// Dark text on the accent colour: white on amber would not be readable.
void ProminentButtonStyle::apply(QPushButton* button)
{
    const QColor accent = AppTheme::accent();
    QColor faded = accent;
    faded.setAlphaF(0.4f);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: rgba(0, 0, 0, 224); border: none; "
                       "border-radius: 6px; padding: 6px 14px; }"
                       "QPushButton:pressed { background-color: %2; }"
                       "QPushButton:disabled { background-color: %3; color: rgba(0, 0, 0, 110); }")
            .arg(StyleProperty::colorText(accent), StyleProperty::colorText(accent.darker(115)),
                 StyleProperty::colorText(faded)));
    button->setCursor(Qt::PointingHandCursor);
}
