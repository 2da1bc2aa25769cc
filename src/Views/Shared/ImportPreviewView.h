#pragma once

#include "Views/Shared/ImportPreviewModel.h"

#include <QDialog>

class ImportPreviewRowsModel;
class SheetHeader;
class SheetSearchBar;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class QToolButton;

// "Import from <Provider>": the sheet in which the user picks the rows of a
// provider's preview to import. It searches by name or SKU, ticks rows one
// by one or every shown row at once, switches each row's barcode on or off
// and shows what an update would change; the rows sit in a list view drawn
// by a delegate, so ten thousand stay smooth. It edits its own copy of the
// caller's rows, handing each edit and the import back through the
// actions; closing it is the caller's business, except that Escape and the
// window's close button cancel and close.
class ImportPreviewView : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 500;
    static constexpr int kMinimumHeight = 500;

    ImportPreviewView(QString provider, QList<ImportPreviewItem> items, ImportPreviewModel::Actions actions,
                      QWidget* parent = nullptr);

    ImportPreviewModel& model() const { return *m_model; }
    QLabel* titleLabel() const;
    QLabel* countLabel() const;
    QLineEdit* searchField() const;
    QToolButton* clearSearchButton() const;
    QWidget* emptyState() const { return m_emptyState; }
    QWidget* noResultsState() const { return m_noResults; }
    QLabel* noResultsLabel() const { return m_noResultsText; }
    QWidget* rowsPage() const { return m_rowsPage; }
    QPushButton* selectAllButton() const { return m_selectAll; }
    // "<n> shown ·", shown while a search is under way.
    QLabel* shownLabel() const { return m_shown; }
    QLabel* selectedLabel() const { return m_selected; }
    QListView* rowList() const { return m_list; }
    QPushButton* importButton() const { return m_import; }
    QPushButton* cancelButton() const { return m_cancel; }
    // What is on screen now: the empty state, the no-results state or the rows.
    QWidget* currentContent() const;

    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildState(const QString& objectName, QLabel*& text);
    QWidget* buildRowsPage();
    QWidget* buildFooter();
    void retranslate();
    void refreshSymbols();
    void refreshContent();
    void refreshCounts();

    ImportPreviewModel* m_model;
    ImportPreviewRowsModel* m_rows;
    SheetHeader* m_header = nullptr;
    SheetSearchBar* m_searchBar = nullptr;
    QStackedWidget* m_content = nullptr;
    QWidget* m_emptyState = nullptr;
    QLabel* m_emptyText = nullptr;
    QWidget* m_noResults = nullptr;
    QLabel* m_noResultsText = nullptr;
    QWidget* m_rowsPage = nullptr;
    QPushButton* m_selectAll = nullptr;
    QLabel* m_shown = nullptr;
    QLabel* m_selected = nullptr;
    QListView* m_list = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_import = nullptr;
};
