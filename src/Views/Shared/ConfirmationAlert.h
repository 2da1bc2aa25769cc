#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

// The alert that asks before a destructive action: "Cancel", the default
// button that Return presses, then the destructive button. It does not
// block; `decided` runs once with true for the destructive button and false
// for "Cancel" or any other way of closing.
namespace ConfirmationAlert {

QMessageBox* open(QWidget* parent, const QString& title, const QString& message, const QString& destructiveTitle,
                  std::function<void(bool confirmed)> decided);

}
