#pragma once

#include "Models/LabelElement.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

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
    // The objects of kinds the import leaves out, by their name in the file
    // ("AddressObject", and "QRCodeObject" for a QR code of a web address,
    // e-mail or contact), each with its count, in order of first appearance.
    QList<std::pair<QString, int>> skippedObjects;

    // "4 elements: 1 image, 1 rectangle, 2 text": the count of each element
    // type, types in the order of their stored names, in the interface language.
    QString elementSummary() const;
    // "2 AddressObject, 1 LineObject"; empty when nothing was left out.
    QString skippedSummary() const;
};

// Why a Dymo label file could not be read.
enum class DymoImportError {
    // The file is not well-formed XML, declares entities of its own, or
    // nests elements deeper than any label does.
    InvalidXML = 1,
    NoPrintableArea,
    FileTooLarge,
    // A label of DYMO Label Software ("DieCutLabel"), not of DYMO Connect.
    OlderFormat,
    // A printable area outside 0.1 to 100 inches on a side.
    UnusableSize,
};

namespace DymoImportErrors {

QString description(DymoImportError error);
// "The label size in the file (0.05 × 1 in) is not usable."
QString unusableSize(double width, double height);

}
