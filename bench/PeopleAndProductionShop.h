#pragma once

#include <QString>

// The work-order shop (100,000 items, a million movements, 20,000 work
// orders of 500 customers) with what the work-order, customer and production
// restores replace or link: work orders booked against by some movements,
// every other one synced under a serverId (a shop that synced only lately),
// units of the shop's items with two field values each, a third of them
// named for a customer, half of them with a label in the print queue, and
// production orders with a line each.
namespace PeopleAndProductionShop {

constexpr int kLinkedMovements = 20'000;
constexpr int kUnits = 20'000;
constexpr int kQueuedLabels = kUnits / 2;
constexpr int kOrders = 2'000;

// Built once per run on a copy of the work-order shop.
const QString& path();

}
