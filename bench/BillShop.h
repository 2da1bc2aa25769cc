#pragma once

#include <QString>

// The shared shop with a workshop's bills: 1,000 bills of 20 lines spread
// over the shop's items, most making an item of their own, every third
// described, and every tenth with one more line an earlier edit removed.
namespace BillShop {

constexpr int kBills = 1'000;
constexpr int kLinesPerBill = 20;

// Built once per run on a copy of the shop.
const QString& path();

}
