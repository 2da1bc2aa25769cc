#include "Views/Shared/WholeNumberField.h"

#include "Theme/SelectAllOnFocus.h"

#include <QLocale>

WholeNumberField::WholeNumberField(QWidget* parent, Focus focus)
    : QLineEdit(parent)
{
    if (focus == Focus::SelectsAll)
        SelectAllOnFocus::apply(this);
    connect(this, &QLineEdit::textEdited, this, &WholeNumberField::onTextEdited);
    connect(this, &QLineEdit::editingFinished, this, &WholeNumberField::showValue);
    showValue();
}

std::optional<qint64> WholeNumberField::read(const QString& text)
{
    bool ok = false;
    const qint64 number = QLocale().toLongLong(text.trimmed(), &ok);
    if (ok)
        return number;
    return std::nullopt;
}

QString WholeNumberField::format(qint64 value)
{
    return QLocale().toString(value);
}

void WholeNumberField::setValue(qint64 value)
{
    // Half-typed text ("-", "1.") stays while the user is at it.
    const bool typing = hasFocus() && (value == m_value || read(text()) == value);
    m_value = value;
    if (!typing)
        showValue();
}

void WholeNumberField::onTextEdited(const QString& text)
{
    const std::optional<qint64> number = read(text);
    if (!number || *number == m_value)
        return;
    m_value = *number;
    Q_EMIT valueEdited(m_value);
}

void WholeNumberField::showValue()
{
    const QString shown = format(m_value);
    if (text() != shown)
        setText(shown);
}
