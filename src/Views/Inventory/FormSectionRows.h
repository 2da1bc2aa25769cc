#pragma once

#include <QString>

#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The rows the item form's sections are made of.
namespace FormSectionRows {

// A label at the left, a flexible space and the control at the right.
QWidget* labelled(const QString& label, QWidget* control, QWidget* parent);
// The widgets side by side; the first `stretching` share the spare width.
QWidget* row(std::initializer_list<QWidget*> widgets, QWidget* parent, int stretching = 1);
// The borderless accent "+" that opens a prompt creating a record.
QPushButton* plusButton(const char* objectName, QWidget* parent);
// A caption-sized note that wraps.
QLabel* note(const char* objectName, QWidget* parent);
// Sets the text only when it differs, so the cursor of a field being typed in stays.
void setText(QLineEdit* field, const QString& text);

}
