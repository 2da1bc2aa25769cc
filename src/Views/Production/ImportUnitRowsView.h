#pragma once

#include <QListView>

class ImportUnitRowDelegate;
class ImportUnitRowsModel;
class ProductionImportPreviewModel;
class QMenu;

// The unit rows of one worksheet section, drawn by a delegate over a model:
// no widget per unit. It is as tall as its rows; the sheet's scroll view
// scrolls it with the sections. Space toggles the current unit.
class ImportUnitRowsView : public QListView {
    Q_OBJECT

public:
    ImportUnitRowsView(ProductionImportPreviewModel& preview, int groupIdx, QWidget* parent = nullptr);

    ImportUnitRowsModel& rows() const { return *m_rows; }
    void refresh();
    // The customer menu of a unit, as its row's menu button opens it.
    QMenu* customerMenu(int unitIdx, QWidget* parent);
    QRect rowRect(int row) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ProductionImportPreviewModel& m_preview;
    int m_groupIdx;
    ImportUnitRowsModel* m_rows;
    ImportUnitRowDelegate* m_delegate;
};
