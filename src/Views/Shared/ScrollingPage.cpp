#include "Views/Shared/ScrollingPage.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace ScrollingPage {

QScrollArea* wrap(QWidget* screen, QWidget* content)
{
    auto* scroll = new QScrollArea(screen);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* fill = new QVBoxLayout(screen);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scroll);
    return scroll;
}

}
