#pragma once

#include <QWidget>

class ImportCandidateRow;
class ImportUnitRowsView;
class ProductionImportPreviewModel;
class QAbstractItemModel;
class QComboBox;
class QLabel;
class QPushButton;

// The section of one import group: its title with the matched item, the
// matching area (candidates, or the "Match to:" picker and "New Item"), the
// serialization note, the select-all bar, and the unit rows.
class ImportWorksheetSection : public QWidget {
    Q_OBJECT

public:
    // `itemChoices` lists "Select an item..." then every item of the preview's
    // allItems(), in that order; the sections share it.
    ImportWorksheetSection(ProductionImportPreviewModel& preview, int groupIdx, QAbstractItemModel& itemChoices,
                           QWidget* parent = nullptr);

    int groupIndex() const { return m_groupIdx; }
    void refresh();

    QLabel* titleLabel() const { return m_title; }
    QLabel* matchedItemLabel() const { return m_matched; }
    QWidget* candidatesArea() const { return m_candidatesArea; }
    const QList<ImportCandidateRow*>& candidateRows() const { return m_candidateRows; }
    QWidget* noMatchArea() const { return m_noMatchArea; }
    QComboBox* itemPicker() const { return m_picker; }
    QPushButton* newItemButton() const { return m_newItem; }
    QWidget* serializationNote() const { return m_note; }
    QWidget* selectAllBar() const { return m_selectAllBar; }
    QPushButton* selectAllButton() const { return m_selectAll; }
    QLabel* selectedCountLabel() const { return m_selectedCount; }
    ImportUnitRowsView* unitRows() const { return m_rows; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildHead();
    QWidget* buildTitleRow(QWidget* parent);
    QWidget* buildCandidatesArea(QWidget* parent);
    QWidget* buildNoMatchArea(QWidget* parent);
    QWidget* buildNote(QWidget* parent);
    QWidget* buildSelectAllBar(QWidget* parent);
    void refreshSymbols();
    void refreshPicker();

    ProductionImportPreviewModel& m_preview;
    int m_groupIdx;
    QAbstractItemModel& m_itemChoices;
    QLabel* m_titleSymbol = nullptr;
    QLabel* m_title = nullptr;
    QWidget* m_matchedCluster = nullptr;
    QLabel* m_matchedSymbol = nullptr;
    QLabel* m_matched = nullptr;
    QWidget* m_candidatesArea = nullptr;
    QLabel* m_candidatesSymbol = nullptr;
    QList<ImportCandidateRow*> m_candidateRows;
    QWidget* m_noMatchArea = nullptr;
    QLabel* m_noMatchSymbol = nullptr;
    QComboBox* m_picker = nullptr;
    QPushButton* m_newItem = nullptr;
    QWidget* m_note = nullptr;
    QLabel* m_noteSymbol = nullptr;
    QWidget* m_selectAllBar = nullptr;
    QPushButton* m_selectAll = nullptr;
    QLabel* m_selectedCount = nullptr;
    ImportUnitRowsView* m_rows = nullptr;
};
