#include "Views/BOM/BOMFormModel.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

// An item removed from the store for good while the form was open is no item any more.
QBInventoryItem* itemStillInStore(QBInventoryItem* item)
{
    return item && !item->isDeleted() ? item : nullptr;
}

}

BOMFormModel::BOMFormModel(ModelContext& context, BOMFormMode mode, ToastManager& toasts, QObject* parent)
    : QObject(parent), m_context(context), m_toasts(toasts), m_mode(mode)
{
}

QString BOMFormModel::navigationTitle() const
{
    return m_mode.isEdit() ? tr("Edit BOM") : tr("Create BOM");
}

QString BOMFormModel::confirmTitle() const
{
    return m_mode.isEdit() ? tr("Save") : tr("Create");
}

void BOMFormModel::loadExistingData()
{
    const QBBOM* bom = m_mode.editing;
    if (!bom)
        return;
    m_name = bom->name();
    m_description = bom->bomDescription().value_or(QString());
    m_outputItem = bom->outputItem();
    m_outputQuantity = bom->outputQuantity();
    m_components.clear();
    // A line an earlier save removed is gone for the user, though sync has not taken it yet.
    for (const QBBOMItem* line : bom->liveItems())
        m_components.append({QUuid::createUuid(), line->item(), line->quantity(), line});
    Q_EMIT componentsChanged();
    Q_EMIT changed();
}

void BOMFormModel::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT changed();
}

void BOMFormModel::setBomDescription(const QString& description)
{
    if (description == m_description)
        return;
    m_description = description;
    Q_EMIT changed();
}

void BOMFormModel::setOutputItem(QBInventoryItem* item)
{
    if (item == m_outputItem)
        return;
    m_outputItem = item;
    Q_EMIT changed();
}

void BOMFormModel::setOutputQuantity(qint64 quantity)
{
    if (quantity == m_outputQuantity)
        return;
    m_outputQuantity = quantity;
    Q_EMIT changed();
}

void BOMFormModel::addComponent()
{
    m_components.append({QUuid::createUuid(), nullptr, Decimal(1), nullptr});
    Q_EMIT componentsChanged();
    Q_EMIT changed();
}

void BOMFormModel::removeComponent(const QUuid& id)
{
    if (!m_components.removeIf([&](const ComponentEntry& row) { return row.id == id; }))
        return;
    Q_EMIT componentsChanged();
    Q_EMIT changed();
}

BOMFormModel::ComponentEntry* BOMFormModel::entry(const QUuid& id)
{
    for (ComponentEntry& row : m_components) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

void BOMFormModel::setComponentItem(const QUuid& id, QBInventoryItem* item)
{
    ComponentEntry* row = entry(id);
    if (!row || row->item == item)
        return;
    row->item = item;
    Q_EMIT changed();
}

void BOMFormModel::setComponentQuantity(const QUuid& id, const Decimal& quantity)
{
    ComponentEntry* row = entry(id);
    if (!row || row->quantity == quantity)
        return;
    row->quantity = quantity;
    Q_EMIT changed();
}

bool BOMFormModel::isValid() const
{
    return !UserInput::isBlank(m_name) && std::none_of(m_components.cbegin(), m_components.cend(), isRefused);
}

bool BOMFormModel::isRefused(const ComponentEntry& entry)
{
    return entry.quantity <= Decimal();
}

Decimal BOMFormModel::lineCost(const ComponentEntry& entry)
{
    return entry.item ? entry.quantity * entry.item->costPerPiece() : Decimal();
}

Decimal BOMFormModel::estimatedCost() const
{
    // Quantities count as typed here: zero, negative and fractions alike.
    QBBOM::PieceCosts costs;
    Decimal total;
    for (const ComponentEntry& row : m_components) {
        if (row.item)
            total += row.quantity * costs.costPerPiece(*row.item);
    }
    return total;
}

void BOMFormModel::writeFields(QBBOM& bom) const
{
    bom.setName(UserInput::trimmed(m_name));
    // Typed text is kept as it stands, spaces and all; only nothing at all is no description.
    bom.setBomDescription(m_description.isEmpty() ? std::nullopt : std::optional<QString>(m_description));
    bom.setOutputItem(itemStillInStore(m_outputItem));
    bom.setOutputQuantity(std::max<qint64>(m_outputQuantity, 1));
}

QList<const BOMFormModel::ComponentEntry*> BOMFormModel::rowsWithItem() const
{
    QList<const ComponentEntry*> rows;
    for (const ComponentEntry& row : m_components) {
        if (itemStillInStore(row.item))
            rows.append(&row);
    }
    return rows;
}

bool BOMFormModel::save()
{
    if (!isValid())
        return false;
    if (!(m_mode.editing ? saveEdited(*m_mode.editing) : saveNew()))
        return false;
    m_toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "BOM saved")), QStringLiteral("checkmark.circle.fill"),
                  ToastStyle::Success);
    Q_EMIT saved();
    return true;
}

bool BOMFormModel::saveNew()
{
    auto* bom = m_context.create<QBBOM>(UserInput::trimmed(m_name), std::max<qint64>(m_outputQuantity, 1));
    writeFields(*bom);
    QList<PersistentModel*> inserted{bom};
    // Two rows of one item make two lines, each with its own quantity.
    for (const ComponentEntry* row : rowsWithItem()) {
        auto* line = m_context.create<QBBOMItem>(row->quantity);
        line->setBom(bom);
        line->setItem(row->item);
        inserted.append(line);
    }
    return SaveFeedback::save(m_context, inserted, {}, m_toasts);
}

bool BOMFormModel::saveEdited(QBBOM& bom)
{
    const QList<QBBOMItem*> lines = bom.liveItems();
    QList<PersistentModel*> touched{&bom};
    touched.append({lines.cbegin(), lines.cend()});
    const RecordSnapshot before(touched);

    writeFields(bom);
    // One to one: a row keeps the line it was filled from while it names
    // that line's item; every other row takes the next line of its item that
    // no row has taken, in line order, or makes a line of its own. A line
    // keeps its record and sync identity while a row of its item is left
    // for it, and two lines of one item stay two lines as the rows show them.
    const QList<const ComponentEntry*> rows = rowsWithItem();
    QHash<const ComponentEntry*, QBBOMItem*> lineOfRow;
    QSet<const QBBOMItem*> taken;
    for (const ComponentEntry* row : rows) {
        const auto own = std::find(lines.cbegin(), lines.cend(), row->line);
        if (own != lines.cend() && (*own)->item() == row->item) {
            lineOfRow.insert(row, *own);
            taken.insert(*own);
        }
    }
    QHash<PersistentIdentifier, QList<QBBOMItem*>> unusedOfItem;
    for (QBBOMItem* line : lines) {
        if (const QBInventoryItem* item = line->item(); item && !taken.contains(line))
            unusedOfItem[item->persistentModelID()].append(line);
    }
    QList<PersistentModel*> inserted;
    for (const ComponentEntry* row : rows) {
        QBBOMItem* kept = lineOfRow.value(row);
        QList<QBBOMItem*>& unused = unusedOfItem[row->item->persistentModelID()];
        if (!kept && !unused.isEmpty()) {
            kept = unused.takeFirst();
            taken.insert(kept);
        }
        if (kept) {
            // An unchanged quantity leaves the line unstamped, so sync has nothing to send.
            if (kept->quantity() != row->quantity) {
                kept->setQuantity(row->quantity);
                kept->markModified();
            }
        } else {
            auto* added = m_context.create<QBBOMItem>(row->quantity);
            added->setBom(&bom);
            added->setItem(row->item);
            inserted.append(added);
        }
    }
    for (QBBOMItem* line : lines) {
        if (!taken.contains(line))
            line->markDeleted();
    }
    bom.markModified();
    return SaveFeedback::save(m_context, inserted, before.restorer(), m_toasts);
}
