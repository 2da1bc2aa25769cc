#include "Views/Shared/PageHeaderModel.h"

#include "Models/QBBusinessSettings.h"
#include "Platform/Store/ModelContext.h"

namespace {

// What a newly created business profile is called.
constexpr QStringView kNewProfileName = u"My Business";
constexpr QStringView kProductName = u"Quenbridge";

} // namespace

PageHeaderModel::PageHeaderModel(ModelContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &PageHeaderModel::onObjectsChanged);
    refresh();
}

QString PageHeaderModel::displayedBusinessName(const QString& storedName)
{
    if (storedName.isEmpty() || storedName == kNewProfileName)
        return kProductName.toString();
    return storedName;
}

void PageHeaderModel::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBBusinessSettings::entity()))
        refresh();
}

void PageHeaderModel::refresh()
{
    FetchDescriptor<QBBusinessSettings> firstProfile;
    firstProfile.limit = 1;
    const auto profiles = m_context.fetchLive(firstProfile);
    // A store that cannot be read shows the product name, as with no profile.
    const QString stored = profiles.ok() && !profiles.value().isEmpty() ? profiles.value().first()->businessName()
                                                                         : QString();
    const QString name = displayedBusinessName(stored);
    if (name == m_businessName)
        return;
    m_businessName = name;
    Q_EMIT businessNameChanged(name);
}
