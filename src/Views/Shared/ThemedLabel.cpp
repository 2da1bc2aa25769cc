#include "Views/Shared/ThemedLabel.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"

#include <QHBoxLayout>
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

QLabel* warning(const QString& text, int symbolSize, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    // The warning colour is the same in both appearances.
    line->addWidget(symbol(QStringLiteral("exclamationmark.triangle.fill"), AppTheme::warning(), symbolSize, row), 0,
                    Qt::AlignTop);
    QLabel* shown = make(text, AppTheme::captionAdaptive(), ThemedText::Level::Secondary, row);
    shown->setWordWrap(true);
    line->addWidget(shown, 1);
    return shown;
}

}
