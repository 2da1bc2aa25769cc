#pragma once

#include "Models/LabelElement.h"
#include "Models/LabelLibraryCategory.h"

#include <QList>
#include <QString>
#include <QUuid>

// One ready-made design of the built-in library: a concept laid out for one
// label size. Made afresh on every reading of the library, so its id holds
// only within the list it came in; the library recognises a design by its
// displayName().
struct LibraryDesignDef {
    QUuid id = QUuid::createUuid();
    QString conceptName;
    QString templateModel;
    LabelLibraryCategory category = LabelLibraryCategory::Inventory;
    // Printed on the two-up 1 × 0.5 inch stock.
    bool isDual = false;
    QList<LabelElement> elements;

    // The name an adopted design receives: "Price Tag (30334)".
    QString displayName() const;

    friend bool operator==(const LibraryDesignDef&, const LibraryDesignDef&) = default;
};
