#pragma once

#include <QLineEdit>

#include <optional>

// A field for a signed 64-bit whole number, written and read in the user's
// locale ("1,234" in English, "1.234" in German). It always holds a number:
// text that does not read as one leaves the last number in place, and the
// field shows that number again once editing ends. Unless told otherwise it
// selects its whole text when it gains focus, so typing replaces the number.
class WholeNumberField : public QLineEdit {
    Q_OBJECT

public:
    enum class Focus { SelectsAll, KeepsCursor };

    explicit WholeNumberField(QWidget* parent = nullptr, Focus focus = Focus::SelectsAll);

    qint64 value() const { return m_value; }
    // Shows the number, unless the user is typing and it is the number typed
    // so far or the last one.
    void setValue(qint64 value);

    // The text as a whole number in the current locale; none for anything else.
    static std::optional<qint64> read(const QString& text);
    static QString format(qint64 value);

Q_SIGNALS:
    // The user typed a number that differs from the last one.
    void valueEdited(qint64 value);

private:
    void onTextEdited(const QString& text);
    void showValue();

    qint64 m_value = 0;
};
