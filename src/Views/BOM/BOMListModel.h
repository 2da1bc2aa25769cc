#pragma once

#include "Models/QBBOM.h"
#include "Views/BOM/BOMViewMode.h"
#include "Views/Shared/ToastManager.h"

#include <QHash>
#include <QList>
#include <QObject>

struct ChangeSet;
class DashboardNavigation;
class ModelContext;
class QBBOMItem;

// The state and rules of the bill-of-materials screen: the live bills in
// name order with their live lines (read at once for all bills) and
// estimated costs (worked out when first shown), the search, the layout,
// the forms and the confirmation it asks for, the deletion and the
// dashboard's hand-over. The view watches the fields it presents.
class BOMListModel : public QObject {
    Q_OBJECT

public:
    explicit BOMListModel(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                          QObject* parent = nullptr);

    ModelContext& context() const { return m_context; }

    // Every bill not deleted, in name order: also what the jump menu lists.
    const QList<QBBOM*>& boms() const { return m_boms; }
    // boms() narrowed by the search, in the same order.
    const QList<QBBOM*>& filteredBOMs() const { return m_filtered; }

    QString searchText() const { return m_searchText; }
    // Lower-cased and never trimmed, looked for in the name, the description
    // and the output item's name; components are not searched.
    void setSearchText(const QString& text);

    BOMViewMode viewMode() const { return m_viewMode; }
    void setViewMode(BOMViewMode mode);

    // A bill's lines not marked deleted, in line order: its card's lines and its "Parts".
    const QList<QBBOMItem*>& linesOf(const QBBOM* bom) const;
    // The bill's estimated cost, worked out once until the bills or items change.
    Decimal estimatedCostOf(const QBBOM* bom);

    // What the screen presents; each setter signals presentationChanged.
    bool showingAddSheet() const { return m_showingAddSheet; }
    void setShowingAddSheet(bool showing);
    QBBOM* editingBOM() const { return m_editingBOM; }
    void setEditingBOM(QBBOM* bom);
    QBBOM* bomToDelete() const { return m_bomToDelete; }
    void setBomToDelete(QBBOM* bom);

    // `Delete "Main Assy"? This will also remove all component entries.`
    static QString deleteMessage(const QBBOM* bom);
    // Marks the bill deleted (its lines keep their state and link) and
    // saves; a failed save shows its failure and takes the mark back. The
    // confirmation is over either way.
    bool deleteBOM(QBBOM& bom);

    // A bill chosen on the dashboard opens in its form; each request is taken once.
    void takeDashboardRequest(DashboardNavigation& navigation);

Q_SIGNALS:
    // The bills, their lines or costs, or the search changed: the shown list is new.
    void listChanged();
    void viewModeChanged();
    void presentationChanged();

private:
    struct SearchTexts {
        QString name;
        QString description;
        QString outputName;
    };

    void onObjectsChanged(const ChangeSet& changes);
    void reload();
    void refilter();

    ModelContext& m_context;
    ToastManager& m_toasts;
    QList<QBBOM*> m_boms;
    QList<SearchTexts> m_searchTexts;
    QList<QBBOM*> m_filtered;
    QBBOM::LinesByBill m_lines;
    QHash<const QBBOM*, Decimal> m_costs;
    QBBOM::PieceCosts m_pieceCosts;
    bool m_componentCostsRead = false;
    QString m_searchText;
    BOMViewMode m_viewMode = BOMViewMode::Cards;
    bool m_showingAddSheet = false;
    QBBOM* m_editingBOM = nullptr;
    QBBOM* m_bomToDelete = nullptr;
};
