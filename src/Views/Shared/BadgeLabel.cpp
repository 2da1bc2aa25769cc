/*
 * Makes row badges as plain labels styled through a style sheet, and the pale fill that goes with
 * an ink.
 */
#include "Views/Shared/BadgeLabel.h"

#include "Theme/StyleProperty.h"

#include <QLabel>

namespace BadgeLabel {

QLabel* make(const QString& text, const QFont& font, const QColor& ink, const QColor& fill, QMargins padding,
             int cornerRadius, QWidget* parent)
{
    auto* badge = new QLabel(text, parent);
    badge->setTextFormat(Qt::PlainText);
    badge->setFont(font);
    badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Style sheets take padding as top, right, bottom, left, while QMargins takes left first:
    // QMargins(6, 2, 6, 2) becomes 2px 6px 2px 6px.
    badge->setStyleSheet(QStringLiteral("color: %1; background: %2; padding: %3px %4px %5px %6px; border-radius: %7px;")
                             .arg(StyleProperty::colorText(ink), StyleProperty::colorText(fill))
                             .arg(padding.top())
                             .arg(padding.right())
                             .arg(padding.bottom())
                             .arg(padding.left())
                             .arg(cornerRadius));
    return badge;
}

QColor wash(const QColor& ink)
{
    QColor fill = ink;
    fill.setAlphaF(0.15f);
    return fill;
}

}
