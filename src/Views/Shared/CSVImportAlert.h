#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QMessageBox;
class QObject;
class QWidget;

// The alert that tells how a CSV import went. It follows the list model's
// message: opened while there is one, its text replaced when a later import
// ends before it is dismissed, closed once the message is cleared.
// `dismissed` runs when the user closes it, as long as `receiver` lives.
namespace CSVImportAlert {

void follow(QPointer<QMessageBox>& alert, const std::optional<QString>& message, QWidget* parent,
            const QString& objectName, QObject* receiver, const std::function<void()>& dismissed);

}
