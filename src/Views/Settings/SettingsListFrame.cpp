/*
 * Lays out a settings screen once and hands back pointers to the parts the caller fills. The
 * widgets belong to the screen through Qt's parent chain, so the returned struct can be copied or
 * dropped freely.
 */
#include "Views/Settings/SettingsListFrame.h"

#include "Theme/AppTheme.h"
#include "Views/Shared/Divider.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

SettingsListFrame SettingsListFrame::build(QWidget* screen, QWidget* emptyPage, const QString& listName)
{
    SettingsListFrame frame;
    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    frame.header = new QVBoxLayout;
    frame.header->setContentsMargins(24, 24, 24, 16);
    frame.header->setSpacing(16);
    frame.actions = new QHBoxLayout;
    frame.actions->addStretch(1);
    frame.header->addLayout(frame.actions);
    layout->addLayout(frame.header);
    layout->addWidget(new Divider(screen));

    frame.pages = new QStackedWidget(screen);
    // The empty page goes in first, giving it index 0 and the scroll area index 1, as showRows
    // expects.
    frame.pages->addWidget(emptyPage);
    auto* scroll = new QScrollArea(frame.pages);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget(scroll);
    list->setObjectName(listName);
    // The selector names this one widget, so the background rule does not spread to the rows
    // inside it.
    list->setStyleSheet(
        QStringLiteral("#%1 { background: %2; }").arg(listName, AppTheme::background().current().name()));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(16, 8, 16, 8);
    // Rows get a layout of their own, so the stretch below stays last however many are added.
    frame.rows = new QVBoxLayout;
    column->addLayout(frame.rows);
    column->addStretch(1);
    scroll->setWidget(list);
    frame.pages->addWidget(scroll);
    layout->addWidget(frame.pages, 1);
    return frame;
}

void SettingsListFrame::showRows(bool any) const
{
    pages->setCurrentIndex(any ? 1 : 0);
}
