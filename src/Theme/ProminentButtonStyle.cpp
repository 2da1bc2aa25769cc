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
    QColor faded = AppTheme::accent();
    faded.setAlphaF(0.35f);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %3; border: none; "
                                         "border-radius: 6px; padding: 6px 14px; }"
                                         "QPushButton:pressed { background-color: %2; }"
                                         "QPushButton:disabled { background-color: %4; color: %5; }")
                              .arg(StyleProperty::colorText(AppTheme::accent()),
                                   StyleProperty::colorText(AppTheme::accent().darker(115)),
                                   StyleProperty::colorText(kText), StyleProperty::colorText(faded),
                                   StyleProperty::colorText(QColor(0, 0, 0, 110))));
    button->setCursor(Qt::PointingHandCursor);
}

void ProminentButtonStyle::apply(QPushButton* button, const char* icon)
{
    apply(button);
    button->setIcon(SymbolImage::icon(QString::fromLatin1(icon), kText));
}
