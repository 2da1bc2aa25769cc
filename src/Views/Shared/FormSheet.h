#pragma once

#include <QString>

class QDialog;
class QWidget;

// A form shown as a window-modal sheet over the parent's window, filling the
// sheet, with toasts of its own; the sheet is deleted once closed. Made in two
// steps so the form can be built as the sheet's child and close it.
namespace FormSheet {

QDialog* create(QWidget* parent, const QString& objectName);
void present(QDialog* sheet, QWidget* form, const QString& title);

}
