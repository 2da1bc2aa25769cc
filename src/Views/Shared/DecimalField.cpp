/*
 * Keeps an exact number in m_value beside the text being edited. Typing goes through read(), and a
 * number that differs from m_value is stored and announced with valueEdited(); text that does not
 * read changes nothing. When editing ends, showValue() rewrites the text from m_value. setValue()
 * stores without emitting the signal.
 */
#include "Views/Shared/DecimalField.h"

#include "Platform/LocaleDecimalReader.h"
#include "Platform/LocaleFormatter.h"

namespace {

// The currency's sign as the language writes amounts of it: what is left of
// a formatted zero without its digits, separators and spaces.
QString decimalFieldCurrencySymbol(const QString& currencyCode)
{
    // A zero written "$0.00" leaves "$", and "0,00 €" leaves "€".
    const QString zero = LocaleFormatter::shared().currency(Decimal(), currencyCode);
    QString symbol;
    for (const QChar c : zero) {
        if (!c.isDigit() && !c.isSpace() && c != u'.' && c != u',' && c != u'\'' && c != u'\u2019')
            symbol.append(c);
    }
    return symbol;
}

}

DecimalField::DecimalField(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &DecimalField::onTextEdited);
    connect(this, &QLineEdit::editingFinished, this, &DecimalField::showValue);
    showValue();
}

void DecimalField::setValue(const Decimal& value)
{
    // Half-typed text ("-", "3.") stays while the user is at it.
    const bool typing = hasFocus() && (value == m_value || read(text()) == value);
    // Stored even when the typed text is left alone, so value() is current and showValue() writes
    // this number once editing ends.
    m_value = value;
    if (!typing)
        showValue();
}

void DecimalField::onTextEdited(const QString& text)
{
    const std::optional<Decimal> number = read(text);
    if (!number || *number == m_value)
        return;
    m_value = *number;
    Q_EMIT valueEdited(m_value);
}

void DecimalField::showValue()
{
    const QString shown = LocaleFormatter::shared().decimal(m_value);
    // setText() would move the cursor and clear the undo history, so text that already matches is
    // not set again.
    if (text() != shown)
        setText(shown);
}

void DecimalField::acceptCurrencySymbol(const QString& currencyCode)
{
    m_currencySymbol = decimalFieldCurrencySymbol(currencyCode);
}

// With "$" as the symbol, "-$2.50" loses its sign, then the symbol, and is read as "-2.50". In
// "$-2.50" the sign is not in front, so only the symbol goes and the result is the same.
std::optional<Decimal> DecimalField::read(const QString& text) const
{
    if (m_currencySymbol.isEmpty())
        return LocaleDecimalReader::read(text);
    QString number = text.trimmed();
    const QString minus = QLocale().negativeSign();
    const bool negative = number.startsWith(minus) || number.startsWith(u'-');
    if (negative)
        number = number.mid(number.startsWith(minus) ? minus.size() : 1).trimmed();
    if (number.startsWith(m_currencySymbol))
        number = number.mid(m_currencySymbol.size());
    else if (number.endsWith(m_currencySymbol))
        number.chop(m_currencySymbol.size());
    number = number.trimmed();
    // Whichever minus was typed, the reader is given a plain hyphen.
    if (negative)
        number.prepend(u'-');
    return LocaleDecimalReader::read(number);
}
