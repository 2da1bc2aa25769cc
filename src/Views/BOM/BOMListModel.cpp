#include "Views/BOM/BOMListModel.h"

#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Shared/ChangedFields.h"
#include "Views/Shared/LiveInNameOrder.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBOMList, "com.marrowindgear.quenbridge.BOMList", QtWarningMsg)

BOMListModel::BOMListModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent), m_context(context), m_toasts(toasts)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &BOMListModel::onObjectsChanged);
    reload();
}

void BOMListModel::onObjectsChanged(const ChangeSet& changes)
{
    // Items matter for the names and costs shown, not for their stock.
    if (changes.touches(QBBOM::entity()) || changes.touches(QBBOMItem::entity())
        || ChangedFields::touch(changes, QBInventoryItem::entity(),
                                {QBInventoryItem::Name, QBInventoryItem::UnitCost, QBInventoryItem::UnitsPerPackage}))
        reload();
}

void BOMListModel::reload()
{
    m_boms = LiveInNameOrder::fetch<QBBOM>(m_context);
    m_context.prefetchLinks(m_boms, QBBOM::OutputItem);
    m_searchTexts.clear();
    m_searchTexts.reserve(m_boms.size());
    for (const QBBOM* bom : std::as_const(m_boms)) {
        const QBInventoryItem* output = bom->outputItem();
        m_searchTexts.append({bom->name().toLower(), bom->bomDescription().value_or(QString()).toLower(),
                              output ? output->name().toLower() : QString()});
    }
    auto lines = QBBOM::liveLinesByBill(m_context);
    if (!lines)
        qCWarning(lcBOMList) << "Could not read the bills' lines:" << lines.error().message;
    m_lines = lines ? std::move(lines).value() : QBBOM::LinesByBill();
    m_costs.clear();
    m_pieceCosts = {};
    m_componentCostsRead = false;

    // A bill that left the live list cannot stay presented.
    bool presentationLost = false;
    for (QBBOM** held : {&m_editingBOM, &m_bomToDelete}) {
        if (*held && !m_boms.contains(*held)) {
            *held = nullptr;
            presentationLost = true;
        }
    }
    refilter();
    if (presentationLost)
        Q_EMIT presentationChanged();
}

void BOMListModel::refilter()
{
    if (m_searchText.isEmpty()) {
        m_filtered = m_boms;
    } else {
        const QString query = m_searchText.toLower();
        m_filtered.clear();
        for (qsizetype row = 0; row < m_boms.size(); ++row) {
            const SearchTexts& texts = m_searchTexts.at(row);
            if (texts.name.contains(query) || texts.description.contains(query) || texts.outputName.contains(query))
                m_filtered.append(m_boms.at(row));
        }
    }
    Q_EMIT listChanged();
}

void BOMListModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    refilter();
}

void BOMListModel::setViewMode(BOMViewMode mode)
{
    if (mode == m_viewMode)
        return;
    m_viewMode = mode;
    Q_EMIT viewModeChanged();
}

const QList<QBBOMItem*>& BOMListModel::linesOf(const QBBOM* bom) const
{
    static const QList<QBBOMItem*> none;
    const auto found = m_lines.constFind(bom);
    return found != m_lines.cend() ? *found : none;
}

Decimal BOMListModel::estimatedCostOf(const QBBOM* bom)
{
    const auto known = m_costs.constFind(bom);
    if (known != m_costs.cend())
        return *known;
    // Bills are costed many at a time (the table's rows, the cards in
    // view): the components of all lines are read the first time.
    if (!m_componentCostsRead) {
        m_componentCostsRead = true;
        QList<QBBOMItem*> lines;
        for (const QList<QBBOMItem*>& ofBill : std::as_const(m_lines))
            lines += ofBill;
        m_pieceCosts.readComponentsOf(m_context, lines);
    }
    return *m_costs.insert(bom, QBBOM::costOf(linesOf(bom), m_pieceCosts));
}

namespace {

template <typename T>
bool assignBOMListState(T& field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

}

void BOMListModel::setShowingAddSheet(bool showing)
{
    if (assignBOMListState(m_showingAddSheet, showing))
        Q_EMIT presentationChanged();
}

void BOMListModel::setEditingBOM(QBBOM* bom)
{
    if (assignBOMListState(m_editingBOM, bom))
        Q_EMIT presentationChanged();
}

void BOMListModel::setBomToDelete(QBBOM* bom)
{
    if (assignBOMListState(m_bomToDelete, bom))
        Q_EMIT presentationChanged();
}

QString BOMListModel::deleteMessage(const QBBOM* bom)
{
    return tr("Delete \"%1\"? This will also remove all component entries.").arg(bom ? bom->name() : QString());
}

bool BOMListModel::deleteBOM(QBBOM& bom)
{
    // The bill alone: its lines keep their state and link, and leave the store with it once sync removes it.
    const RecordSnapshot before({&bom});
    bom.markDeleted();
    const bool saved = SaveFeedback::save(m_context, {}, before.restorer(), m_toasts);
    setBomToDelete(nullptr);
    return saved;
}

void BOMListModel::takeDashboardRequest(DashboardNavigation& navigation)
{
    QBBOM* requested = navigation.takePendingBOM();
    if (requested && requested->syncStatus() != SyncStatus::Deleted)
        setEditingBOM(requested);
}
