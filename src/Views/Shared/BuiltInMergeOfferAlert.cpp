#include "Views/Shared/BuiltInMergeOfferAlert.h"

#include "Views/Shared/BuiltInMergeOffer.h"

#include <QMessageBox>
#include <QPushButton>

namespace BuiltInMergeOfferAlert {

QMessageBox* open(QWidget* parent, BuiltInMergeOffer* offer)
{
    auto* alert =
        new QMessageBox(QMessageBox::Question, offer->title(), offer->message(), QMessageBox::NoButton, parent);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    offer->setParent(alert);
    QPushButton* keep = alert->addButton(offer->keepTitle(), QMessageBox::RejectRole);
    QPushButton* merge = alert->addButton(offer->mergeTitle(), QMessageBox::AcceptRole);
    alert->setDefaultButton(merge);
    alert->setEscapeButton(keep);
    // Only a button answers: a window closed, or the program quit, while
    // the alert is open leaves the question for the next start.
    QObject::connect(alert, &QMessageBox::buttonClicked, alert, [keep, merge, offer](QAbstractButton* clicked) {
        if (clicked == merge)
            offer->merge();
        else if (clicked == keep)
            offer->keep();
    });
    alert->open();
    return alert;
}

}
