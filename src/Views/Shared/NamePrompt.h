#pragma once

#include <QDialog>

class QLineEdit;

// The small prompt in which a form names a record it creates on the spot
// (a category, a type, a component field): a message, one text field,
// "Cancel" and "Create". Accepted means "Create"; the form decides what an
// empty name does.
class NamePrompt : public QDialog {
    Q_OBJECT

public:
    NamePrompt(const QString& title, const QString& message, const QString& placeholder, QWidget* parent);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* field() const { return m_field; }

private:
    QLineEdit* m_field;
};
