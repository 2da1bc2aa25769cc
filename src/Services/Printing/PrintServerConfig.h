#pragma once

#include "Services/Printing/PrintServerWire.h"

#include <QString>

#include <optional>

// One print server the application knows: entered by hand, adopted from
// discovery, or found on the network this run (isDiscovered). Also the form
// of the stored list, whose keys are these field names.
struct PrintServerConfig {
    QString id;
    QString displayName;
    QString host;
    qint64 port = 0;
    bool isDiscovered = false;

    bool operator==(const PrintServerConfig&) const = default;

    // A new entry with a fresh identity: an upper-case UUID text.
    static PrintServerConfig make(const QString& displayName, const QString& host, qint64 port, bool isDiscovered);

    // "http://host:port", as shown and logged.
    QString baseURL() const;

    PrintServerWire::Json toStored() const;
    // All five keys required, with their exact names.
    static std::optional<PrintServerConfig> fromStored(const PrintServerWire::Json& object);
};
