#pragma once

#include <QDialog>
#include <QString>

class ImportSelectionModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

// The import-selection sheet: every remote item of the provider with an
// "include" switch, searched by name, with the item count, "Select All",
// "Deselect All" and the included count (accent while some are left out).
// "Save" is refused while the items load and after their listing failed.
// Escape and the window's close button cancel.
class ImportSelectionSheet : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 450;
    static constexpr int kMinimumHeight = 500;

    // The provider's words: the title, the loading, empty and failed
    // states, and the item count with "%1" for the number.
    struct Texts {
        QString title;
        QString fetching;
        QString noItems;
        QString listingFailed;
        QString itemCount;
    };

    ImportSelectionSheet(ImportSelectionModel& selection, Texts texts, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    // What the body shows: the activity, the empty or failed text, or the rows.
    QWidget* currentContent() const;
    QWidget* fetchingState() const { return m_fetching; }
    QLabel* emptyLabel() const { return m_empty; }
    QWidget* rowsPage() const { return m_rowsPage; }
    QLabel* itemCountLabel() const { return m_itemCount; }
    QLabel* includedLabel() const { return m_included; }
    // True while the included count shows in the accent colour.
    bool includedIsAccented() const;
    QPushButton* selectAllButton() const { return m_selectAll; }
    QPushButton* deselectAllButton() const { return m_deselectAll; }
    QListView* rowList() const { return m_list; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* saveButton() const { return m_save; }

    void reject() override;

private:
    QWidget* buildRowsPage();
    void refresh();

    ImportSelectionModel& m_selection;
    Texts m_texts;
    QLineEdit* m_search = nullptr;
    QStackedWidget* m_content = nullptr;
    QWidget* m_fetching = nullptr;
    QLabel* m_empty = nullptr;
    QWidget* m_rowsPage = nullptr;
    QLabel* m_itemCount = nullptr;
    QLabel* m_included = nullptr;
    QPushButton* m_selectAll = nullptr;
    QPushButton* m_deselectAll = nullptr;
    QListView* m_list = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_save = nullptr;
};
