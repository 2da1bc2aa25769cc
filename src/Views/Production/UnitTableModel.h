#pragma once

#include <QAbstractTableModel>

#include <array>

class ProductionScreenModel;
class QBSerializedUnit;

// The unit table's rows: the screen's filteredAndSortedUnits, one per row,
// with the selection box, the selected item's SKU and name, and the unit's
// fields. Absent values read "—"; an empty text stays empty. Values are
// shown as stored; only the headers are interface texts.
class UnitTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Check, Sku, Item, Serial, Status, Dealer, Customer, Color, MfgDate, Revision, ColumnCount };
    enum Role {
        // The unit's SerializedUnitStatus as an int (Status column).
        StatusRole = Qt::UserRole + 1,
        // Whether the unit is in the multi-selection (every column).
        SelectedRole,
    };
    // Points; every column has its own fixed width so rows line up.
    static constexpr std::array<int, ColumnCount> kColumnWidths{30, 120, 160, 150, 120, 130, 130, 100, 120, 100};
    static constexpr QStringView kAbsent = u"\u2014";

    explicit UnitTableModel(ProductionScreenModel& screen, QObject* parent = nullptr);

    QBSerializedUnit* unitAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant displayText(const QBSerializedUnit& unit, int column) const;
    QVariant rowBackground(const QBSerializedUnit& unit) const;
    void onSelectionChanged();

    ProductionScreenModel& m_screen;
};
