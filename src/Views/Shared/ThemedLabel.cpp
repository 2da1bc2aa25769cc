#include "Views/Shared/ThemedLabel.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"

#include <QLabel>

namespace ThemedLabel {

QLabel* make(const QString& text, const QFont& font, ThemedText::Level level, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    ThemedText::apply(label, level);
    return label;
}

QLabel* panelHeader(const QString& text, QWidget* parent)
{
    QFont font = AppTheme::font(AppTheme::TextStyle::Caption2);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    return make(text, font, ThemedText::Level::Tertiary, parent);
}

QLabel* symbol(const QString& name, const QColor& color, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(SymbolImage::pixmap(name, color, size, parent->devicePixelRatioF()));
    return label;
}

}
