#pragma once

#include <QList>

struct ChangeSet;
class EntityDescriptor;

// Whether a change set may have changed what a screen shows of one record
// type: a record of it inserted or removed, or one of `fields` updated. An
// update without field names (a record read again) may have changed anything.
namespace ChangedFields {

bool touch(const ChangeSet& changes, const EntityDescriptor& entity, const QList<int>& fields);

}
