#pragma once

#include "Platform/Decimal.h"

#include <QString>

class ModelContext;

// The shared shop of the benchmarks: 100,000 items under 200 categories
// (every hundredth soft-deleted, every fiftieth with a picture) and
// 1,000,000 stock movements spread over them and over three years. Built
// once per run; screens' benchmarks open the same file.
namespace ShopFixture {

constexpr int kItems = 100'000;
constexpr int kCategories = 200;
constexpr int kTransactions = 1'000'000;
constexpr int kPictureEvery = 50;
constexpr int kPictureBytes = 8 * 1024;

QString itemName(int i);
Decimal money(int i);
QByteArray picture(int i);
// Fills a fresh context with the fixture's items (not saved).
void insertItems(ModelContext& context);
const QString& path();

}
