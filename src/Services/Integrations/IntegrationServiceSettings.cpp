#include "Services/Integrations/IntegrationService.h"

#include "Models/QBSyncConfig.h"
#include "Platform/JsonReply.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserDefaults.h"

namespace {

// The settings row of each provider; Google Sheets' row has a name of its own.
std::optional<QString> syncConfigName(const QString& provider)
{
    if (provider == u"shopify" || provider == u"square")
        return provider;
    if (provider == u"google")
        return QStringLiteral("google_sheets");
    return std::nullopt;
}

// The list is kept as JSON bytes, in both connection modes.
Setting<QByteArray> exclusionsSetting(const QString& provider)
{
    return {QStringLiteral("direct.") + provider + QStringLiteral(".exclusions"), QByteArray()};
}

}

QBSyncConfig* IntegrationService::syncConfigRow(const QString& provider, ModelContext& context)
{
    const std::optional<QString> name = syncConfigName(provider);
    if (!name)
        return nullptr;
    const auto rows = context.fetch(FetchDescriptor<QBSyncConfig>::where(
        {FieldCondition::equal(QBSyncConfig::IntegrationName, *name)}));
    if (!rows || rows.value().isEmpty())
        return nullptr;
    return rows.value().constFirst();
}

SyncFieldPrefs IntegrationService::syncFieldPrefs(const QString& provider, ModelContext& context)
{
    const QBSyncConfig* row = syncConfigRow(provider, context);
    if (!row)
        return {};
    return {row->syncName(), row->syncDescription(), row->syncPrice(), row->syncQuantity()};
}

QList<ExclusionDTO> IntegrationService::getExclusions(const QString& provider) const
{
    const Setting<QByteArray> stored = exclusionsSetting(provider);
    if (!stored.isSet())
        return {};
    return JsonReply::decode<QList<ExclusionDTO>>(stored.value(), JsonReply::Keys::AsSent).valueOr({});
}

void IntegrationService::updateExclusions(const QString& provider, const QList<ExclusionDTO>& exclusions)
{
    JsonReplyReader::Json list = JsonReplyReader::Json::array();
    for (const ExclusionDTO& exclusion : exclusions)
        list.push_back(exclusion.toJson());
    exclusionsSetting(provider).setValue(
        QByteArray::fromStdString(list.dump(-1, ' ', false, JsonReplyReader::Json::error_handler_t::replace)));
}
