#include "Platform/Store/PersistentIdentifier.h"

QString PersistentIdentifier::text() const
{
    if (!isValid())
        return {};
    return entity->name() + u'/' + QString::number(id);
}
