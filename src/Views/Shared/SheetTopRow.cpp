#include "Views/Shared/SheetTopRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace SheetTopRow {

QHBoxLayout* make(QPushButton* cancel, QLabel* title, QPushButton* confirm)
{
    auto* row = new QHBoxLayout;
    row->addWidget(cancel);
    row->addStretch(1);
    row->addWidget(title);
    row->addStretch(1);
    row->addWidget(confirm);
    return row;
}

QLabel* title(const QString& text, QWidget* sheet)
{
    auto* label = new QLabel(text, sheet);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}
