#include "Views/Shared/LineEdits.h"

#include "Views/Shared/ThemedLabel.h"

#include <QVBoxLayout>

namespace LineEdits {

QLineEdit* labelledField(QVBoxLayout* column, const QString& label, const QFont& labelFont,
                         const QString& placeholder, const QString& objectName)
{
    QWidget* parent = column->parentWidget();
    auto* block = new QVBoxLayout;
    block->setSpacing(8);
    block->addWidget(ThemedLabel::make(label, labelFont, ThemedText::Level::Secondary, parent));
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setAccessibleName(label);
    edit->setPlaceholderText(placeholder);
    block->addWidget(edit);
    column->addLayout(block);
    return edit;
}

QString amountPlaceholder()
{
    return QStringLiteral("0.00");
}

}
