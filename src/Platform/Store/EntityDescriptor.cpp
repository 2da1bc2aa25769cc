#include "Platform/Store/EntityDescriptor.h"

#include "Platform/Store/PersistentModel.h"

int EntityDescriptor::fieldIndex(QStringView name) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).name == name)
            return i;
    }
    return -1;
}

std::unique_ptr<PersistentModel> EntityDescriptor::makeForLoad() const
{
    return m_factory();
}
