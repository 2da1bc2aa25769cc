#pragma once

#include "Platform/Decimal.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// One data row of the inventory tab as the pull reads it: by position,
// never by header title (A name, B internal SKU, C SKU, D quantity, E unit
// cost, F sale price; nothing further), a short row simply lacking the
// later cells. Numbers are read the one way both the preview and the
// automatic application read them.
struct GoogleSheetInventoryRow {
    qsizetype cellCount = 0;
    QString name;
    QString internalSku;
    QString sku;
    // Present only when the cell reads as a number.
    std::optional<qint64> quantity;
    std::optional<Decimal> unitCost;
    std::optional<Decimal> salePrice;
    // The figure cells that hold something that does not read as their
    // number ("abc", a quantity of 7.5): column title and cell text, left
    // to right. They change nothing and are told to the user.
    QList<std::pair<QString, QString>> unreadFigures;

    static GoogleSheetInventoryRow read(const QStringList& cells);

    // The whole cell an optional "+" or "-" and ASCII digits, fitting 64
    // bits: "12", "+12", "-3". Not "12.0", "1,200", " 12", "" or "ten".
    static std::optional<qint64> integerCell(QStringView text);
    // A decimal with "." as the separator whatever the user's language
    // (Decimal::fromString), within what arithmetic can handle.
    static std::optional<Decimal> decimalCell(QStringView text);
};
