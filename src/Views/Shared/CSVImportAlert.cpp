#include "Views/Shared/CSVImportAlert.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace CSVImportAlert {

void follow(QPointer<QMessageBox>& alert, const std::optional<QString>& message, QWidget* parent,
            const QString& objectName, QObject* receiver, const std::function<void()>& dismissed)
{
    if (!message) {
        if (alert)
            alert->close();
        return;
    }
    if (alert) {
        alert->setText(*message);
        return;
    }
    alert = new QMessageBox(QMessageBox::NoIcon, QCoreApplication::translate("CSVImportAlert", "CSV Import"), *message,
                            QMessageBox::Ok, parent);
    alert->setObjectName(objectName);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(alert, &QDialog::finished, receiver, [dismissed] { dismissed(); });
    alert->open();
}

}
