#include "Theme/ProminentButtonStyle.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"

#include <QPushButton>

namespace {

// Perceived brightness on 0..255: amber reads as light, the danger red as dark.
bool isLightTint(const QColor& tint)
{
    return qGray(tint.rgb()) > 140;
}

}

QColor ProminentButtonStyle::textOn(const QColor& tint)
{
    return isLightTint(tint) ? QColor(0, 0, 0, 224) : QColor(Qt::white);
}

void ProminentButtonStyle::apply(QPushButton* button)
{
    apply(button, AppTheme::accent());
}

void ProminentButtonStyle::apply(QPushButton* button, const char* icon)
{
    apply(button, AppTheme::accent(), icon);
}

void ProminentButtonStyle::apply(QPushButton* button, const QColor& tint, const char* icon)
{
    const bool lightTint = isLightTint(tint);
    const QColor text = textOn(tint);
    const QColor fadedText = lightTint ? QColor(0, 0, 0, 110) : QColor(255, 255, 255, 150);
    QColor faded = tint;
    faded.setAlphaF(0.35f);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %3; border: none; "
                                         "border-radius: 6px; padding: 6px 14px; }"
                                         "QPushButton:pressed { background-color: %2; }"
                                         "QPushButton:disabled { background-color: %4; color: %5; }")
                              .arg(StyleProperty::colorText(tint), StyleProperty::colorText(tint.darker(115)),
                                   StyleProperty::colorText(text), StyleProperty::colorText(faded),
                                   StyleProperty::colorText(fadedText)));
    button->setCursor(Qt::PointingHandCursor);
    if (icon)
        button->setIcon(SymbolImage::icon(QString::fromLatin1(icon), text));
}
