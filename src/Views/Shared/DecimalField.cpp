#include "Views/Shared/DecimalField.h"

#include "Platform/LocaleDecimalReader.h"
#include "Platform/LocaleFormatter.h"

DecimalField::DecimalField(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &DecimalField::onTextEdited);
    connect(this, &QLineEdit::editingFinished, this, &DecimalField::showValue);
    showValue();
}

void DecimalField::setValue(const Decimal& value)
{
    // Half-typed text ("-", "3.") stays while the user is at it.
    const bool typing = hasFocus() && (value == m_value || LocaleDecimalReader::read(text()) == value);
    m_value = value;
    if (!typing)
        showValue();
}

void DecimalField::onTextEdited(const QString& text)
{
    const std::optional<Decimal> number = LocaleDecimalReader::read(text);
    if (!number || *number == m_value)
        return;
    m_value = *number;
    Q_EMIT valueEdited(m_value);
}

void DecimalField::showValue()
{
    const QString shown = LocaleFormatter::shared().decimal(m_value);
    if (text() != shown)
        setText(shown);
}
