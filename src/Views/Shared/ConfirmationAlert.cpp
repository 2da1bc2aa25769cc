/*
 * Builds a warning box that reports its outcome through a callback and deletes itself on closing,
 * so the returned pointer must not be used after that.
 */
#include "Views/Shared/ConfirmationAlert.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ConfirmationAlert {

QMessageBox* open(QWidget* parent, const QString& title, const QString& message, const QString& destructiveTitle,
                  std::function<void(bool confirmed)> decided)
{
    auto* alert = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::NoButton, parent);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* cancel =
        alert->addButton(QCoreApplication::translate("ConfirmationAlert", "Cancel"), QMessageBox::RejectRole);
    QPushButton* destructive = alert->addButton(destructiveTitle, QMessageBox::DestructiveRole);
    // Return must never destroy anything: only a click or the button's own
    // shortcut does.
    alert->setDefaultButton(cancel);
    // Comparing the clicked button itself makes every other way out count as false. `decided` must
    // hold a callable, since calling an empty std::function throws.
    QObject::connect(alert, &QMessageBox::finished, alert, [alert, destructive, decided = std::move(decided)] {
        decided(alert->clickedButton() == destructive);
    });
    alert->open();
    return alert;
}

}
