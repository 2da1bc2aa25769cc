#pragma once

#include "Platform/Decimal.h"

#include <QString>

class ModelContext;

// The shared shop of the benchmarks: 100,000 items under 200 categories
// (every hundredth soft-deleted, every fiftieth with a picture) and
// 1,000,000 stock movements spread over them and over three years. Each
// category has subcategories and item types; one item in ten is an internal
// component; some items are linked as a shop's are: Square imports to a
// local SKU, Shopify imports by internal SKU, wholesale items to their
// retail item. Built once per run; screens' benchmarks open the same file.
namespace ShopFixture {

constexpr int kItems = 100'000;
constexpr int kCategories = 200;
constexpr int kTransactions = 1'000'000;
constexpr int kPictureEvery = 50;
constexpr int kPictureBytes = 8 * 1024;
constexpr int kSubcategoriesPerCategory = 3;
constexpr int kComponentEvery = 10;
constexpr int kSquareLinkEvery = 97;
constexpr int kShopifyLinkEvery = 89;
constexpr int kWholesaleEvery = 83;

QString itemName(int i);
Decimal money(int i);
QByteArray picture(int i);
// Fills a fresh context with the fixture's items (not saved), `scale`
// times as many.
void insertItems(ModelContext& context, int scale = 1);
// Gives the items of insertItems their subcategories, types, kinds and
// links (not saved).
void classifyAndLink(ModelContext& context);
const QString& path();
// The same shop three times over: 300,000 items and 3,000,000 movements,
// for what must grow in step with the shop. Built when first asked for.
constexpr int kLargeScale = 3;
const QString& largePath();
// Makes path() answer with a shop written earlier by writeStore (for
// measuring under a profiler without building the shop there); before the
// first path() only.
void useWritten(const QString& path);
// A new file holding a copy of the shop, for a benchmark that adds its own
// records to it without touching the shared one.
QString freshCopy();
// Writes the whole shop into a new store at `path`, for trying the
// application on it; false when the file exists or cannot be written.
bool writeStore(const QString& path);

}
