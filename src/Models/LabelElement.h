#pragma once

#include "Models/BarcodeFormat.h"
#include "Models/LabelElementType.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QUuid>

#include <optional>

// One element of a label design, kept in the design's JSON list. The same
// object form is used by the renderer, the designer, the label-file import,
// the built-in library, backups and sync.
//
// The box (x, y, width, height) is in fractions of the label's width and
// height, with (0, 0) at the top left corner, so a design keeps its layout on
// any label size; fontSize is in points. A text uses content, fontSize,
// fontWeight and alignment; a barcode content and barcodeFormat; a QR code
// content; an image imageId; lines and rectangles only their box.
struct LabelElement {
    QUuid id = QUuid::createUuid();
    LabelElementType type = LabelElementType::Text;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::optional<QString> content = std::nullopt;
    std::optional<double> fontSize = std::nullopt;
    // "regular" or "bold"; kept as stored so other values survive a round trip.
    std::optional<QString> fontWeight = std::nullopt;
    // "leading", "center" or "trailing"; kept as stored.
    std::optional<QString> alignment = std::nullopt;
    // Carried unchanged; its unit is the drawing code's to decide.
    std::optional<double> rotation = std::nullopt;
    // QBLabelImage::idText() of the image ("<store UUID>/QBLabelImage/42").
    std::optional<QString> imageId = std::nullopt;
    std::optional<BarcodeFormat> barcodeFormat = std::nullopt;

    // Any weight other than "bold" reads as regular.
    bool isBold() const;
    // Qt::AlignLeading unless the alignment is "center" or "trailing".
    Qt::Alignment horizontalAlignment() const;
    // The box in the label's own units (points when given its size in points).
    QRectF rectIn(const QSizeF& labelSize) const;

    // An absent list, bytes that do not decode, or any element that does not
    // decode (a missing or ill-typed required key, an unknown type or barcode
    // format, an optional key of the wrong type) all read as the empty list.
    static QList<LabelElement> readList(const std::optional<QByteArray>& bytes);
    // Keys in their fixed order; absent optional fields are left out. None
    // when a number is not finite, since JSON cannot hold it.
    static std::optional<QByteArray> writeList(const QList<LabelElement>& elements);

    friend bool operator==(const LabelElement&, const LabelElement&) = default;
};
