#pragma once

#include <QMenu>

#include <functional>

// The "File" menu: a further window on the same store (offered only when
// given a way to open one), and closing this one.
class FileMenu : public QMenu {
    Q_OBJECT

public:
    FileMenu(std::function<void()> openWindow, QWidget* parent);

    QAction* newWindowAction() const { return m_newWindow; }
    QAction* closeWindowAction() const { return m_closeWindow; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    bool m_canOpenWindow;
    QAction* m_newWindow;
    QAction* m_closeWindow;
};
