#pragma once

#include <QKeySequence>
#include <QList>
#include <QMenu>

#include <functional>
#include <utility>

class ModelContext;

// The window's "Inventory" menu: the commands that add items, each opening
// its sheet over the window on the window's store. While the window shows
// the database error screen there is no store and every command is
// disabled. A new command is one addCommand() line in the constructor.
class InventoryMenu : public QMenu {
    Q_OBJECT

public:
    using OpenSheet = std::function<void(QWidget* window, ModelContext& context)>;

    // `context` is null when the store could not be opened.
    InventoryMenu(QWidget* window, ModelContext* context);

protected:
    void changeEvent(QEvent* event) override;

private:
    // `text` is marked with QT_TR_NOOP so it follows the interface language.
    void addCommand(const char* text, const OpenSheet& open, const QKeySequence& shortcut = {});
    void retranslate();

    QWidget* m_window;
    ModelContext* m_context;
    QList<std::pair<QAction*, const char*>> m_commands;
};
