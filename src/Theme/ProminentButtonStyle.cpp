#include "Theme/ProminentButtonStyle.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"

#include <QPushButton>

namespace {

const QColor kText(0, 0, 0, 224);

}

void ProminentButtonStyle::apply(QPushButton* button)
{
    const QColor pressed = AppTheme::accent().darker(115);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %3; border: none; "
                                         "border-radius: 6px; padding: 6px 14px; }"
                                         "QPushButton:pressed { background-color: %2; }"
                                         "QPushButton:disabled { background-color: %4; color: %5; }")
                              .arg(StyleProperty::colorText(AppTheme::accent()), StyleProperty::colorText(pressed),
                                   StyleProperty::colorText(kText),
                                   StyleProperty::colorText(QColor(AppTheme::accent().red(), AppTheme::accent().green(),
                                                                   AppTheme::accent().blue(), 90)),
                                   StyleProperty::colorText(QColor(0, 0, 0, 110))));
    button->setCursor(Qt::PointingHandCursor);
}

void ProminentButtonStyle::apply(QPushButton* button, const char* icon)
{
    apply(button);
    button->setIcon(SymbolImage::icon(QString::fromLatin1(icon), kText));
}
