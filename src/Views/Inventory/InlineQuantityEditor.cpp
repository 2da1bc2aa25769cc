/*
 * Shows a popup that edits one quantity as text and reports through signals. The constructor wires
 * the field and buttons, showAt() places the popup and gives it the focus, and closing it by
 * whatever route ends in hideEvent(), which emits dismissed(). A save request does not close the
 * popup; whoever handles saveRequested() has to.
 */
#include "Views/Inventory/InlineQuantityEditor.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/SelectAllOnFocus.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

InlineQuantityEditor::InlineQuantityEditor(const QString& value, QWidget* parent)
    : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("inlineQuantityEditor"));
    // close() also deletes the editor, so a pointer to it must not be kept after dismissed().
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(8);
    column->addWidget(ThemedLabel::make(tr("Edit Quantity"), AppTheme::font(AppTheme::TextStyle::Headline),
                                        ThemedText::Level::Primary, this),
                      0, Qt::AlignHCenter);
    m_field = new QLineEdit(value, this);
    m_field->setPlaceholderText(tr("Quantity"));
    m_field->setFixedWidth(kFieldWidth);
    m_field->setFont(AppTheme::monoBody());
    m_field->setAlignment(Qt::AlignCenter);
    SelectAllOnFocus::apply(m_field);
    column->addWidget(m_field, 0, Qt::AlignHCenter);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_save = new QPushButton(tr("Save"), this);
    ProminentButtonStyle::apply(m_save, AppTheme::accent());
    m_save->setDefault(true);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);
    column->addLayout(buttons);
    // Without an alignment the button row would stretch to the column's full width.
    column->setAlignment(buttons, Qt::AlignHCenter);

    // textEdited reports only the user's edits, so a setText() from code sends no valueEdited().
    connect(m_field, &QLineEdit::textEdited, this, &InlineQuantityEditor::valueEdited);
    connect(m_field, &QLineEdit::returnPressed, this, &InlineQuantityEditor::saveRequested);
    connect(m_save, &QPushButton::clicked, this, &InlineQuantityEditor::saveRequested);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
}

void InlineQuantityEditor::showAt(const QRect& cell)
{
    // The size has to be settled before the move, which uses width(): a cell centred at x = 400
    // puts the 180-wide popup's left edge at 310.
    adjustSize();
    // QRect::bottom() is the last row inside the cell, so one more lands just below it.
    move(cell.center().x() - width() / 2, cell.bottom() + 1);
    show();
    m_field->setFocus(Qt::PopupFocusReason);
}

void InlineQuantityEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        Q_EMIT saveRequested();
        return;
    }
    QFrame::keyPressEvent(event);
}

void InlineQuantityEditor::hideEvent(QHideEvent* event)
{
    // Cancel, Escape and an outside click all hide the popup, so this one place covers them.
    QFrame::hideEvent(event);
    Q_EMIT dismissed();
}

void InlineQuantityEditor::paintEvent(QPaintEvent*)
{
    // A card of its own over the table: the surface inside a border, so it
    // never reads as text floating over the rows.
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::surface().resolved(*this));
    painter.setPen(AppTheme::border().resolved(*this));
    // A one-pixel outline reaches one pixel past the rectangle's size, so without the adjustment
    // the right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
