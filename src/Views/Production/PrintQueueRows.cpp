#include "Views/Production/PrintQueueRows.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBPrintQueueEntry.h"
#include "Views/Production/PrintQueueModel.h"

PrintQueueRows::PrintQueueRows(PrintQueueModel& screen, QObject* parent) : QAbstractListModel(parent), m_screen(screen)
{
    connect(&m_screen, &PrintQueueModel::entriesChanged, this, &PrintQueueRows::rebuild);
    rebuild();
}

void PrintQueueRows::rebuild()
{
    beginResetModel();
    m_rows.clear();
    const QList<PrintQueueModel::Group>& groups = m_screen.groups();
    for (int group = 0; group < groups.size(); ++group) {
        m_rows.append({Kind::Header, group, -1, groups[group].entries.isEmpty()});
        const int count = int(groups[group].entries.size());
        for (int entry = 0; entry < count; ++entry)
            m_rows.append({Kind::Entry, group, entry, entry == count - 1});
    }
    endResetModel();
}

int PrintQueueRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PrintQueueRows::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows[index.row()];
    if (row.kind == Kind::Header)
        return m_screen.groups().value(row.group).printer;
    const QBPrintQueueEntry* entry = entryAt(index.row());
    return entry ? designName(*entry) : QString();
}

QBPrintQueueEntry* PrintQueueRows::entryAt(int row) const
{
    if (row < 0 || row >= m_rows.size() || m_rows[row].kind != Kind::Entry)
        return nullptr;
    const QList<PrintQueueModel::Group>& groups = m_screen.groups();
    const Row& at = m_rows[row];
    return at.group < groups.size() ? groups[at.group].entries.value(at.entry) : nullptr;
}

int PrintQueueRows::rowOf(const QBPrintQueueEntry* entry) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (entryAt(row) == entry)
            return row;
    }
    return -1;
}

int PrintQueueRows::headerRowOf(const QString& printer) const
{
    const QList<PrintQueueModel::Group>& groups = m_screen.groups();
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].kind == Kind::Header && groups.value(m_rows[row].group).printer == printer)
            return row;
    }
    return -1;
}

QString PrintQueueRows::designName(const QBPrintQueueEntry& entry)
{
    const QBLabelDesign* design = entry.labelDesign();
    return design ? design->name() : tr("Unknown");
}
