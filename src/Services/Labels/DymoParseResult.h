#pragma once

#include "Models/LabelElement.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What a Dymo label file holds, in this system's terms: the label's name and
// printable size (inches) and one element per object the reader knows.
struct DymoParseResult {
    struct ImageEntry {
        // The position of the image element in `elements`.
        qsizetype index = 0;
        QByteArray data;
    };

    QString labelName;
    std::optional<QString> modelNumber;
    double printableWidth = 0;
    double printableHeight = 0;
    QList<LabelElement> elements;
    // The decoded picture of each image element that carried a readable one.
    QList<ImageEntry> imageDataEntries;

    // "4 elements: 1 image, 1 rectangle, 2 text": the count of each element
    // type, types in the order of their stored names, in the interface language.
    QString elementSummary() const;
};

// Why a Dymo label file could not be read.
enum class DymoImportError {
    // The file is not well-formed XML, or it declares entities of its own.
    InvalidXML = 1,
    NoPrintableArea,
    FileTooLarge,
};

namespace DymoImportErrors {

QString description(DymoImportError error);

}
