#include "Views/Shared/SheetLayout.h"

#include <QHBoxLayout>

namespace SheetLayout {

QHBoxLayout* paddedRow(QWidget* owner, int horizontal, int vertical)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(horizontal, vertical, horizontal, vertical);
    layout->setSpacing(8);
    return layout;
}

}
