#pragma once

#include <QLineEdit>
#include <QString>

class QFont;
class QVBoxLayout;

// Small shared ways of building and refreshing one-line text fields.
namespace LineEdits {

// Refreshing a field from its model must not move the cursor of a user who is
// typing in it, which an equal setText() would do.
inline void setTextKeepingCursor(QLineEdit* field, const QString& text)
{
    if (field->text() != text)
        field->setText(text);
}

// A field under its label (secondary text in `labelFont`), 8 pixels apart,
// appended to `column`; the label names the field for assistive tools.
QLineEdit* labelledField(QVBoxLayout* column, const QString& label, const QFont& labelFont,
                         const QString& placeholder, const QString& objectName);

// The placeholder of a money field: "0.00" in every language, since the
// field reads "." as its decimal separator whatever the language. A German
// "0,00" would lead the user to type "12,50", which stores 12.
QString amountPlaceholder();

inline QLineEdit* narrowField(QWidget* parent, int maximumWidth)
{
    auto* field = new QLineEdit(parent);
    field->setMaximumWidth(maximumWidth);
    return field;
}

}
