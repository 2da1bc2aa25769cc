#pragma once

#include "Services/Integrations/IntegrationService.h"

#include <QObject>

#include <functional>

// The production screen's list of import groups, lent to the import preview:
// the list plus a change signal. Each edit changes one field of one group
// or unit in place, after checking both positions; an edit at a position
// the list does not have changes nothing.
class ProductionImportGroups : public QObject {
    Q_OBJECT

public:
    using Group = IntegrationService::WorksheetImportGroup;
    using Unit = IntegrationService::ProductionImportUnit;

    using QObject::QObject;

    const QList<Group>& value() const { return m_groups; }
    void replace(QList<Group> groups);

    bool editGroup(int groupIdx, const std::function<void(Group&)>& write);
    bool editUnit(int groupIdx, int unitIdx, const std::function<void(Unit&)>& write);

Q_SIGNALS:
    // Every edit and every replacement.
    void changed();
    // A new list took the old one's place; said before changed().
    void replaced();

private:
    QList<Group> m_groups;
};
