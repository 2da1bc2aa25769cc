/*
 * Builds the form's small rows and controls from plain Qt widgets. Each builder returns a new
 * widget owned by the parent it is given, so the caller never deletes it.
 */
#include "Views/Inventory/FormSectionRows.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace FormSectionRows {

QWidget* labelled(const QString& label, QWidget* control, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(label, holder));
    layout->addStretch(1);
    // The control leaves whatever parent it was built with and is deleted together with the row.
    control->setParent(holder);
    layout->addWidget(control);
    return holder;
}

QWidget* row(std::initializer_list<QWidget*> widgets, QWidget* parent, int stretching)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // count() is read before the widget is added, so it is the widget's index: with stretching = 1
    // only the first gets a stretch of 1.
    for (QWidget* widget : widgets)
        layout->addWidget(widget, layout->count() < stretching ? 1 : 0);
    return holder;
}

QPushButton* plusButton(const char* objectName, QWidget* parent)
{
    auto* button = new QPushButton(SymbolImage::icon(QStringLiteral("plus.circle"), AppTheme::accent()), QString(),
                                   parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFlat(true);
    // In a dialog, an auto-default button could take the Return key.
    button->setAutoDefault(false);
    return button;
}

QLabel* note(const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setFont(AppTheme::captionAdaptive());
    label->setWordWrap(true);
    return label;
}

void setText(QLineEdit* field, const QString& text)
{
    // Skipping an equal text also keeps the undo history, which QLineEdit::setText clears.
    if (field->text() != text)
        field->setText(text);
}

}
