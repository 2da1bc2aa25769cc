#pragma once

#include "Models/LabelElement.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QBBusinessSettings;
class QBInventoryItem;
class QBLabelDesign;
class QBSerializedUnit;

// Turns label designs into printable HTML: placeholder values worked out
// from the records, barcodes and QR codes drawn as SVG written into the page
// whose modules are whole printer dots (SymbolSvg), and a batch of labels laid out
// one page per label, each page exactly the label's size in points. The
// page is text for a print server or a browser; this application never lays
// it out itself. No instances and no state; record access, and so every
// call but the picture generators, belongs on the main thread.
class LabelRenderService {
public:
    // Placeholder token ("{{item_sku}}") to display text, unescaped.
    using Fields = QMap<QString, QString>;
    // Picture key (an element's imageId) to the picture's bytes.
    using Images = QMap<QString, QByteArray>;

    struct BatchEntry {
        const QBLabelDesign* design = nullptr;
        Fields fields;
    };

    LabelRenderService() = delete;

    // The values of the unit's, item's and business's tokens and today's
    // date; hand-entered values are written last and win. Keys the records
    // leave out print literally. Reads only.
    static Fields resolveFields(const QBSerializedUnit* unit, const QBInventoryItem* item,
                                const QBBusinessSettings* business,
                                const std::optional<Fields>& customValues = std::nullopt);

    // The text with every token of `fields` replaced by its value, in one
    // pass from the left, the longest token first where several start at one
    // place; a value is never scanned again. Tokens without a value stay as
    // written. What a printed label and its on-screen preview both show.
    static QString substitute(const QString& content, const Fields& fields);

    // A QR code of the text's UTF-8 bytes as SVG for a box of width ×
    // height points, the square symbol centred in it; nothing when it does
    // not fit at the narrowest module.
    static std::optional<QByteArray> generateQRCodeImage(const QString& text, double width, double height);

    // One HTML document with a page per entry that has a label size, pages
    // sized by the first entry. Never fails: what cannot be drawn prints as
    // text or a placeholder box, and so does a barcode or QR value that still
    // holds a "{{…}}" token, which must not leave the shop as a symbol.
    static QString renderBatchHTML(const QList<BatchEntry>& entries, const Images& images);
    // The same pages in at most `parts` documents, in order, each a whole
    // document with the batch's page rule and its share of the pages, and
    // none too short to be worth a renderer of its own; a batch of no page
    // is the one document renderBatchHTML gives.
    static QStringList renderBatchHTMLParts(const QList<BatchEntry>& entries, const Images& images, int parts);

    // Text made safe inside an element or a double-quoted attribute of a
    // printed page: "&", "<", ">" and '"' become entities, nothing else changes.
    static QString escape(const QString& text);

private:
    friend struct LabelRenderServiceProbe;

    using ModuleRow = std::vector<bool>;

    // The document around the page blocks, its page rule from the first entry.
    static QString documentHead(const QList<BatchEntry>& entries);
    // The page block of an entry that has a label size.
    static QString pageBlock(const BatchEntry& entry, const Images& images);

    static QString renderElements(const QList<LabelElement>& elements, double width, double height,
                                  const Fields& resolvedFields, const Images& images);

    // The symbols below, like the QR code, are SVG for a box of width ×
    // height points.
    static std::optional<QByteArray> generateCode128Image(const QString& text, double width, double height);
    static std::optional<QByteArray> generateUPCAImage(const QString& text, double width, double height);
    static std::optional<QByteArray> generateEAN13Image(const QString& text, double width, double height);
    static int upcCheckDigit(const QList<int>& digits);
    static int ean13CheckDigit(const QList<int>& digits);
    static std::optional<QByteArray> renderBarModules(const ModuleRow& modules, double width, double height);
    static ModuleRow upcLPattern(int digit);
    static ModuleRow symbolRow(const std::vector<ModuleRow>& leftCodes, const QList<int>& rightDigits);
    static std::optional<QList<int>> digitValues(const QString& text, int fewest, int most);
};
