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
    QObject::connect(alert, &QMessageBox::finished, alert, [alert, merge, offer] {
        if (alert->clickedButton() == merge)
            offer->merge();
        else
            offer->keep();
    });
    alert->open();
    return alert;
}

}
