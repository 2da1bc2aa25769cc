#pragma once

#include "Services/Printing/PrintServerPrinter.h"
#include "Services/Printing/PrintServerWire.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The answers of a print server, read as PrintServerWire describes.

// GET /api/v1/health. `printers` is how many the server drives.
struct PrintServerHealth {
    QString status;
    QString hostname;
    qint64 printers = 0;
    std::optional<QString> wifi;
    std::optional<QString> ip;
    QString version;

    bool operator==(const PrintServerHealth&) const = default;
    static std::optional<PrintServerHealth> decode(const PrintServerWire::Json& object);
};

// GET /api/v1/printers. sizeCheckGlobal is required though unused.
struct PrintersListResponse {
    QList<PrintServerPrinter> printers;
    bool sizeCheckGlobal = false;

    static std::optional<PrintersListResponse> decode(const PrintServerWire::Json& object);
};

// POST /api/v1/print/label.
struct PrintJobResponse {
    QString jobId;
    QString status;

    static std::optional<PrintJobResponse> decode(const PrintServerWire::Json& object);
};

// POST /api/v1/print/batch.
struct PrintBatchResponse {
    QStringList jobIds;
    qint64 count = 0;
    QString status;

    static std::optional<PrintBatchResponse> decode(const PrintServerWire::Json& object);
};

// The body of a 409 answer: the job's label size is not the stock loaded.
struct SizeMismatchError {
    struct LabelSize {
        double widthPoints = 0;
        double heightPoints = 0;
    };
    struct PrinterLabelSize {
        double widthPoints = 0;
        double heightPoints = 0;
        std::optional<QString> labelName;
    };
    struct SuggestedPrinter {
        QString name;
        std::optional<QString> labelName;
        double labelWidth = 0;
        double labelHeight = 0;
    };

    QString error;
    QString message;
    LabelSize jobSize;
    PrinterLabelSize printerSize;
    std::optional<SuggestedPrinter> suggestion;

    static std::optional<SizeMismatchError> decode(const PrintServerWire::Json& object);
};
