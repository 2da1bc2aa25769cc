#pragma once

#include "Views/Production/ProductionImportPreviewModel.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

class ImportWorksheetSection;
class ModelContext;
class SheetHeader;
class SheetSearchBar;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QStringListModel;
class QToolButton;
class QVBoxLayout;

// "Import Production Units": the sheet in which units read from worksheets
// or a production CSV file are reviewed before the import. It edits the
// caller's groups in place and hands them back through `onImport`; closing
// it is the caller's business.
class ProductionImportPreviewView : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 650;
    static constexpr int kMinimumHeight = 550;

    ProductionImportPreviewView(ModelContext& context, ProductionImportGroups& groups,
                                ProductionImportPreviewModel::ImportAction onImport, std::function<void()> onCancel,
                                QWidget* parent = nullptr);

    ProductionImportPreviewModel& model() const { return *m_model; }
    QLabel* countLabel() const;
    QLineEdit* searchField() const;
    QToolButton* clearSearchButton() const;
    QWidget* emptyState() const { return m_emptyState; }
    QScrollArea* worksheetList() const { return m_scroll; }
    const QList<ImportWorksheetSection*>& sections() const { return m_sections; }
    QWidget* unmatchedWarning() const { return m_warning; }
    QPushButton* importButton() const { return m_import; }
    QPushButton* cancelButton() const { return m_cancel; }
    // The item form opened by "New Item", while it is open.
    QDialog* createItemSheet() const { return m_createItemSheet; }
    // Applies pending changes to the groups at once rather than at the next turn.
    void refreshNow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildEmptyState();
    QWidget* buildFooter();
    void retranslate();
    void refreshSymbols();
    void rebuildSections();
    void rebuildItemChoices();
    void presentCreateItem(bool showing);

    ProductionImportPreviewModel* m_model;
    QStringListModel* m_itemChoices;
    QTimer m_refreshTimer;
    SheetHeader* m_header = nullptr;
    SheetSearchBar* m_searchBar = nullptr;
    QStackedWidget* m_content = nullptr;
    QWidget* m_emptyState = nullptr;
    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_sectionsLayout = nullptr;
    QList<ImportWorksheetSection*> m_sections;
    QWidget* m_warning = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_cancel = nullptr;
    QPointer<QDialog> m_createItemSheet;
    // The picker choices follow allItems(); built only while a picker shows.
    bool m_itemChoicesCurrent = false;
};
