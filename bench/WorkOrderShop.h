#pragma once

#include <QString>

// The shared shop plus a repair shop's years of work orders: every status,
// customers linked and typed, tags, checklists and due dates. Built once
// per run, on a copy of the shop; screens' benchmarks open the same file.
namespace WorkOrderShop {

constexpr int kWorkOrders = 20'000;
constexpr int kCustomers = 500;
constexpr int kTags = 12;

const QString& path();
// A new file holding a copy, for a benchmark that adds records of its own.
QString freshCopy();

}
