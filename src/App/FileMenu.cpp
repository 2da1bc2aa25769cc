#include "App/FileMenu.h"

#include <QEvent>

FileMenu::FileMenu(std::function<void()> openWindow, QWidget* parent)
    : QMenu(parent)
    , m_canOpenWindow(bool(openWindow))
    , m_newWindow(addAction(QString(), this, std::move(openWindow)))
    , m_closeWindow(addAction(QString(), parent, &QWidget::close))
{
    setObjectName(QStringLiteral("fileMenu"));
    m_newWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    m_newWindow->setEnabled(m_canOpenWindow);
    m_closeWindow->setShortcut(QKeySequence::Close);
    retranslate();
}

void FileMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

void FileMenu::retranslate()
{
    setTitle(tr("File"));
    m_newWindow->setText(tr("New Window"));
    m_closeWindow->setText(tr("Close Window"));
}
