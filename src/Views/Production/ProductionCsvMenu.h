#pragma once

#include "Views/Shared/CSVFileExchange.h"

#include <QToolButton>

class ProductionScreenModel;
class QAction;
class QMenu;

// The "CSV" menu in the production screen's top row, on every tab: the
// template, import and export of production CSV files, the duplicate check
// of the chosen item and the report of the listed units. The file panels
// are its own; what is read or written is the screen model's.
class ProductionCsvMenu : public QToolButton {
    Q_OBJECT

public:
    explicit ProductionCsvMenu(ProductionScreenModel& screen, FileDialogs& dialogs = FileDialogs::shared(),
                               QWidget* parent = nullptr);

    QMenu* commands() const { return m_menu; }
    QAction* downloadTemplateAction() const { return m_downloadTemplate; }
    QAction* importAction() const { return m_import; }
    QAction* exportAction() const { return m_export; }
    QAction* checkDuplicatesAction() const { return m_checkDuplicates; }
    QAction* printAction() const { return m_print; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void importCSV();
    void retranslate();
    void refreshIcons();
    void refreshEnabled();

    ProductionScreenModel& m_screen;
    CSVFileExchange m_files;
    QMenu* m_menu;
    QAction* m_downloadTemplate;
    QAction* m_import;
    QAction* m_export;
    QAction* m_checkDuplicates;
    QAction* m_print;
};
