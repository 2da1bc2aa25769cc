#include "Views/Shared/SelectionBarPlace.h"

#include <QSizePolicy>
#include <QWidget>

namespace SelectionBarPlace {

void keep(QWidget* bar, bool keep)
{
    QSizePolicy policy = bar->sizePolicy();
    if (policy.retainSizeWhenHidden() == keep)
        return;
    policy.setRetainSizeWhenHidden(keep);
    bar->setSizePolicy(policy);
}

}
