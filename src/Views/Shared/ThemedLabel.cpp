#include "Views/Shared/ThemedLabel.h"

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

}
