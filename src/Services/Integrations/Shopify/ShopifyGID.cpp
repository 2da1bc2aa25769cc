/*
 * Builds global ids from numbers and reads the numbers back. parseShopifyGID() only finds the last
 * slash and leaves the digits, sign and range to parseShopifyNumber().
 */
#include "Services/Integrations/Shopify/ShopifyGID.h"

#include <limits>

QString shopifyGID(ShopifyObject type, qint64 number)
{
    const char* prefix = "gid://shopify/Product/";
    switch (type) {
    case ShopifyObject::Product:
        break;
    case ShopifyObject::ProductVariant:
        prefix = "gid://shopify/ProductVariant/";
        break;
    case ShopifyObject::InventoryItem:
        prefix = "gid://shopify/InventoryItem/";
        break;
    case ShopifyObject::Location:
        prefix = "gid://shopify/Location/";
        break;
    }
    return QString::fromLatin1(prefix) + QString::number(number);
}

std::optional<qint64> parseShopifyNumber(QStringView text)
{
    QStringView digits = text;
    bool negative = false;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    // Catches an empty text as well as a sign with nothing after it.
    if (digits.isEmpty())
        return std::nullopt;
    // Accumulated as a negative number, whose range holds the 64-bit minimum.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Tested before multiplying, so the sum cannot overflow. From -922337203685477580 a digit
        // 8 still fits and gives the minimum, while a digit 9 is turned away.
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum has no positive counterpart: 9223372036854775808 is past the range without a
        // minus sign.
        if (value == lowest)
            return std::nullopt;
        value = -value;
    }
    return value;
}

std::optional<qint64> parseShopifyGID(QStringView gid)
{
    const qsizetype slash = gid.lastIndexOf(u'/');
    if (slash < 0)
        return std::nullopt;
    // A gid ending in its slash leaves an empty text, which gives none.
    return parseShopifyNumber(gid.mid(slash + 1));
}
