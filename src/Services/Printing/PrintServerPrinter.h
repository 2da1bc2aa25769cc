#pragma once

#include "Services/Printing/PrintServerWire.h"

#include <QString>
#include <QStringList>

#include <optional>

// One printer as its print server reports it.
struct PrintServerPrinter {
    QString name;
    QString status;
    std::optional<QString> deviceUri;
    bool hasProfile = false;
    QString displayName;
    QString brand;
    std::optional<QString> model;
    std::optional<double> labelWidth;
    std::optional<double> labelHeight;
    std::optional<QString> labelName;
    QString role;
    std::optional<QStringList> compatibleTemplates;
    bool sizeCheckEnabled = false;

    bool operator==(const PrintServerPrinter&) const = default;

    // "idle" or "printing", exactly.
    bool isAvailable() const;
    // The loaded stock in inches, "2.00 x 1.00 in" whatever the language;
    // none unless both sizes are known and above zero.
    std::optional<QString> labelSizeDescription() const;

    static std::optional<PrintServerPrinter> decode(const PrintServerWire::Json& object);
};
