#pragma once

#include <QAbstractListModel>

class ProductionImportPreviewModel;

// The unit rows of one worksheet section: one row per unit the search
// leaves, in unit order. Rows read the lent groups at each drawing.
class ImportUnitRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { UnitIndexRole = Qt::UserRole + 1, HasCustomerRowRole };

    ImportUnitRowsModel(ProductionImportPreviewModel& preview, int groupIdx, QObject* parent = nullptr);

    int groupIndex() const { return m_groupIdx; }
    const QList<int>& unitIndices() const { return m_indices; }
    // Takes the search's rows afresh and redraws every row.
    void refresh();
    // The height of every row together.
    int contentHeight() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    bool hasCustomerRow(int unitIdx) const;

    ProductionImportPreviewModel& m_preview;
    int m_groupIdx;
    QList<int> m_indices;
};
