/*
 * Checks the remote item listing for Square, run against a fake seller. The fixture switches on
 * the direct OAuth setting and stores the token before a test body runs, and its destructor
 * removes the dev.useDirectOAuth key again. The tests read the result as an optional, where a
 * list, even an empty one, means the catalog was read and no value means it was not.
 */
#include "SquareFixture.h"

#include "Platform/UserDefaults.h"
#include "Services/Account/KeychainService.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Json = FakeSquare::Json;

// The listing in direct mode, with the seller's token in the token store.
class SquareExclusionListing : public ::testing::Test, public SquareFixture {
protected:
    SquareExclusionListing()
    {
        IntegrationService::directOAuthSetting().setValue(true);
        keychain.setProviderToken(u"square"_s, u"accessToken"_s, token);
    }
    ~SquareExclusionListing() override { UserDefaults::store().remove(u"dev.useDirectOAuth"_s); }

    std::optional<QList<ExclusionDTO>> listing()
    {
        return QCoro::waitFor(service->fetchAllRemoteItems(u"square"_s));
    }
};

}

TEST_F(SquareExclusionListing, EachItemIsNamedByItselfAndItsFirstVariationsSku)
{
    FakeSquare::Variation first;
    first.sku = u"M-1"_s;
    FakeSquare::Variation second;
    second.sku = u"M-2"_s;
    const QString mug = square.addItem({QString(), u"Mug"_s, std::nullopt, {first, second}});
    // With no name and an empty SKU the title falls back to "Unknown", without parentheses.
    square.addObject(Json{{"type", "ITEM"},
                          {"id", "NONAME"},
                          {"item_data",
                           {{"variations", {{{"type", "ITEM_VARIATION"}, {"id", "V9"}, {"item_variation_data", {{"sku", ""}}}}}}}}});
    // An item without item_data is left out of the expected list, and the read still succeeds.
    square.addObject(Json{{"type", "ITEM"}, {"id", "BARE"}});

    const std::optional<QList<ExclusionDTO>> listed = listing();
    ASSERT_TRUE(listed);
    EXPECT_EQ(*listed, (QList<ExclusionDTO>{{mug, u"Mug (M-1)"_s}, {u"NONAME"_s, u"Unknown"_s}}));
}

TEST_F(SquareExclusionListing, AFailedReadOrNoTokenIsNoEmptyCatalog)
{
    const std::optional<QList<ExclusionDTO>> empty = listing();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());

    square.fail(FakeSquare::Endpoint::CatalogList, {FakeSquare::Fault::Kind::NotJson});
    EXPECT_FALSE(listing());
    // Clearing the token must also give no value, not the empty list seen above.
    keychain.clearProviderTokens(u"square"_s);
    EXPECT_FALSE(listing());
}
