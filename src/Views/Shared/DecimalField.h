#pragma once

#include "Platform/Decimal.h"

#include <QLineEdit>

#include <optional>

// A field for an exact decimal number, written and read in the user's
// language ("7.48" in English, "7,48" in German) without passing through a
// binary fraction. It always holds a number: text that does not read as one
// leaves the last number in place, and the field shows that number again
// once editing ends.
class DecimalField : public QLineEdit {
    Q_OBJECT

public:
    explicit DecimalField(QWidget* parent = nullptr);

    const Decimal& value() const { return m_value; }
    // Shows the number, unless the user is typing and it is the number typed
    // so far or the last one.
    void setValue(const Decimal& value);
    // Also reads an amount written with the symbol of this currency in the
    // language's style ("$2.50", "2,50 €"), the number taken as typed.
    void acceptCurrencySymbol(const QString& currencyCode);

Q_SIGNALS:
    // The user typed a number that differs from the last one.
    void valueEdited(const Decimal& value);

private:
    void onTextEdited(const QString& text);
    std::optional<Decimal> read(const QString& text) const;
    void showValue();

    Decimal m_value;
    QString m_currencySymbol;
};
