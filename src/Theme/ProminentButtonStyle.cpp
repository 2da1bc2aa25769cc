#include "Theme/ProminentButtonStyle.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"

#include <QPushButton>

void ProminentButtonStyle::apply(QPushButton* button)
{
    apply(button, AppTheme::accent());
}

// Dark text on the accent colour: white on amber would not be readable.
void ProminentButtonStyle::apply(QPushButton* button, const QColor& tint)
{
    // Perceived brightness on 0..255: amber reads as light, the danger red as dark.
    const bool lightTint = qGray(tint.rgb()) > 140;
    const QString text = lightTint ? QStringLiteral("rgba(0, 0, 0, 224)") : QStringLiteral("white");
    const QString fadedText = lightTint ? QStringLiteral("rgba(0, 0, 0, 110)") : QStringLiteral("rgba(255, 255, 255, 150)");
    QColor faded = tint;
    faded.setAlphaF(0.4f);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %4; border: none; "
                       "border-radius: 6px; padding: 6px 14px; }"
                       "QPushButton:pressed { background-color: %2; }"
                       "QPushButton:disabled { background-color: %3; color: %5; }")
            .arg(StyleProperty::colorText(tint), StyleProperty::colorText(tint.darker(115)),
                 StyleProperty::colorText(faded), text, fadedText));
    button->setCursor(Qt::PointingHandCursor);
}
