/*
 * Maps a provider's settings to and from JSON. Both directions spell out the same five keys, so a
 * setting added to one must be added to the other or it is lost on the way.
 */
#include "Services/Integrations/Records/ProviderConfigDTO.h"

#include "Platform/JsonField.h"

ProviderConfigDTO ProviderConfigDTO::decode(JsonReplyReader& reader)
{
    ProviderConfigDTO config;
    config.sheetId = reader.optionalText("sheetId");
    config.sheetName = reader.optionalText("sheetName");
    config.locationId = reader.optionalText("locationId");
    config.merchantId = reader.optionalText("merchantId");
    config.shopDomain = reader.optionalText("shopDomain");
    return config;
}

JsonReplyReader::Json ProviderConfigDTO::toJson() const
{
    JsonReplyReader::Json object = JsonReplyReader::Json::object();
    JsonField::putPresent(object, "sheetId", sheetId);
    JsonField::putPresent(object, "sheetName", sheetName);
    JsonField::putPresent(object, "locationId", locationId);
    JsonField::putPresent(object, "merchantId", merchantId);
    JsonField::putPresent(object, "shopDomain", shopDomain);
    return object;
}

QByteArray ProviderConfigDTO::encoded() const
{
    // An indent of -1 writes compact JSON on one line. The replace handler puts U+FFFD where a
    // text is not valid UTF-8; the default handler would throw.
    return QByteArray::fromStdString(toJson().dump(-1, ' ', false, JsonReplyReader::Json::error_handler_t::replace));
}
