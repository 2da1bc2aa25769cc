#pragma once

#include "Platform/Decimal.h"

#include <QHash>
#include <QString>

#include <optional>

// A label size the built-in library lays its designs out for, keyed by the
// model number of the label stock. Inches are exact decimals so that a size
// compares equal to a QBLabelTemplate of the same size.
struct TargetSize {
    QString model;
    QString name;
    Decimal widthInches;
    Decimal heightInches;

    // Plain decimals with inch marks around a multiplication sign: 2.25" × 1.25"
    QString dimLabel() const;

    friend bool operator==(const TargetSize&, const TargetSize&) = default;
};

// The eleven library sizes by model number; built once.
const QHash<QString, TargetSize>& targetSizes();
// The size of a model number, matched exactly; none for any other text.
std::optional<TargetSize> targetSize(const QString& model);
