#pragma once

#include <QAbstractListModel>

#include <vector>

class ImportPreviewModel;

// The shown rows of an import preview, in the order of its items: one row
// per position the search leaves. Rows read the preview's items at each
// drawing; a new search resets them, an edited item redraws its row.
class ImportPreviewRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    // ItemIndexRole: the row's position among the preview's items.
    // HeightRole: its height in pixels.
    enum Role { ItemIndexRole = Qt::UserRole + 1, HeightRole };

    explicit ImportPreviewRowsModel(ImportPreviewModel& preview, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The shown row of the item at `itemIndex`; invalid when it is hidden.
    QModelIndex indexOfItem(int itemIndex) const;

private:
    void redrawItem(int itemIndex);
    void redrawAll();

    ImportPreviewModel& m_preview;
    // By item position, worked out once: what a row shows beside its tick
    // never changes, and the list lays out every shown row on each search.
    std::vector<int> m_heights;
};
